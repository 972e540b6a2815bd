// Program entry of the window program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <string_view>

#include "ui/app/main_window.h"
#include "ui/base/modal_seam.h"
#include "ui/base/qt_translations.h"
#include "core/base/version.h"

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption folder{QStringLiteral("folder"),
                              QStringLiteral("Programmordner (Ziehungsdatei, Listen, Berichte); sonst der Ordner des "
                                             "Programms, installiert der Datenordner des Benutzers."),
                              QStringLiteral("DIR")};
    QCommandLineOption settings{QStringLiteral("settings"), QStringLiteral("Datei der gespeicherten Einstellungen."),
                                QStringLiteral("FILE")};

    CommandLine() {
        parser.setApplicationDescription(QStringLiteral("Tipps, Statistik und Auswertung für die Ziehungen 5 aus 50 + 2"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(folder);
        parser.addOption(settings);
        parser.addPositionalArgument(QStringLiteral("TIPPDATEI"), QStringLiteral("Eine Tippdatei (.vlt), die gezeigt wird."),
                                     QStringLiteral("[TIPPDATEI]"));
    }
};

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Tombolix"));
    QCoreApplication::setApplicationVersion(QLatin1String(tombolix::kVersion));
}

// Help and version need no window: they are answered before a display is asked for, so they work on a
// console or over ssh too.
bool asksOnlyForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h" || argument == "--help-all" || argument == "-?" ||
            argument == "--version" || argument == "-v")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (asksOnlyForHelpOrVersion(argc, argv)) {
        QCoreApplication console(argc, argv);
        nameTheProgram();
        CommandLine commandLine;
        commandLine.parser.process(console);  // prints and ends the program
        return 0;
    }
    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Varnholts RavaDerizad"));
    QApplication::setDesktopFileName(QStringLiteral("tombolix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tombolix")));  // installed with the menu entry
    // The interface is German, so Qt's own buttons and file dialogs are too (English when Qt's
    // translations are not installed).
    installQtTranslations(app, QStringLiteral("de"));

    CommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser;
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    const StartOptions options =
        startOptionsFor(QCoreApplication::applicationDirPath(), parser.value(commandLine.folder),
                        parser.value(commandLine.settings),
                        files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath(),
                        tombolix::processEnvironment());
    if (!QFileInfo(options.folder).isDir()) {
        std::fprintf(stderr, "tombolix: Programmordner nicht gefunden: %s\n", qPrintable(options.folder));
        return 2;
    }

    DesktopSeam seam;
    auto mainWindow = startProgram(options, seam);
    return app.exec();
}
