// Program entry of the window program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

#include "ui/app/main_window.h"
#include "ui/base/modal_seam.h"
#include "ui/base/qt_translations.h"
#include "core/base/version.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tombolix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Varnholts RavaDerizad"));
    QApplication::setApplicationVersion(QLatin1String(tombolix::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("tombolix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tombolix")));  // installed with the menu entry
    // The interface is German, so Qt's own buttons and file dialogs are too (English when Qt's
    // translations are not installed).
    installQtTranslations(app, QStringLiteral("de"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tipps, Statistik und Auswertung für die Ziehungen 5 aus 50 + 2"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        QStringLiteral("Programmordner (Ziehungsdatei, Listen, Berichte); sonst der Ordner des Programms, "
                       "installiert der Datenordner des Benutzers."),
        QStringLiteral("DIR"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Datei der gespeicherten Einstellungen."),
                                      QStringLiteral("FILE"));
    parser.addOption(folder);
    parser.addOption(settings);
    parser.addPositionalArgument(QStringLiteral("TIPPDATEI"), QStringLiteral("Eine Tippdatei (.vlt), die gezeigt wird."),
                                 QStringLiteral("[TIPPDATEI]"));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    const StartOptions options =
        startOptionsFor(QCoreApplication::applicationDirPath(), parser.value(folder), parser.value(settings),
                        files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath(),
                        tombolix::processEnvironment());
    if (!QFileInfo(options.folder).isDir()) {
        std::fprintf(stderr, "tombolix: Programmordner nicht gefunden: %s\n", qPrintable(options.folder));
        return 2;
    }

    DesktopSeam seam;
    auto mainWindow = startProgram(options, seam);
    mainWindow->show();
    return app.exec();
}
