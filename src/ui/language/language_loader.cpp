/*
 * Loads one language's files and applies captions, hints, Euro-number option texts and messages to
 * the program's windows. The constructor makes the new loader the running one, which
 * translateCreated reaches from dialogs that hold no reference to it; the destructor clears that
 * pointer only while it still points at this loader. DateiLaden1Click keeps the loaded files in
 * files_, which translateNewWindow reuses for windows made later; until a language has been
 * applied, files_ holds no records and new windows keep their texts. A cursor walks the records in
 * step with the components textComponents lists.
 */
#include "ui/language/language_loader.h"

#include <QStringList>
#include <QWidget>

#include "core/settings/language_cursor.h"
#include "core/settings/message_table.h"
#include "ui/language/window_texts.h"
#include "ui/widgets/radio_group.h"

LanguageLoader* LanguageLoader::running_ = nullptr;

namespace {

// The one cursor is carried from window to window, so the search for a window's records starts
// where the previous window's ended.
void applyToWindow(QWidget& window, tombolix::LanguageCursor& cursor) {
    for (const TextComponent& component : textComponents(window)) {
        const std::string windowName = component.window.toStdString();
        const std::string name = component.name.toStdString();
        const std::optional<tombolix::ComponentTexts> texts =
            cursor.next({.window = windowName, .name = name, .kind = component.kind, .tag = component.tag});
        if (!texts) continue;
        try {
            applyTexts(component, *texts);
        } catch (...) {
            // One control that cannot take its texts must not keep the others from theirs.
        }
    }
}

}  // namespace

LanguageLoader::LanguageLoader(QString programFolder, QString shippedFolder, tombolix::MessageTable& messages,
                               QObject* parent)
    : QObject(parent), folder_(std::move(programFolder)), shippedFolder_(std::move(shippedFolder)), messages_(messages) {
    running_ = this;
}

LanguageLoader::~LanguageLoader() {
    if (running_ == this) running_ = nullptr;
}

std::vector<std::string> LanguageLoader::DateiLaden1Click(const QString& code, const std::vector<QWidget*>& windows,
                                                   const std::vector<RadioGroup*>& optionGroups) {
    // Loaded into a local first: files_ is only replaced when nothing is missing, so a refused
    // language leaves the previous one in force for later windows too.
    tombolix::LanguageFiles files =
        tombolix::loadLanguageFiles(folder_.toStdString(), code.toStdString(), shippedFolder_.toStdString());
    std::vector<std::string> missing = tombolix::missingLanguageFiles(files, code.toStdString());
    if (!missing.empty()) return missing;
    files_ = std::move(files);
    tombolix::LanguageCursor cursor(files_);
    for (QWidget* window : windows)
        if (window) applyToWindow(*window, cursor);
    // A language without option lines leaves the groups' items as they are.
    if (files_.optionLines) {
        QStringList options;
        for (const std::string& line : *files_.optionLines) options << QString::fromStdString(line);
        for (RadioGroup* group : optionGroups)
            if (group) group->setItems(options);
    }
    // A message file older than the program keeps the built-in texts of the messages it lacks.
    if (files_.messageLines) messages_.replace(tombolix::withDefaultsAfter(*files_.messageLines));
    return {};
}

QStringList LanguageLoader::searchedFolders() const {
    // The folder of the language files as the core names it, for each place they are read from.
    const auto landOf = [](const QString& folder) {
        // With an empty code only the folder of the base path is wanted.
        return QString::fromStdString(tombolix::languageFilePaths(folder.toStdString(), {}).base.parent_path().string());
    };
    QStringList folders{landOf(folder_)};
    // Without shipped files the list holds only the program folder's.
    if (!shippedFolder_.isEmpty()) folders << landOf(shippedFolder_);
    return folders;
}

bool LanguageLoader::available(const QString& code) const {
    return tombolix::languageFilesPresent(folder_.toStdString(), code.toStdString(), shippedFolder_.toStdString());
}

void LanguageLoader::translateNewWindow(QWidget& window) const {
    // Also returns when the applied language had no component records.
    if (files_.records.empty()) return;
    tombolix::LanguageCursor cursor(files_);
    // Starting at the window's own records keeps a later dialog's texts independent of where other
    // windows' records lie.
    cursor.seekWindow(window.objectName().toStdString());
    applyToWindow(window, cursor);
}

void LanguageLoader::translateCreated(QWidget& window) {
    // Without a running loader, a new window keeps its built-in texts.
    if (running_) running_->translateNewWindow(window);
}
