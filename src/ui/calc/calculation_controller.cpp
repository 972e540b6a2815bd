#include "ui/calc/calculation_controller.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <initializer_list>

#include "ui/base/modal_seam.h"
#include "core/base/random.h"
#include "core/calc/calculation_run.h"
#include "ui/calc/options_binding.h"
#include "ui/dialogs/number_choice_dialog.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/draw_history.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/stats/chart_panel.h"
#include "ui/stats/statistics_controller.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/up_down.h"

// The window as the run sees it.
class CalculationController::WindowHost : public tombolix::CalculationHost {
public:
    explicit WindowHost(CalculationController& controller)
        : c_(controller), parts_(controller.parts_) {}

    // The user would see these steps: each selection shows its draw (its evaluation does nothing yet).
    tombolix::DrawCapture captureDraws(const std::vector<tombolix::Ziehung>&) override {
        tombolix::DrawCapture capture;
        CurrentDrawController& draws = parts_.currentDraw;
        DatePicker* picker = draws.picker();
        const tombolix::DayNumber remembered = picker->day();
        draws.selectByDate();
        capture.last.letzte = draws.draw();
        draws.previous();
        capture.last.vorletzte = draws.draw();
        draws.previous();
        capture.last.vorvorletzte = draws.draw();
        picker->setDay(remembered);
        draws.selectByDate();
        capture.current = draws.draw();
        capture.endDate = picker->day();
        return capture;
    }
    std::array<tombolix::SlateRowInput, 12> clearSlate() override {
        SlateController& slate = parts_.slate;
        slate.clearUnlocked();
        const tombolix::SlateTexts texts = slate.texts();
        std::array<tombolix::SlateRowInput, 12> rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r] = {.locked = slate.isLocked(static_cast<int>(r) + 1), .texts = texts[r]};
        return rows;
    }
    void status(const std::string& text) override {
        c_.w_.statusPanel->setText(QString::fromStdString(text));
        c_.w_.statusPanel->repaint();
    }
    // Thousands of candidates a second: the status bar shows the latest one now and then.
    void candidate(int row, const tombolix::Kandidat& candidate) override {
        if (lookTime_ - candidateShown_ < kCandidateSpacing) return;
        candidateShown_ = lookTime_;
        c_.w_.statusPanel->setText(QString::fromStdString(tombolix::candidateText(row, candidate, parts_.messages)));
    }
    // A candidate costs tens of nanoseconds, or milliseconds against a long tip list: the number of candidates
    // per look follows, so that looks come about every kLookSpacing, each reading the clock once. Handling
    // events costs more than many candidates, so a look handles them only once kEventSpacing has passed
    // since the last time: the stop button and the window answer within a few milliseconds.
    int candidatesPerLook() const override { return perLook_; }
    void processEvents() override {
        const Clock::time_point now = Clock::now();
        if (now - lookTime_ < kLookSpacing / 2)
            perLook_ = std::min(2 * perLook_, kMostPerLook);
        else if (now - lookTime_ > 2 * kLookSpacing)
            perLook_ = std::max(perLook_ / 2, 1);
        lookTime_ = now;
        if (now - eventsHandled_ < kEventSpacing) return;
        QCoreApplication::processEvents();
        eventsHandled_ = lookTime_ = Clock::now();  // the time spent on events is no candidate's
    }
    // Set by the stop button's click, which only events handled above (or a dialog's) can deliver.
    bool stopped() override { return c_.stopRequested_; }
    void statisticComputed(const tombolix::Statistic& statistic) override {
        ChartPanel& chart = parts_.statistics.chart();
        chart.showStatistic(statistic);
        QWidget* shown = c_.w_.pages->currentWidget();
        parts_.statistics.showChartPage();
        settleLayouts();
        if (c_.w_.pages->currentWidget() == shown)
            chart.viewport()->repaint();
        else
            c_.w_.pages->repaint();
    }
    ChoiceResult chooseNumbers(std::array<tombolix::NumberChoice, tombolix::kNumberRange>& numbers) override {
        NumberChoiceDialog& dialog = *c_.numberChoice_;
        dialog.setCalculationMode();
        for (int n = 1; n <= 50; ++n) {
            dialog.setTicked(n, numbers[static_cast<std::size_t>(n - 1)].checked);
            dialog.setWeight(n, QString::fromStdString(numbers[static_cast<std::size_t>(n - 1)].weight));
        }
        QApplication::restoreOverrideCursor();
        const int result = parts_.seam.runDialog(dialog);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (int n = 1; n <= 50; ++n)
            numbers[static_cast<std::size_t>(n - 1)] = {dialog.isTicked(n), dialog.weight(n).toStdString()};
        if (result == QDialog::Accepted) return ChoiceResult::Ok;
        if (result == NumberChoiceDialog::kRechnen) return ChoiceResult::Rechnen;
        return ChoiceResult::Cancelled;
    }
    void showTipOverview() override {
        c_.w_.pages->setCurrentWidget(c_.w_.tipOverview);
        settleLayouts();
    }
    void rowWritten(int row, const std::array<int, 7>& values, const std::optional<std::string>& crossSum) override {
        SlateController& slate = parts_.slate;
        for (int i = 0; i < 7; ++i) slate.field(row, i)->setText(QString::number(values[static_cast<std::size_t>(i)]));
        if (crossSum) slate.crossSumLabel(row)->setText(QString::fromStdString(*crossSum));
        repaintNow({slate.field(row, 0), slate.field(row, 1), slate.field(row, 2), slate.field(row, 3),
                    slate.field(row, 4), slate.field(row, 5), slate.field(row, 6), slate.crossSumLabel(row)});
    }

private:
    // The user watches the run step by step, so what a step changed is painted at once; only that, since
    // painting the whole window for each step would cost the run more than its search.
    void repaintNow(std::initializer_list<QWidget*> widgets) {
        QRegion region;
        for (QWidget* w : widgets) region += QRect(w->mapTo(c_.window_, QPoint(0, 0)), w->size());
        c_.window_->repaint(region);
    }
    // A page just switched to, or a chart just filled, lays itself out level by level, one level per round
    // of events, the tab widget repaints itself whole at each level, and every widget just shown asks for
    // its paint in an event of its own: all done here at once, the page is painted once.
    static void settleLayouts() {
        for (int level = 0; level < 6; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }

    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kLookSpacing = std::chrono::microseconds(250);
    static constexpr Clock::duration kEventSpacing = std::chrono::milliseconds(2);
    static constexpr Clock::duration kCandidateSpacing = std::chrono::milliseconds(40);
    static constexpr int kMostPerLook = 1 << 20;

    CalculationController& c_;
    const CalculationParts& parts_;
    int perLook_ = 64;
    Clock::time_point lookTime_ = Clock::now();  // of the last look, or the run's start
    Clock::time_point candidateShown_ = lookTime_;
    Clock::time_point eventsHandled_;  // long ago: the first look handles events
};

CalculationController::CalculationController(const CalculationWidgets& widgets, const CalculationParts& parts,
                                             QWidget* window)
    : QObject(window),
      w_(widgets),
      parts_(parts),
      window_(window),
      history_(parts.draws.engineHistory()) {
    connect(w_.calculate, &QPushButton::clicked, this, &CalculationController::startOrStop);
    w_.menuItem->setEnabled(true);
    connect(w_.menuItem, &QAction::triggered, this, &CalculationController::startOrStop);
    // The budget follows the spin button, one change late, as its old position is taken.
    connect(w_.budget, &QSpinBox::valueChanged, this, [this](int value) {
        maxLaeufe_ = tombolix::runBudget(budgetPosition_);
        budgetPosition_ = value;
    });
}

CalculationController::~CalculationController() = default;

void CalculationController::takeBudget() {
    budgetPosition_ = w_.budget->position();
    maxLaeufe_ = tombolix::runBudget(budgetPosition_);
}

QString CalculationController::stopCaption() const {
    return QString::fromStdString(parts_.messages.text(tombolix::Msg::Stop));
}

// While a run works on the slate and the draw file, nothing else may change them.
void CalculationController::setRunning(bool running) {
    running_ = running;
    for (QWidget* w : w_.lockedWhileRunning) w->setEnabled(!running);
    parts_.slate.setEditable(!running);
}

void CalculationController::startOrStop() {
    // A run that starts in the list view takes the list's tips along and shows the slate while it works.
    std::vector<std::array<int, 5>> listTips;
    if (parts_.listView.isShown()) {
        try {
            listTips = tombolix::listTipsForRun(parts_.listView.lines());
        } catch (const std::exception& e) {
            parts_.seam.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
            return;
        }
        parts_.listView.setShown(false);
    }
    if (savedCaption_.isEmpty()) savedCaption_ = w_.calculate->text();
    if (running_) {
        stopRequested_ = true;  // the running run notices it at its next look
        w_.calculate->setText(savedCaption_);
        return;
    }
    w_.calculate->setText(stopCaption());
    const bool fromList = !listTips.empty();
    run(std::move(listTips));
    // The new rows join the list, which is shown and evaluated again.
    if (fromList && finishedRun_) parts_.listView.showWithSlate();
}

void CalculationController::stopAndClose() {
    closeAfterRun_ = true;
    startOrStop();
}

void CalculationController::run(std::vector<std::array<int, 5>> listTips) {
    finishedRun_ = false;
    stopRequested_ = false;
    tombolix::Berechnungsoptionen& options = parts_.options.options();
    parts_.options.readControls();
    history_.recheck();  // the draw file may have changed since the last run
    parts_.slate.setEvaluationActive(false);
    maxLaeufe_ = tombolix::runBudget(options);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setRunning(true);

    WindowHost host(*this);
    tombolix::CalculationRun calculation{.options = options,
                                         .history = history_,
                                         .messages = parts_.messages,
                                         .random = tombolix::zufall(),
                                         .current = parts_.currentDraw.draw(),
                                         .listTips = std::move(listTips)};
    bool finished = false;
    QString closing;
    try {
        const tombolix::CalculationResult result = tombolix::runCalculation(calculation, host);
        lastPool_ = result.rows.pool;
        if (result.rows.cancelled) {
            // Cancelled in the number-choice dialog: no evaluation, no closing text.
            parts_.slate.setEvaluationActive(true);
            QApplication::restoreOverrideCursor();
            finish();
            return;  // the list view stays off: the cleared rows are what the user sees
        }
        closing = QString::fromStdString(tombolix::closingText(result.rows, parts_.messages));
        finished = true;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        parts_.seam.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    parts_.slate.setEvaluationActive(true);
    if (finished) parts_.slate.evaluate();
    QApplication::restoreOverrideCursor();
    finishedRun_ = true;
    if (finished) w_.statusPanel->setText(closing);
    finish();
}

void CalculationController::finish() {
    w_.calculate->setText(savedCaption_);
    setRunning(false);
    if (closeAfterRun_) QTimer::singleShot(0, window_, &QWidget::close);
}
