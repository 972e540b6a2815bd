#pragma once
// The stored values of the hand-over to the form filler: the script dialog's five fields and where the
// form filler, its installer and newer templates are found. All are texts in the settings store.
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/settings_store.h"

namespace tombolix {

namespace script_setting {
inline constexpr const char* kTemplate = "TombolixScript";  // default: program folder + kDefaultTemplate
inline constexpr const char* kZahl1 = "TombolixZahl1";
inline constexpr const char* kText1 = "TombolixText1";
inline constexpr const char* kZahl2 = "TombolixZahl2";
inline constexpr const char* kText2 = "TombolixText2";
inline constexpr const char* kFormFillerFolder = "Path";                  // default empty: not set
inline constexpr const char* kInstallerAddress = "TastlerDownload";       // default kDefaultInstallerAddress
inline constexpr const char* kTemplateUpdateAddress = "TombolixScriptUpdate";  // default empty: no update

inline constexpr const char* kDefaultTemplate = "Script/DE_Duzuz_de_Tombolix.vks";
inline constexpr const char* kDefaultInstallerAddress = "https://www.varnholt.example/tastler/";
}  // namespace script_setting

struct ScriptParameters {
    std::string templatePath;
    std::string zahl1;
    std::string text1;
    std::string zahl2;
    std::string text2;
};

// A value that is missing, not a text or (for the template) empty gets its default: the default template
// of the program folder's "Script", else the one shipped with the program, else the program folder's path.
ScriptParameters readScriptParameters(const SettingsStore& store, const std::string& programFolder,
                                      const std::string& shippedFolder = {});

// Where templates are kept: the program folder's "Script", then the shipped one (empty folders left out).
std::vector<std::filesystem::path> templateFolders(const std::string& programFolder, const std::string& shippedFolder);
void writeScriptParameters(SettingsStore& store, const ScriptParameters& parameters);

struct FormFillerSettings {
    std::string folder;
    std::string installerAddress;
    std::string templateUpdateAddress;
};
FormFillerSettings readFormFillerSettings(const SettingsStore& store);

}  // namespace tombolix
