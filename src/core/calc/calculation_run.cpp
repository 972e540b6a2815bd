/*
 * Runs one calculation of tip rows. runCalculation sets the run's budget, saves the options that
 * row drawing may relax, and gets the draws and a cleared slate from the host. It then builds an
 * EngineContext over the run's state and hands it to calculateRows. Tips parsed by listTipsForRun
 * start the engine's tip store, so the overlap rule compares candidates with them too. closingText
 * turns the row phase's outcome into the closing message.
 */
#include "core/calc/calculation_run.h"

#include <stdexcept>

#include "core/base/convert.h"
#include "core/eval/list_evaluation.h"
#include "core/settings/message_table.h"

namespace tombolix {

namespace {

// The options a run may relax, put back when it ends, by whatever way.
class RelaxedOptionsRestore {
public:
    // Takes the forced pair box and three limits at construction; the destructor writes them back,
    // whether the run returns or throws.
    explicit RelaxedOptionsRestore(Berechnungsoptionen& options)
        : options_(options),
          forcedPair_(options.checked(Check::ForcedPair)),
          lastDraw_(options.position(Spin::LastDrawLimit)),
          drawBefore_(options.position(Spin::DrawBeforeLimit)),
          history_(options.position(Spin::HistoryHits)) {}
    ~RelaxedOptionsRestore() {
        options_.engineSetChecked(Check::ForcedPair, forcedPair_);
        options_.engineSetPosition(Spin::LastDrawLimit, lastDraw_);
        options_.engineSetPosition(Spin::DrawBeforeLimit, drawBefore_);
        options_.engineSetPosition(Spin::HistoryHits, history_);
    }
    // A copy would write the same values back a second time.
    RelaxedOptionsRestore(const RelaxedOptionsRestore&) = delete;
    RelaxedOptionsRestore& operator=(const RelaxedOptionsRestore&) = delete;

private:
    Berechnungsoptionen& options_;
    bool forcedPair_;
    int lastDraw_;
    int drawBefore_;
    int history_;
};

}  // namespace

std::vector<std::array<int, 5>> listTipsForRun(const std::vector<std::string>& lines) {
    std::vector<std::array<int, 5>> tips;
    tips.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::array<std::string, 7> fields = splitListLine(line);
        std::array<int, 5> main{};
        // All seven fields must be integers, or the line throws with a message naming the field.
        // Only the first five are kept as main numbers.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto value = toInt(fields[i]);
            if (!value) throw std::runtime_error(notAnIntegerMessage(fields[i]));
            if (i < 5) main[i] = *value;
        }
        tips.push_back(main);
    }
    return tips;
}

CalculationResult runCalculation(CalculationRun& run, CalculationHost& host) {
    CalculationResult result;
    result.maxLaeufe = runBudget(run.options);
    // Declared before calculateRows, so the relaxed options are put back after it, even when it
    // throws.
    const RelaxedOptionsRestore restore(run.options);

    const DrawCapture capture = host.captureDraws(run.history.draws());
    run.current = capture.current;
    // The window rules read options.endDate, so it is set from the capture before the context
    // exists.
    run.options.endDate = capture.endDate;
    const std::array<SlateRowInput, 12> slate = host.clearSlate();

    EngineContext context{.options = run.options,
                          .history = run.history,
                          .messages = run.messages,
                          .random = run.random,
                          .host = host,
                          .current = run.current};
    context.last = capture.last;
    context.maxLaeufe = result.maxLaeufe;
    // The tip store starts with the list tips, and listTips records how many of them come first.
    context.tippspeicher = run.listTips;
    context.listTips = run.listTips.size();
    result.rows = calculateRows(context, slate);
    result.laufzaehler = context.laufzaehler;
    return result;
}

std::string closingText(const RowPhaseResult& rows, const MessageTable& messages) {
    // A stopped run reports rows calculated against rows wanted; otherwise the message says
    // whether the budget ran out.
    if (rows.stopped)
        return fillIn(messages.text(Msg::CalculationStopped),
                      {std::to_string(rows.rowsCalculated), std::to_string(rows.rowsWanted)});
    return messages.text(rows.budgetExhausted ? Msg::BudgetExhausted : Msg::TipsCalculated);
}

}  // namespace tombolix
