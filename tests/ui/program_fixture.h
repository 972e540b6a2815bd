#pragma once
// Starts the real program on a temporary program folder and settings file, with a scripted seam.
#include <QTemporaryDir>
#include <array>
#include <vector>
#include <functional>
#include <memory>

#include "ui/app/main_window.h"
#include "core/settings/settings_store.h"
#include "core/draws/draw_file.h"
#include "scripted_seam.h"

class ProgramFixture {
public:
    // A user who has answered the first start's question already, unless historyAnswered is false.
    explicit ProgramFixture(bool historyAnswered = true);

    QString folder() const { return dir_.path() + QStringLiteral("/folder/"); }
    QString settingsFile() const { return dir_.path() + QStringLiteral("/Tombolix.conf"); }

    // The settings file as the program would read it now.
    tombolix::FileSettingsStore storedSettings() const;
    // Replaces the folder's draw file by these draws: {day, month, year, five main numbers, two Euro numbers}.
    void writeDraws(const std::vector<std::array<int, 10>>& draws);
    std::vector<tombolix::Ziehung> storedDraws() const;

    // Copies the language files the program ships into `landFolder`; false when one could not be copied.
    static bool copyShippedLanguageFiles(const QString& landFolder);
    // The shipped language files in the program folder and English stored as the language of the next start.
    void chooseEnglishBeforeStart();

    // Writes values before the next start.
    void writeSettings(const std::function<void(tombolix::SettingsStore&)>& write);

    MainWindow& start(tombolix::DayNumber today = tombolix::today());
    // Closes the window as the user does (which stores the settings).
    void close();
    MainWindow& restart();

    MainWindow& window() { return *window_; }
    // The window as it stands, into pictures/NAME.png below the test's folder, at its size and at 800×560.
    void savePicture(const QString& name);
    ScriptedSeam seam;

    // A control of the main window: the pages first (the dialogs reuse some names), then the rest.
    template <class T>
    T* find(const QString& name) const {
        QWidget* pages = window_->centralWidget();
        if (pages->objectName() == name) return qobject_cast<T*>(pages);
        if (T* onPage = pages->findChild<T*>(name)) return onPage;
        return window_->findChild<T*>(name);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};
