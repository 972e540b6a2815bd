/*
 * Maps the script dialog's values and the form-filler locations to and from named texts in the
 * settings store. Reading never fails: an entry that cannot be read turns into its fallback. Only
 * the template falls back to a path searched for in two folders.
 */
#include "core/handover/script_settings.h"

#include "core/settings/install_layout.h"

namespace tombolix {

namespace {

std::string text(const SettingsStore& store, const char* name, const std::string& fallback = {}) {
    const SettingRead<std::string> read = store.readText(name);
    // An entry that is missing or is not a text gives the fallback, which is empty unless a
    // fallback is passed.
    return read.ok() ? read.value : fallback;
}

}  // namespace

ScriptParameters readScriptParameters(const SettingsStore& store, const std::string& programFolder,
                                      const std::string& shippedFolder) {
    using namespace script_setting;
    ScriptParameters p;
    p.templatePath = text(store, kTemplate);
    // An empty stored template is treated like a missing one, while the other four fields may stay
    // empty.
    if (p.templatePath.empty())
        p.templatePath = firstFound({std::filesystem::path(programFolder), std::filesystem::path(shippedFolder)},
                                    kDefaultTemplate).string();
    p.zahl1 = text(store, kZahl1);
    p.text1 = text(store, kText1);
    p.zahl2 = text(store, kZahl2);
    p.text2 = text(store, kText2);
    return p;
}

void writeScriptParameters(SettingsStore& store, const ScriptParameters& p) {
    using namespace script_setting;
    // All five values are written unconditionally, empty ones included.
    store.writeText(kTemplate, p.templatePath);
    store.writeText(kZahl1, p.zahl1);
    store.writeText(kText1, p.text1);
    store.writeText(kZahl2, p.zahl2);
    store.writeText(kText2, p.text2);
}

std::vector<std::filesystem::path> templateFolders(const std::string& programFolder, const std::string& shippedFolder) {
    std::vector<std::filesystem::path> folders;
    for (const std::string& folder : {programFolder, shippedFolder})
        if (!folder.empty()) folders.push_back(std::filesystem::path(folder) / "Script");
    return folders;
}

FormFillerSettings readFormFillerSettings(const SettingsStore& store) {
    using namespace script_setting;
    // The values follow the struct's field order. Only the installer address has a non-empty
    // fallback.
    return {text(store, kFormFillerFolder), text(store, kInstallerAddress, kDefaultInstallerAddress),
            text(store, kTemplateUpdateAddress)};
}

}  // namespace tombolix
