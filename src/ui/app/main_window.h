#pragma once
// The main window: five tab pages, the main menu, the two-panel status bar and the program state
// that start-up restores and close stores.
#include <QMainWindow>
#include <QString>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/dates.h"
#include "app/folder_lock.h"
#include "app/message_table.h"
#include "app/settings_store.h"
#include "app/window_state.h"
#include "draws/current_draw.h"
#include "draws/draw_file.h"
#include "eval/matching.h"

class CalculationController;
class CurrentDrawController;
class OptionsBinding;
class ModalSeam;
class QLabel;
class QActionGroup;
class SlateController;
class StatisticsController;
class TForm6;

struct StartOptions {
    QString folder;        // program folder
    QString settingsFile;  // settings store file
    tombolix::DayNumber today = tombolix::today();
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 1024;
    static constexpr int kDesignHeight = 720;

    TForm1(const StartOptions& options, ModalSeam& seam, QWidget* parent = nullptr);
    ~TForm1() override;

    // Creates each dialog once; they live as long as the main window.
    void createDialogs();
    // The steps after all dialogs exist: current draw, evaluation and the first chart.
    void afterStart();

    // A control of the pages by its name (the dialogs' controls are not searched).
    template <class T>
    T* control(const QString& name) const {
        if (pages_->objectName() == name) return qobject_cast<T*>(pages_);
        return pages_->findChild<T*>(name);
    }

    ModalSeam& seam() { return seam_; }
    tombolix::MessageTable& messages() { return messages_; }
    // Absolute, always ending in a separator.
    const QString& programFolder() const { return folder_; }
    QString drawFilePath() const;
    tombolix::DrawFile drawFile() const;
    // Reads every draw; tells the user about an unreadable or damaged file. False when it could not be read.
    bool readDraws(std::vector<tombolix::Ziehung>& draws);
    // Runs a file action; a failure ends it with the error message. True when it succeeded.
    bool guard(const std::function<void()>& action);
    QString soundFile() const;
    int eurozahlMax() const { return eurozahlMax_; }
    tombolix::DayNumber today() const { return today_; }

    tombolix::AktuelleZiehung aktuelleZiehung;
    tombolix::Klassenzaehler klassenzaehler;
    // The slate evaluation: marks hits, fills the class counts, returns the best result code.
    int Komplettcheck();
    // The evaluation after the current draw changed.
    void evaluate();

    SlateController& slate() { return *slate_; }
    CurrentDrawController& currentDraw() { return *currentDraw_; }
    StatisticsController& statistics() { return *statistics_; }
    OptionsBinding& options() { return *options_; }
    CalculationController& calculation() { return *calculation_; }
    TForm6& numberChoice() { return *numberChoice_; }

    bool auswertungAktiv = false;
    bool closeAfterRun = false;  // the window was closed during a run: it closes when the run has stopped
    bool rechnungLaeuft = false;
    int maxLaeufe = 100000;

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);
    // How much the pages are scaled against their design size.
    double pageScale() const { return pageScale_; }
    // State that has no control of its own (kept for the next start).
    const tombolix::WindowState& keptState() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildPages();
    void buildStatusBar();
    void connectLinks();
    void installHints();
    void formCreate();
    void migrateDrawFile();
    void loadTipList();
    void storeSettings();
    void saveTipList();
    void scalePages(double factor);

    ModalSeam& seam_;
    tombolix::MessageTable messages_;
    std::unique_ptr<tombolix::SettingsStore> store_;
    tombolix::WindowState state_;
    QString folder_;
    tombolix::DayNumber today_;
    int eurozahlMax_ = 10;
    int rememberedHeight_ = kDesignHeight;
    double pageScale_ = 1.0;
    double basePointSize_ = 0;
    QTabWidget* pages_ = nullptr;
    QLabel* panels_[2] = {nullptr, nullptr};
    QActionGroup* languages_ = nullptr;
    SlateController* slate_ = nullptr;
    CurrentDrawController* currentDraw_ = nullptr;
    StatisticsController* statistics_ = nullptr;
    OptionsBinding* options_ = nullptr;
    CalculationController* calculation_ = nullptr;
    TForm6* numberChoice_ = nullptr;
    std::uintmax_t reportedDamage_ = 0;  // size of the damaged draw file the user was told about
    bool reportedUndated_ = false;       // draws without a real date were reported
    QString settingsLoadError_;          // why the settings file could not be read; it is not written then
    std::unique_ptr<tombolix::InstanceLock> instance_;
};

// Program entry after the application object exists: the main window, then each dialog once,
// then the after-start steps. The dialogs are children of the main window.
std::unique_ptr<TForm1> startProgram(const StartOptions& options, ModalSeam& seam);
