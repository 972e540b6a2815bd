/*
 * Runs the three walks through the draw history from the window and puts their results back into
 * it. Each slot gathers its input from the window's controls and an input box, hands it to a core
 * function together with a WindowHost or a progress callback, and then writes the outcome into the
 * current draw, the slate rows and the status panel. The tip search and the database analysis end
 * before they start when the stop value cannot be parsed or the draw file cannot be read. The two
 * back-tests first ask through askToStart and open their report through openReport.
 */
#include "ui/eval/analysis_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

#include "core/settings/message_table.h"
#include "ui/base/file_path.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/stats/chance_text.h"
#include "core/base/random.h"
#include "core/calc/history_source.h"
#include "ui/calc/options_binding.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/draw_history.h"
#include "core/eval/analysis_report.h"
#include "core/eval/database_analysis.h"
#include "core/eval/parameter_analysis.h"
#include "core/eval/tip_search.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui/dialogs/report_view.h"
#include "ui/widgets/busy_cursor.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/progress_panel.h"

// The window as a walk through the history sees it: questions through the seam, progress with a stop button.
class AnalysisController::WindowHost : public tombolix::AnalysisHost {
public:
    // Holds a reference to the controller, so the host must not outlive the call it is made for;
    // each slot builds one on the stack.
    explicit WindowHost(AnalysisController& c) : c_(c) {}
    bool confirm(const std::string& text, const std::string& caption) override {
        return c_.parts_.seam.question(c_.window_, QString::fromStdString(caption), QString::fromStdString(text));
    }
    // The panel's step and the host's progress answer in opposite sense, hence the negation; the
    // indices are widened to qint64 for the panel.
    bool progress(std::size_t index, std::size_t total) override {
        return !c_.w_.progress->step(static_cast<qint64>(index), static_cast<qint64>(total));
    }

private:
    AnalysisController& c_;
};

AnalysisController::AnalysisController(const AnalysisWidgets& widgets, const AnalysisParts& parts,
                                       const QString& programFolder, QWidget* window)
    : QObject(window), w_(widgets), parts_(parts), folder_(programFolder), window_(window) {
    connect(w_.searchTips, &QToolButton::clicked, this, &AnalysisController::searchTips);
    connect(w_.parameterAnalysis, &QPushButton::clicked, this, &AnalysisController::analyseParameters);
    connect(w_.databaseAnalysis, &QPushButton::clicked, this, &AnalysisController::analyseDatabase);
}

QString AnalysisController::text(tombolix::Msg message) const {
    return QString::fromStdString(parts_.messages.text(message));
}

void AnalysisController::showError(const QString& text) {
    parts_.seam.message(window_, window_->windowTitle(), text, MessageKind::Error);
}

// The viewer opens only after a successful write; a failing write shows its exception text and no
// report is opened.
void AnalysisController::openReport(const std::vector<std::string>& lines, const QString& note) {
    try {
        tombolix::writeAnalysisReport(toPath(folder_), lines);  // "Test.txt", replaced as a whole
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        return;
    }
    showReport(window_, parts_.seam, folder_ + QLatin1String(tombolix::kAnalysisReportFile), note);
}

// Reading the controls first makes the Euro-numbers check, and with it the proposed stop value,
// follow what the window shows now rather than the last stored options.
void AnalysisController::searchTips() {
    parts_.options.readControls();
    const bool combined = parts_.options.options().checked(tombolix::Check::EuroNumbersCount);
    const int proposal = tombolix::tipSearchProposal(combined);
    const QString answer = parts_.seam.inputBox(window_, text(tombolix::Msg::SearchStopCaption), text(tombolix::Msg::SearchStopPrompt),
                                                QString::number(proposal));
    tombolix::TipSearchInput input;
    try {
        // An answer that cannot be turned into a stop value throws; its message is shown, and
        // neither the draw file nor the slate is touched.
        input.stopValue = tombolix::stopValueFromAnswer(answer.toStdString(), proposal);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        return;
    }
    std::vector<tombolix::Ziehung> draws;
    // An unreadable draw file ends the search before the progress panel begins, so the panel is
    // never left started.
    if (!parts_.draws.read(draws)) return;
    input.rows = parts_.slate.texts();
    // The walk covers the draws from the chart's start date up to the date chooser's day.
    input.start = w_.chartStart->day();
    input.end = parts_.currentDraw.picker()->day();
    input.combined = combined;
    // The user sees the draw and the rows the question is about.
    input.beforeQuestion = [this](const tombolix::AktuelleZiehung& draw, const std::array<tombolix::RowHitsText, 12>& rows) {
        parts_.currentDraw.present(draw);
        for (int r = 1; r <= 12; ++r) {
            const tombolix::RowHitsText& row = rows[static_cast<std::size_t>(r - 1)];
            parts_.slate.setHitsText(r, QString::fromStdString(row.text), row.red);
        }
    };

    WindowHost host(*this);
    // The panel's total is the whole history, even though the walk only covers the range between
    // start and end.
    w_.progress->begin(static_cast<qint64>(draws.size()));
    const tombolix::TipSearchResult result = tombolix::runTipSearch(input, draws, parts_.messages, host);
    w_.progress->end();
    if (!result.lastDraw) return;  // no draw in the range: nothing changes
    parts_.currentDraw.present(*result.lastDraw);
    // The final texts overwrite whatever beforeQuestion last put into the rows, in the same
    // 1-to-12 order.
    for (int r = 1; r <= 12; ++r) {
        const tombolix::RowHitsText& row = result.rows[static_cast<std::size_t>(r - 1)];
        parts_.slate.setHitsText(r, QString::fromStdString(row.text), row.red);
    }
    // Where the user looks after the search: what random tips would have found on the same draws.
    if (w_.statusPanel)
        w_.statusPanel->setText(QString::fromStdString(
            tombolix::chance::searchChanceText(parts_.messages, tombolix::tipSearchChance(input, result, draws))));
}

// The question and its warning (the current tips are cleared) both in the box's body, where they are read
// whole; a window manager shortens a long title.
bool AnalysisController::askToStart(tombolix::Msg ask, tombolix::Msg askEnd, tombolix::Msg warning) {
    // The question is built as ask, space, the chooser's date, space, askEnd. With the warning
    // after a blank line, the body reads, for example, "<ask> 01.02.2020 <askEnd>", an empty line,
    // and then "<warning>".
    const QString date = QString::fromStdString(tombolix::formatDate(parts_.currentDraw.picker()->day()));
    const QString question = text(ask) + QLatin1Char(' ') + date + QLatin1Char(' ') + text(askEnd);
    return parts_.seam.question(window_, window_->windowTitle(), question + QStringLiteral("\n\n") + text(warning));
}

// The sequence is question, current draw, tip overview page, and then stop value. A refusal at the
// first question leaves the window unchanged, while a bad stop value comes after the page has
// already switched.
void AnalysisController::analyseDatabase() {
    if (!askToStart(tombolix::Msg::DatabaseAnalysisAsk, tombolix::Msg::DatabaseAnalysisAskEnd,
                    tombolix::Msg::DatabaseAnalysisCaption))
        return;
    // The current draw follows the chooser before its date is read as firstTip below, so the
    // status text names the draw the analysis starts from.
    parts_.currentDraw.selectByDate();
    w_.pages->setCurrentWidget(w_.tipOverview);
    const QString answer = parts_.seam.inputBox(window_, text(tombolix::Msg::DatabaseStopTitle), text(tombolix::Msg::DatabaseStopPrompt), QString::number(tombolix::kDatabaseStopProposal));
    tombolix::DatabaseAnalysisInput input;
    try {
        // The stop value is parsed before the draw file is read; on a bad answer the error is
        // shown and the analysis never begins.
        input.stopValue = tombolix::stopValueFromAnswer(answer.toStdString(), tombolix::kDatabaseStopProposal);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        return;
    }
    std::vector<tombolix::Ziehung> draws;
    if (!parts_.draws.read(draws)) return;
    input.chosenDate = parts_.currentDraw.picker()->day();
    const tombolix::DayNumber firstTip = parts_.currentDraw.draw().date;  // the draw just selected
    input.chartStart = w_.chartStart->day();

    tombolix::DatabaseAnalysisResult result;
    {
        BusyCursor busy;  // restored however the analysis ends
        WindowHost host(*this);
        // The progress total is the number of draws read; the host's progress calls advance it and
        // report the stop button.
        w_.progress->begin(static_cast<qint64>(draws.size()));
        result = tombolix::runDatabaseAnalysis(input, draws, parts_.messages, host);
        w_.progress->end();
    }
    // Row 1 holds the last draw taken as a tip; the other unlocked rows are empty. A tip list shown in the
    // list view is no row and stays.
    if (result.lastTip) {
        // Only the unlocked rows are cleared, but row 1 is written whatever its lock: fields 0 to
        // 4 take the five main numbers and fields 5 and 6 the two Euro numbers.
        parts_.slate.clearUnlockedRows();
        const tombolix::AktuelleZiehung& tip = *result.lastTip;
        for (int i = 0; i < 5; ++i) parts_.slate.field(1, i)->setText(QString::number(tip.main(i)));
        for (int i = 0; i < 2; ++i) parts_.slate.field(1, 5 + i)->setText(QString::number(tip.euro(i)));
        // The status panel may be absent; when it exists, it names the first draw taken as a tip
        // and the last one.
        if (w_.statusPanel)
            w_.statusPanel->setText(messageText(tombolix::Msg::DatabaseAnalysisTested,
                                                QString::fromStdString(tombolix::formatDate(firstTip)),
                                                QString::fromStdString(tombolix::formatDate(tip.date))));
    }
    if (result.current) {
        // The draw is both shown and set in the chooser, so a later selectByDate finds the same
        // draw.
        parts_.currentDraw.presentAndPick(*result.current);
        // The list's results stand beside the draw shown, never beside the one before the analysis.
        if (parts_.listView.isShown()) parts_.listView.evaluate();
    }
    if (result.completed) {
        // Beside the counts, what random draws would have shared with the draw after them.
        const std::vector<long long> next(result.next.begin(), result.next.begin() + 6);
        openReport(result.report, QString::fromStdString(tombolix::chance::followingDrawChanceText(
                                      parts_.messages, tombolix::chance::hitsChance(next))));
    }
}

void AnalysisController::analyseParameters() {
    if (!askToStart(tombolix::Msg::SettingsAnalysisAsk, tombolix::Msg::SettingsAnalysisAskEnd,
                    tombolix::Msg::SettingsAnalysisCaption))
        return;
    // The current draw follows the chooser before the slate, the lock states and the chooser's day
    // are copied into the input.
    parts_.currentDraw.selectByDate();
    const QString seed = parts_.seam.inputBox(window_, text(tombolix::Msg::LuckyNumberCaption), text(tombolix::Msg::LuckyNumberPrompt),
                                                  QString::number(tombolix::luckyNumberProposal(tombolix::zufall().seed())));

    parts_.options.readControls();
    // The draw file may have changed since the last look.
    tombolix::CachedHistory& history = parts_.draws.engineHistory();
    history.recheck();
    tombolix::ParameterAnalysisInput input;
    input.seedText = seed.toStdString();
    input.pickerDate = parts_.currentDraw.picker()->day();
    input.slate = parts_.slate.texts();
    // The lock states are copied 0-based from the slate's rows 1 to 12.
    for (int r = 1; r <= 12; ++r) input.locked[static_cast<std::size_t>(r - 1)] = parts_.slate.isLocked(r);
    input.listView = parts_.listView.isShown();
    if (input.listView) input.list = parts_.listView.lines();
    // Uses one job per thread Qt reports as ideal, and at least one whatever count it reports.
    input.jobs = std::max(1, QThread::idealThreadCount());
    // Same sense as WindowHost::progress: a true from the panel's step becomes false for the
    // analysis.
    input.progress = [this](int step, int total) { return !w_.progress->step(step, total); };
    w_.statusPanel->setText(QString::fromStdString(tombolix::luckyNumberStatus(parts_.messages, input.seedText)));

    tombolix::ParameterAnalysisResult result;
    {
        BusyCursor busy;
        // The panel begins with a total of one; each step the analysis reports carries its own
        // total.
        w_.progress->begin(1);
        result = tombolix::analyseParameters(parts_.options.options(), history, parts_.messages, tombolix::zufall(), input);
        w_.progress->end();
    }
    if (result.outcome == tombolix::ParameterAnalysisResult::Outcome::Failed) {
        showError(QString::fromStdString(result.failure));
        return;
    }
    // A stopped run returns here, so nothing from the result reaches the window and no report is
    // written.
    if (result.outcome == tombolix::ParameterAnalysisResult::Outcome::Stopped) return;
    // The window as the last step left it: its rows and list, the date chooser a week on, that draw current
    // and evaluated.
    if (result.listView) parts_.listView.tips().setLines(std::move(result.list));
    else if (input.listView) parts_.listView.setShown(false);
    // All twelve rows, locked or not, get all seven fields from result.slate.
    for (int r = 1; r <= 12; ++r)
        for (int i = 0; i < 7; ++i)
            parts_.slate.field(r, i)->setText(
                QString::fromStdString(result.slate[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(i)]));
    // Setting the day alone would leave the old draw current; selectByDate makes the draw at the
    // new day current.
    parts_.currentDraw.picker()->setDay(result.pickerDate);
    parts_.currentDraw.selectByDate();
    // Beside the counts, what random tips would have won on the same draws.
    const tombolix::chance::RunChance figures = tombolix::parameterAnalysisChance(result, history.draws());
    openReport(result.report, QString::fromStdString(tombolix::chance::winningChanceText(parts_.messages, figures)));
}
