#pragma once
// "Tipps berechnen": one button starts a run and, while it reads "Stoppen", stops it.
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/calc/engine.h"

class CurrentDrawController;
class DrawHistory;
class ListViewController;
class ModalSeam;
class NumberChoiceDialog;
class OptionsBinding;
class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class SlateController;
class StatisticsController;
class UpDown;

struct CalculationWidgets {
    QPushButton* calculate = nullptr;  // BitBtn4, "Stoppen" while a run works
    QAction* menuItem = nullptr;  // Berechnen1
    UpDown* budget = nullptr;  // UpDown7, thousands of budget runs
    std::vector<QWidget*> lockedWhileRunning;  // what would change the slate or the draw file
    QLabel* statusPanel = nullptr;
    QTabWidget* pages = nullptr;  // PageControl1
    QWidget* tipOverview = nullptr;  // its first page
};

// What the run works on, besides its own widgets.
struct CalculationParts {
    OptionsBinding& options;
    DrawHistory& draws;
    CurrentDrawController& currentDraw;
    SlateController& slate;
    ListViewController& listView;
    StatisticsController& statistics;
    ModalSeam& seam;
    const tombolix::MessageTable& messages;
};

class CalculationController : public QObject {
    Q_OBJECT
public:
    CalculationController(const CalculationWidgets& widgets, const CalculationParts& parts, QWidget* window);
    ~CalculationController() override;

    // The dialog exists only after the main window; it is handed over once it does.
    void setNumberChoice(NumberChoiceDialog* dialog) { numberChoice_ = dialog; }

    bool isRunning() const { return running_; }
    // The budget of the next run: UpDown7 × 1000, following the spin button one change late; a run
    // takes it anew from the current position.
    int maxLaeufe() const { return maxLaeufe_; }
    // Takes the budget from UpDown7 as it stands (after the settings were restored).
    void takeBudget();
    // The pool of the last run, in the order it was built.
    const std::vector<int>& lastPool() const { return lastPool_; }
    // The window is being closed during a run: the run stops, then the window closes.
    void stopAndClose();

public slots:
    void startOrStop();

private:
    class WindowHost;

    void run(std::vector<std::array<int, 5>> listTips);
    void finish();
    void setRunning(bool running);
    QString stopCaption() const;

    CalculationWidgets w_;
    CalculationParts parts_;
    QWidget* window_;
    NumberChoiceDialog* numberChoice_ = nullptr;
    tombolix::CachedHistory& history_;  // the draw history's, shared with the analyses
    QString savedCaption_;
    bool running_ = false;
    bool stopRequested_ = false;  // the stop button was pressed during the run
    bool closeAfterRun_ = false;
    bool finishedRun_ = false;  // the last run reached its end (not cancelled in the number-choice dialog)
    int maxLaeufe_ = 100000;
    int budgetPosition_ = 0;  // UpDown7 before its latest change
    std::vector<int> lastPool_;
};
