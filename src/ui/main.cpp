// Program entry of the window program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/main_window.h"
#include "app/modal_seam.h"
#include "app/qt_translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tombolix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Varnholts RavaDerizad"));
    // The interface is German, so Qt's own buttons and file dialogs are too (English when Qt's
    // translations are not installed).
    installQtTranslations(app, QStringLiteral("de"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tipps, Statistik und Auswertung für die Ziehungen 5 aus 50 + 2"));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Programmordner (Ziehungsdatei, Listen, Berichte)."),
                                    QStringLiteral("DIR"), QCoreApplication::applicationDirPath());
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Datei der gespeicherten Einstellungen."),
                                      QStringLiteral("FILE"),
                                      QString::fromStdString(tombolix::FileSettingsStore::defaultPath().string()));
    parser.addOption(folder);
    parser.addOption(settings);
    parser.process(app);

    StartOptions options;
    options.folder = parser.value(folder);
    options.settingsFile = parser.value(settings);
    if (!QFileInfo(options.folder).isDir()) {
        std::fprintf(stderr, "tombolix: Programmordner nicht gefunden: %s\n", qPrintable(options.folder));
        return 2;
    }

    DesktopSeam seam;
    auto mainWindow = startProgram(options, seam);
    mainWindow->show();
    return app.exec();
}
