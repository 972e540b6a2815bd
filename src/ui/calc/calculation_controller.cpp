#include "calc/calculation_controller.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/main_window.h"
#include "app/modal_seam.h"
#include "calc/calculation_run.h"
#include "calc/options_binding.h"
#include "dialogs/number_choice_dialog.h"
#include "draws/current_draw_controller.h"
#include "slate/slate_controller.h"
#include "stats/chart_panel.h"
#include "stats/statistics_controller.h"
#include "widgets/date_picker.h"
#include "widgets/up_down.h"

// The window as the run sees it.
class CalculationController::WindowHost : public tombolix::CalculationHost {
public:
    explicit WindowHost(TForm1& window)
        : window_(window),
          calculate_(window.control<QPushButton>(QStringLiteral("BitBtn4"))),
          stopCaption_(QString::fromStdString(window.messages().text(tombolix::Msg::Stop))) {
        candidateClock_.start();
    }

    // The user would see these steps: each selection shows its draw (its evaluation does nothing yet).
    tombolix::DrawCapture captureDraws(const std::vector<tombolix::Ziehung>&) override {
        tombolix::DrawCapture capture;
        auto* picker = window_.control<DatePicker>(QStringLiteral("DateTimePicker1"));
        const tombolix::DayNumber remembered = picker->day();
        CurrentDrawController& draws = window_.currentDraw();
        draws.selectByDate();
        capture.last.letzte = window_.aktuelleZiehung;
        draws.previous();
        capture.last.vorletzte = window_.aktuelleZiehung;
        draws.previous();
        capture.last.vorvorletzte = window_.aktuelleZiehung;
        picker->setDay(remembered);
        draws.selectByDate();
        capture.current = window_.aktuelleZiehung;
        capture.endDate = picker->day();
        return capture;
    }
    std::array<tombolix::SlateRowInput, 12> clearSlate() override {
        SlateController& slate = window_.slate();
        slate.deleteAll();
        std::array<tombolix::SlateRowInput, 12> rows;
        for (int r = 1; r <= 12; ++r) {
            auto& row = rows[static_cast<std::size_t>(r - 1)];
            row.locked = slate.isLocked(r);
            for (int i = 0; i < 7; ++i) row.texts[static_cast<std::size_t>(i)] = slate.field(r, i)->text().toStdString();
        }
        return rows;
    }
    void status(const std::string& text) override {
        window_.setStatusText(1, QString::fromStdString(text));
        window_.repaint();
    }
    // Thousands of candidates a second: the status bar shows the latest one now and then.
    void candidate(int row, const tombolix::Kandidat& candidate) override {
        if (candidateClock_.elapsed() < 40) return;
        candidateClock_.restart();
        window_.setStatusText(1, QString::fromStdString(tombolix::candidateText(row, candidate, window_.messages())));
    }
    void processEvents() override { QCoreApplication::processEvents(); }
    bool stopped() override { return calculate_->text() != stopCaption_; }
    void statisticComputed(const tombolix::Statistic& statistic) override {
        window_.statistics().chart().showStatistic(statistic);
        window_.statistics().showChartPage();
        window_.repaint();
    }
    ChoiceResult chooseNumbers(std::array<tombolix::NumberChoice, tombolix::kNumberRange>& numbers) override {
        TForm6& dialog = window_.numberChoice();
        dialog.setCalculationMode();
        dialog.numberRange = 50;
        for (int n = 1; n <= 50; ++n) {
            dialog.setChecked(n, numbers[static_cast<std::size_t>(n - 1)].checked);
            dialog.setWeight(n, QString::fromStdString(numbers[static_cast<std::size_t>(n - 1)].weight));
        }
        QApplication::restoreOverrideCursor();
        const int result = window_.seam().runDialog(dialog);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (int n = 1; n <= 50; ++n)
            numbers[static_cast<std::size_t>(n - 1)] = {dialog.isChecked(n), dialog.weight(n).toStdString()};
        if (result == QDialog::Accepted) return ChoiceResult::Ok;
        if (result == TForm6::kRechnen) return ChoiceResult::Rechnen;
        return ChoiceResult::Cancelled;
    }
    void showTipOverview() override {
        window_.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    }
    void rowWritten(int row, const std::array<int, 7>& values, const std::optional<std::string>& crossSum) override {
        SlateController& slate = window_.slate();
        for (int i = 0; i < 7; ++i) slate.field(row, i)->setText(QString::number(values[static_cast<std::size_t>(i)]));
        if (crossSum) slate.crossSumLabel(row)->setText(QString::fromStdString(*crossSum));
        window_.repaint();
    }

private:
    TForm1& window_;
    QPushButton* calculate_;
    QString stopCaption_;  // read once: asked for every candidate
    QElapsedTimer candidateClock_;
};

CalculationController::CalculationController(TForm1& window, OptionsBinding& options)
    : QObject(&window),
      window_(window),
      options_(options),
      history_(std::make_unique<tombolix::CachedHistory>(window.drawFile())) {
    connect(window.control<QPushButton>(QStringLiteral("BitBtn4")), &QPushButton::clicked, this,
            &CalculationController::Label28Click);
    if (auto* menu = window.findChild<QAction*>(QStringLiteral("Berechnen1"))) {
        menu->setEnabled(true);
        connect(menu, &QAction::triggered, this, &CalculationController::Label28Click);
    }
}

CalculationController::~CalculationController() = default;

bool CalculationController::captionIsStop() const {
    return window_.control<QPushButton>(QStringLiteral("BitBtn4"))->text() ==
           QString::fromStdString(window_.messages().text(tombolix::Msg::Stop));
}

// While a run works on the slate and the draw file, nothing else may change them.
void CalculationController::setRunning(bool running) {
    running_ = running;
    for (const char* name : {"BitBtn6", "BitBtn8", "SpeedButton11", "SpeedButton5", "SpeedButton6", "SpeedButton7"})
        if (auto* w = window_.control<QWidget>(QLatin1String(name))) w->setEnabled(!running);
}

void CalculationController::Label28Click() {
    auto* button = window_.control<QPushButton>(QStringLiteral("BitBtn4"));
    if (savedCaption_.isEmpty()) savedCaption_ = button->text();
    if (captionIsStop()) {
        button->setText(savedCaption_);  // the running run notices it at its next check
        return;
    }
    button->setText(QString::fromStdString(window_.messages().text(tombolix::Msg::Stop)));
    run();
}

void CalculationController::run() {
    tombolix::Berechnungsoptionen& options = options_.options();
    options_.readControls();
    history_->recheck();  // the draw file may have changed since the last run
    window_.auswertungAktiv = false;
    window_.maxLaeufe = tombolix::runBudget(options);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setRunning(true);

    WindowHost host(window_);
    tombolix::CalculationRun calculation{.options = options,
                                         .history = *history_,
                                         .messages = window_.messages(),
                                         .random = tombolix::zufall(),
                                         .current = window_.aktuelleZiehung,
                                         .listTips = {}};
    bool finished = false;
    bool budgetExhausted = false;
    try {
        window_.rechnungLaeuft = true;
        const tombolix::CalculationResult result = tombolix::runCalculation(calculation, host);
        lastPool_ = result.rows.pool;
        if (result.rows.cancelled) {
            window_.rechnungLaeuft = false;
            window_.auswertungAktiv = true;
            window_.control<QPushButton>(QStringLiteral("BitBtn4"))->setText(savedCaption_);
            QApplication::restoreOverrideCursor();
            setRunning(false);
            if (window_.closeAfterRun) QTimer::singleShot(0, &window_, &QWidget::close);
            return;
        }
        budgetExhausted = result.rows.budgetExhausted;
        finished = true;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        window_.seam().message(&window_, window_.windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    window_.auswertungAktiv = true;
    if (finished) window_.Komplettcheck();
    QApplication::restoreOverrideCursor();
    if (finished)
        window_.setStatusText(1, QString::fromStdString(window_.messages().text(budgetExhausted ? tombolix::Msg::BudgetExhausted : tombolix::Msg::TipsCalculated)));
    window_.rechnungLaeuft = false;
    window_.control<QPushButton>(QStringLiteral("BitBtn4"))->setText(savedCaption_);
    setRunning(false);
    if (window_.closeAfterRun) QTimer::singleShot(0, &window_, &QWidget::close);
}
