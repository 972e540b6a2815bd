#pragma once
// The main window: five tab pages, the main menu, the two-panel status bar and the program state
// that start-up restores and close stores.
#include <QMainWindow>
#include <QString>
#include <memory>

#include "app/dates.h"
#include "app/message_table.h"
#include "app/settings_store.h"
#include "app/window_state.h"

class ModalSeam;
class QLabel;
class QTabWidget;
class QActionGroup;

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

    // The steps after all dialogs exist: current draw, evaluation and the first chart.
    void afterStart();

    ModalSeam& seam() { return seam_; }
    tombolix::MessageTable& messages() { return messages_; }
    // Absolute, always ending in a separator.
    const QString& programFolder() const { return folder_; }
    QString drawFilePath() const;
    int eurozahlMax() const { return eurozahlMax_; }
    tombolix::DayNumber today() const { return today_; }

    bool auswertungAktiv = false;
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
};

// Program entry after the application object exists: the main window, then each dialog once,
// then the after-start steps. The dialogs are children of the main window.
std::unique_ptr<TForm1> startProgram(const StartOptions& options, ModalSeam& seam);
