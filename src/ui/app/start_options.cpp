/*
 * Builds the start options from the command-line arguments and the program's places. An empty
 * folder or settings argument falls back to the places' data folder or the settings store's
 * default path, and the shipped folder always comes from the places.
 */
#include <QDir>

#include "ui/app/main_window.h"
#include "core/settings/settings_store.h"

StartOptions startOptionsFor(const QString& executableFolder, const QString& folderArgument,
                             const QString& settingsArgument, const QString& tipFile,
                             const tombolix::UserEnvironment& environment) {
    const tombolix::ProgramPlaces places = tombolix::programPlaces(executableFolder.toStdString(), environment);
    StartOptions options;
    options.folder = folderArgument;
    // Only the fallback folder is created. A folder named on the command line is used as given,
    // whether it exists or not.
    if (options.folder.isEmpty()) {
        options.folder = QString::fromStdString(places.folder.string());
        QDir().mkpath(options.folder);  // an installed program's data folder, on its first start
    }
    // An empty settings argument means the store's default path; any other text is taken as the
    // file.
    options.settingsFile = settingsArgument.isEmpty()
                               ? QString::fromStdString(tombolix::FileSettingsStore::defaultPath().string())
                               : settingsArgument;
    options.shippedFolder = QString::fromStdString(places.shipped.string());
    options.tipFile = tipFile;
    return options;
}
