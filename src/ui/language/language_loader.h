#pragma once
// Puts the texts of one language into the running program: the captions and hints of every window's
// components, the Euro-number option texts and the message table, from the files of the folder "land".
#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/settings/language_files.h"

namespace tombolix {
class MessageTable;
}
class QWidget;
class RadioGroup;

class LanguageLoader : public QObject {
    Q_OBJECT
public:
    // Files the program folder lacks come from shippedFolder (an installed program's own "land").
    LanguageLoader(QString programFolder, QString shippedFolder, tombolix::MessageTable& messages,
                   QObject* parent = nullptr);
    ~LanguageLoader() override;

    // The loader behind every language item: reads the files of the language with this code and applies
    // them to the windows in the order given (the main window, then the windows it made, in creation
    // order). A language whose files are not all there changes nothing, so the window never speaks two
    // languages at once: the names of the files it lacks are returned, empty when it was applied.
    std::vector<std::string> DateiLaden1Click(const QString& code, const std::vector<QWidget*>& windows,
                                              const std::vector<RadioGroup*>& optionGroups);
    // Where the files were looked for: "land" of the program folder, then of the shipped files.
    QStringList searchedFolders() const;
    // Whether every file of the language with this code is in one of those folders.
    bool available(const QString& code) const;

    // A window made after the choice (a dialog made for one use) gets the chosen language's texts too: its
    // records are looked for from its own first record on. Nothing happens before a language is chosen.
    void translateNewWindow(QWidget& window) const;
    // The same through the loader of the running program; for dialogs that are made far from the window.
    static void translateCreated(QWidget& window);

private:
    QString folder_;
    QString shippedFolder_;
    tombolix::MessageTable& messages_;
    tombolix::LanguageFiles files_;
    static LanguageLoader* running_;
};
