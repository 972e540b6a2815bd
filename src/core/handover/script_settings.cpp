#include "core/handover/script_settings.h"

namespace tombolix {

namespace {

std::string text(const SettingsStore& store, const char* name, const std::string& fallback = {}) {
    const SettingRead<std::string> read = store.readText(name);
    return read.ok() ? read.value : fallback;
}

}  // namespace

ScriptParameters readScriptParameters(const SettingsStore& store, const std::string& programFolder) {
    using namespace script_setting;
    ScriptParameters p;
    p.templatePath = text(store, kTemplate);
    if (p.templatePath.empty()) p.templatePath = programFolder + kDefaultTemplate;
    p.zahl1 = text(store, kZahl1);
    p.text1 = text(store, kText1);
    p.zahl2 = text(store, kZahl2);
    p.text2 = text(store, kText2);
    return p;
}

void writeScriptParameters(SettingsStore& store, const ScriptParameters& p) {
    using namespace script_setting;
    store.writeText(kTemplate, p.templatePath);
    store.writeText(kZahl1, p.zahl1);
    store.writeText(kText1, p.text1);
    store.writeText(kZahl2, p.zahl2);
    store.writeText(kText2, p.text2);
}

FormFillerSettings readFormFillerSettings(const SettingsStore& store) {
    using namespace script_setting;
    return {text(store, kFormFillerFolder), text(store, kInstallerAddress, kDefaultInstallerAddress),
            text(store, kTemplateUpdateAddress)};
}

}  // namespace tombolix
