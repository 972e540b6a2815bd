// Writes the language files of the folder "land" from the running program, so they never fall out of
// step with the windows:
//   Tombolix.txt            every translatable component of every window with its German texts
//   Tombolix.txt.de         the same texts as a language file
//   Radio.txt.de            the Euro-number option texts
//   meldungen.txt.de        the message table, German throughout
//   Tombolix.txt.<code>     every other language file present, moved onto the new base file: each record
//                           keeps its translation; new records get the German text and are listed
//
//   tombolix-land [--check] LAND_FOLDER
// --check writes nothing and fails when a file would change (a window changed, the files did not), when a
// control with a text has no name, or when a message or option file lacks lines.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/language_files.h"
#include "ui/app/main_window.h"
#include "core/settings/message_table.h"
#include "core/base/text_codec.h"
#include "ui/app/window_catalogue.h"
#include "ui/language/window_texts.h"
#include "ui/widgets/radio_group.h"
#include "ui/base/silent_seam.h"

namespace fs = std::filesystem;

namespace {

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesIfPresent(const fs::path& path) {
    return fs::exists(path) ? tombolix::readTextLines(path) : std::vector<std::string>{};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: tombolix-land [--check] LAND_FOLDER\n");
        return 2;
    }
    const fs::path land = args.front().toStdString();

    // An empty folder and a fixed day: texts the windows show depend on neither then.
    QTemporaryDir scratch;
    QDir(scratch.path()).mkpath(QStringLiteral("folder"));
    StartOptions options;
    options.folder = scratch.path() + QStringLiteral("/folder");
    options.settingsFile = scratch.path() + QStringLiteral("/Tombolix.conf");
    options.today = tombolix::dayNumber(2026, 1, 2);
    SilentSeam seam;
    std::unique_ptr<MainWindow> window = startProgram(options, seam);
    std::vector<QWidget*> windows = window->textWindows();
    const std::vector<std::unique_ptr<QWidget>> oneUse = makeOneUseWindows(*window);
    for (const auto& w : oneUse) windows.push_back(w.get());
    const std::vector<tombolix::BaseRecord> records = currentRecords(windows);
    int broken = 0;
    for (const tombolix::BaseRecord& r : records)
        if ((r.caption + r.hint).find_first_of("\r\n") != std::string::npos) {
            std::printf("a line break, which the files cannot hold: %s.%s\n", r.window.c_str(), r.component.c_str());
            ++broken;
        }
    if (broken > 0) return 1;
    int unnamed = 0;
    for (QWidget* w : windows)
        for (const QString& text : unnamedTexts(*w)) {
            std::printf("no name, so no translation: %s\n", qPrintable(text));
            ++unnamed;
        }

    std::map<fs::path, std::vector<std::string>> files;
    files[land / "Tombolix.txt"] = tombolix::baseFileLines(records);
    files[land / "Tombolix.txt.de"] = tombolix::languageFileLines(records);
    std::vector<std::string> optionTexts;
    for (const QString& item : window->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->items())
        optionTexts.push_back(item.toStdString());
    files[land / "Radio.txt.de"] = optionTexts;
    files[land / "meldungen.txt.de"] = tombolix::MessageTable::defaults();

    const std::vector<tombolix::BaseRecord> oldRecords = tombolix::parseBaseRecords(linesIfPresent(land / "Tombolix.txt"));
    for (const auto& entry : fs::directory_iterator(land)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Tombolix.txt.", 0) != 0 || name == "Tombolix.txt.de") continue;
        std::vector<std::size_t> untranslated;
        files[entry.path()] = tombolix::realignLanguageLines(oldRecords, tombolix::readTextLines(entry.path()),
                                                             records, &untranslated);
        for (std::size_t r : untranslated)
            std::printf("%s: untranslated %s.%s\n", name.c_str(), records[r].window.c_str(),
                        records[r].component.c_str());
    }

    // Message and option files hold whole tables: a line missing shifts or empties the texts after it.
    int incomplete = 0;
    const std::pair<const char*, std::size_t> tables[] = {{"meldungen.txt.", tombolix::MessageTable::defaults().size()},
                                                          {"Radio.txt.", optionTexts.size()}};
    for (const auto& entry : fs::directory_iterator(land))
        for (const auto& [prefix, size] : tables) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0 || name.ends_with(".de")) continue;
            const std::size_t lines = tombolix::readTextLines(entry.path()).size();
            if (lines == size) continue;
            std::printf("%s: %zu lines, the program has %zu\n", name.c_str(), lines, size);
            ++incomplete;
        }

    int changed = 0;
    for (const auto& [path, lines] : files) {
        QTemporaryDir out;
        const fs::path fresh = fs::path(out.path().toStdString()) / "file";
        tombolix::writeUtf8Lines(fresh, lines);
        if (fs::exists(path) && fileBytes(path) == fileBytes(fresh)) continue;
        ++changed;
        std::printf("%s %s\n", check ? "out of step:" : "writing", path.string().c_str());
        if (!check) tombolix::writeUtf8Lines(path, lines);
    }
    return check && (changed > 0 || unnamed > 0 || incomplete > 0) ? 1 : 0;
}
