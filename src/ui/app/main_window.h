#pragma once
// The main window: five tab pages, the main menu, the two-panel status bar and the program state
// that start-up restores and close stores.
#include <QMainWindow>
#include <QString>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/base/window_size.h"
#include "core/base/dates.h"
#include "core/base/folder_lock.h"
#include "core/program/program.h"
#include "core/settings/install_layout.h"
#include "core/settings/message_table.h"
#include "core/settings/settings_store.h"
#include "core/settings/window_state.h"
#include "ui/pages/calculation_pages.h"
#include "ui/pages/simple_pages.h"
#include "ui/pages/tip_overview_page.h"

class CalculationController;
class CurrentDrawController;
class DrawHistory;
class ListViewController;
class OptionsBinding;
class ModalSeam;
class QLabel;
class QActionGroup;
class ProgressPanel;
class SlateController;
class StatisticsController;
class UpdateController;
class NumberChoiceDialog;
class LanguageLoader;
class TipFileController;
class DrawImportController;
class HintPanel;
class HistoryOffer;
class WinningsOpener;

struct StartOptions {
    QString folder;         // program folder
    QString settingsFile;   // settings store file
    QString shippedFolder;  // an installed program's own files (language files, sound); empty in a build tree
    QString tipFile;        // a tip file to show once the window is up (the desktop's "open with")
    // A fixed day for tests; without one, today is read from the clock whenever it is used, so a window
    // left open over midnight asks for and names the new day.
    std::optional<tombolix::DayNumber> today;
};

// The options of a start from this executable's folder with these arguments: the program folder is the
// one --folder names, else beside the program or, for an installed program, the user's data folder
// (made when missing). Shared by the program entry and the tests.
StartOptions startOptionsFor(const QString& executableFolder, const QString& folderArgument,
                             const QString& settingsArgument, const QString& tipFile,
                             const tombolix::UserEnvironment& environment);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = kMainWindowDesignWidth;
    static constexpr int kDesignHeight = kMainWindowDesignHeight;
    // The pages' text scales with the window's height, but never below what stays readable.
    static constexpr double kSmallestPointSize = 8.0;

    MainWindow(const StartOptions& options, ModalSeam& seam, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Creates each dialog once; they live as long as the main window.
    void createDialogs();
    // The steps after all dialogs exist: the stored language, current draw, evaluation and the first chart.
    void afterStart();

    // The language menu's choice by the language's number: check mark, texts of every window, kept for
    // the next start.
    void chooseLanguage(int number);
    // The main window, then the dialogs it made at start, in creation order: the order of the language files.
    std::vector<QWidget*> textWindows();

    ModalSeam& seam() { return seam_; }
    tombolix::MessageTable& messages() { return messages_; }
    // Absolute, always ending in a separator.
    const QString& programFolder() const { return folder_; }
    DrawHistory& draws() { return *draws_; }
    int eurozahlMax() const;
    tombolix::DayNumber today() const { return fixedToday_ ? *fixedToday_ : tombolix::today(); }

    SlateController& slate() { return *slate_; }
    ListViewController& listView() { return *listView_; }
    CurrentDrawController& currentDraw() { return *currentDraw_; }
    StatisticsController& statistics() { return *statistics_; }
    OptionsBinding& options() { return *options_; }
    CalculationController& calculation() { return *calculation_; }
    NumberChoiceDialog& numberChoice() { return *numberChoice_; }
    UpdateController& update() { return *update_; }

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);
    // How much the pages are scaled against their design size.
    double pageScale() const { return pageScale_; }
    // State that has no control of its own (kept for the next start).
    const tombolix::WindowState& keptState() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void markLanguage(int number);
    // Only the languages whose files are there are offered; the menu looks again each time it opens.
    void offerAvailableLanguages();
    // The language's name as its menu item shows it, in the window's language.
    QString languageName(int number) const;
    void retranslateStatus(const tombolix::MessageTable& before);
    void buildMenu();
    void buildPages();
    void buildStatusBar();
    void buildControllers();
    void connectLinks();
    void formCreate();
    void migrateDrawFile();
    // False when the user cancelled the close (the tip list could not be saved and they chose to stay).
    bool storeSettings();
    // Saves the kept tip list; when that fails, asks: try again, save elsewhere, close without it, or cancel.
    // False for cancel.
    bool saveKeptListOrAsk();
    void scalePages(double factor);
    QSize fittedToScreen(QSize size) const;

    ModalSeam& seam_;
    tombolix::MessageTable messages_;
    std::unique_ptr<tombolix::Program> program_;  // the folder and the settings the window works on
    tombolix::SettingsStore* store_ = nullptr;    // the program's settings
    tombolix::WindowState state_;
    QString folder_;
    QString shippedFolder_;  // an installed program's own files; empty in a build tree
    QString tipFileOnStart_;
    std::optional<tombolix::DayNumber> fixedToday_;
    int rememberedHeight_ = kDesignHeight;
    double pageScale_ = 1.0;
    double basePointSize_ = 0;
    QTabWidget* pages_ = nullptr;
    TipOverviewPage tipOverview_;
    CalculationPage calculationPage_;
    ChartPage chartPage_;
    DatabasePage databasePage_;
    InternetPage internetPage_;
    QAction* calculateItem_ = nullptr;  // Berechnen1
    QAction* updateItem_ = nullptr;     // Aktualisieren1
    QAction* importItem_ = nullptr;     // "Ziehungen importieren …"
    QAction* handoverItem_ = nullptr;   // Abgeben1
    QLabel* panels_[2] = {nullptr, nullptr};
    ProgressPanel* progress_ = nullptr;  // long operations: progress and a stop button
    HintPanel* hints_ = nullptr;  // panel 1 shows the hint of the control under the pointer
    QActionGroup* languages_ = nullptr;
    LanguageLoader* languageLoader_ = nullptr;
    SlateController* slate_ = nullptr;
    ListViewController* listView_ = nullptr;
    CurrentDrawController* currentDraw_ = nullptr;
    StatisticsController* statistics_ = nullptr;
    OptionsBinding* options_ = nullptr;
    CalculationController* calculation_ = nullptr;
    NumberChoiceDialog* numberChoice_ = nullptr;
    UpdateController* update_ = nullptr;
    TipFileController* tipFiles_ = nullptr;
    HistoryOffer* historyOffer_ = nullptr;
    WinningsOpener* winnings_ = nullptr;
    DrawHistory* draws_ = nullptr;  // owned by the window
    QString settingsLoadError_;          // why the settings file could not be read; it is not written then
    std::unique_ptr<tombolix::InstanceLock> instance_;
};

// Program entry after the application object exists: the main window, then each dialog once, then the
// window is shown and the after-start steps run. The dialogs are children of the main window.
std::unique_ptr<MainWindow> startProgram(const StartOptions& options, ModalSeam& seam);
