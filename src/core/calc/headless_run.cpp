#include "core/calc/headless_run.h"

#include "core/base/convert.h"
#include "core/calc/calculation_run.h"
#include "core/eval/slate_evaluation.h"
#include "core/slate/slate_rules.h"

namespace tombolix {

namespace {

// The run without a window: the draws are selected in the list, the slate is the input's, and the status
// texts of the pool and the run are kept (candidate texts are too many to keep).
class HeadlessHost : public CalculationHost {
public:
    HeadlessHost(const HeadlessRunInput& input, EngineHost* inner) : input_(input), inner_(inner) {}
    std::vector<std::string> statuses;

    DrawCapture captureDraws(const std::vector<Ziehung>& draws) override {
        return captureLastDraws(draws, input_.pickerDate, AktuelleZiehung{});
    }
    std::array<SlateRowInput, 12> clearSlate() override {
        std::array<SlateRowInput, 12> slate;
        for (std::size_t r = 0; r < 12; ++r) {
            slate[r].locked = input_.locked[r];
            if (input_.locked[r]) slate[r].texts = input_.slate[r];
        }
        return slate;
    }
    void status(const std::string& text) override {
        statuses.push_back(text);
        if (inner_) inner_->status(text);
    }
    void candidate(int row, const Kandidat& candidate) override {
        if (inner_) inner_->candidate(row, candidate);
    }
    // Without an inner host nothing can stop the run or show a candidate.
    int candidatesPerLook() const override { return inner_ ? inner_->candidatesPerLook() : 1 << 20; }
    void processEvents() override {
        if (inner_) inner_->processEvents();
    }
    bool stopped() override { return inner_ && inner_->stopped(); }

private:
    const HeadlessRunInput& input_;
    EngineHost* inner_;
};

}  // namespace

HeadlessRunResult runHeadless(Berechnungsoptionen& options, HistorySource& history, const MessageTable& messages,
                              Zufall& random, const HeadlessRunInput& input, EngineHost* host) {
    HeadlessRunResult result;
    HeadlessHost headless(input, host);
    CalculationRun run{.options = options, .history = history, .messages = messages, .random = random,
                       .current = result.current, .listTips = input.listTips};
    CalculationResult calculated = runCalculation(run, headless);

    // The values as the fields show them, then the evaluation that sorts and marks the rows.
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t i = 0; i < 7; ++i)
            result.slate[r][i] =
                normaliseField(std::to_string(calculated.rows.rows[r][i]), i < 5 ? 50 : options.eurozahlMax);
    const SlateEvaluation evaluation = Komplettcheck(result.slate, result.current, true);
    for (std::size_t r = 0; r < 12; ++r)
        if (evaluation.rows[r].complete) result.slate[r] = evaluation.rows[r].fields;
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t i = 0; i < 7; ++i) result.rows[r][i] = toInt(result.slate[r][i]).value_or(0);

    result.laufzaehler = calculated.laufzaehler;
    result.closing = closingText(calculated.rows, messages);
    result.pool = std::move(calculated.rows.pool);
    result.statuses = std::move(headless.statuses);
    result.bestCode = evaluation.bestCode;
    result.klassenzaehler = evaluation.counts;
    return result;
}

}  // namespace tombolix
