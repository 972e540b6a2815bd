#include "stats/statistics_controller.h"

#include <QAbstractButton>
#include <QTabWidget>

#include "app/main_window.h"
#include "slate/slate_controller.h"
#include "stats/chart_panel.h"
#include "widgets/busy_cursor.h"
#include "widgets/click_label.h"
#include "widgets/date_picker.h"

StatisticsController::StatisticsController(TForm1& window)
    : QObject(&window), window_(window), chart_(window.control<ChartPanel>(QStringLiteral("Chart1"))) {
    const std::pair<const char*, void (StatisticsController::*)()> bindings[] = {
        {"SpeedButton2", &StatisticsController::SpeedButton2Click},
        {"Button5", &StatisticsController::Button5Click},
        {"SpeedButton19", &StatisticsController::Button5Click},
        {"SpeedButton20", &StatisticsController::SuperseltenClick},
        {"Button8", &StatisticsController::Button8Click},
        {"SpeedButton21", &StatisticsController::Button8Click},
        {"Button2", &StatisticsController::Button2Click},
        {"SpeedButton1", &StatisticsController::Button2Click},
        {"Button3", &StatisticsController::Button3Click},
        {"SpeedButton3", &StatisticsController::Button3Click},
        {"Button4", &StatisticsController::Button4Click},
        {"SpeedButton12", &StatisticsController::Button4Click},
        {"SpeedButton9", &StatisticsController::SpeedButton9Click},
        {"Button6", &StatisticsController::Button6Click},
        {"SpeedButton26", &StatisticsController::SpeedButton26Click},
        {"SpeedButton22", &StatisticsController::Button5Click},
        {"SpeedButton23", &StatisticsController::Label89Click},
        {"Label89", &StatisticsController::Label89Click},
        {"SpeedButton24", &StatisticsController::Label91Click},
        {"Label91", &StatisticsController::Label91Click},
        {"SpeedButton25", &StatisticsController::Label90Click},
        {"Label90", &StatisticsController::Label90Click},
        {"Label88", &StatisticsController::Label88Click},
        {"Superselten", &StatisticsController::SuperseltenClick},
        {"SpeedButton18", &StatisticsController::SuperseltenClick},
        {"SuperAus", &StatisticsController::SuperAusClick},
        {"SpeedButton17", &StatisticsController::SuperAusClick},
    };
    for (const auto& [name, slot] : bindings) {
        if (auto* button = window.control<QAbstractButton>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, slot);
        else if (auto* label = window.control<ClickLabel>(QLatin1String(name)))
            connect(label, &ClickLabel::clicked, this, slot);
    }
}

bool StatisticsController::runOnHistory(const DrawStatistic& statistic) {
    BusyCursor busy;
    std::vector<tombolix::Ziehung> draws;
    if (!window_.readDraws(draws)) return false;
    const tombolix::DayNumber start = window_.control<DatePicker>(QStringLiteral("DateTimePicker2"))->day();
    const tombolix::DayNumber end = window_.control<DatePicker>(QStringLiteral("DateTimePicker1"))->day();
    chart_->showStatistic(statistic(draws, start, end));
    return true;
}

void StatisticsController::showChartPage() {
    auto* pages = window_.control<QTabWidget>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(window_.control<QWidget>(QStringLiteral("TabSheet3")));
}

void StatisticsController::SpeedButton2Click() {
    runOnHistory([this](const auto& draws, auto start, auto end) {
        return tombolix::frequency(draws, start, end, window_.messages());
    });
}

void StatisticsController::Button5Click() {
    if (runOnHistory([this](const auto& draws, auto start, auto end) {
            return tombolix::overdue(draws, start, end, window_.messages());
        }))
        showChartPage();
}

void StatisticsController::SpeedButton3Click() {
    runOnHistory([this](const auto& draws, auto start, auto end) {
        return tombolix::euroFrequency(draws, start, end, window_.eurozahlMax(), window_.messages());
    });
}

void StatisticsController::SuperseltenClick() {
    showChartPage();
    SpeedButton3Click();
}

void StatisticsController::Button8Click() {
    const bool shown = runOnHistory([this](const auto& draws, auto start, auto end) {
        return tombolix::euroOverdue(draws, start, end, window_.eurozahlMax(), window_.messages());
    });
    if (shown && !window_.rechnungLaeuft) showChartPage();
}

void StatisticsController::runs(int length) {
    if (runOnHistory([this, length](const auto& draws, auto start, auto end) {
            return tombolix::runs(draws, start, end, length, window_.aktuelleZiehung, window_.messages());
        }))
        showChartPage();
}

void StatisticsController::Button2Click() { runs(2); }
void StatisticsController::Button3Click() { runs(3); }
void StatisticsController::Button4Click() { runs(4); }

void StatisticsController::SpeedButton9Click() {
    runOnHistory([this](const auto& draws, auto start, auto end) {
        return tombolix::crossSums(draws, start, end, window_.messages());
    });
}

void StatisticsController::SpeedButton26Click() {
    showChartPage();
    SpeedButton2Click();
}

void StatisticsController::Label88Click() {
    showChartPage();
    SpeedButton9Click();
}

void StatisticsController::Label89Click() {
    showChartPage();
    Button2Click();
}

void StatisticsController::Label90Click() {
    showChartPage();
    Button4Click();
}

void StatisticsController::Label91Click() {
    showChartPage();
    Button3Click();
}

void StatisticsController::SuperAusClick() { Button8Click(); }

void StatisticsController::Button6Click() {
    {
        BusyCursor busy;
        chart_->showStatistic(tombolix::tipDistribution(window_.slate().texts(), window_.messages()));
    }
    showChartPage();
}
