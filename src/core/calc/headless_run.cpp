#include "calc/headless_run.h"

#include "app/convert.h"
#include "eval/slate_evaluation.h"
#include "slate/slate_rules.h"

namespace tombolix {

namespace {

// Keeps the status texts of the pool and the run; candidate texts are too many to keep.
class RecordingHost : public EngineHost {
public:
    explicit RecordingHost(EngineHost* inner) : inner_(inner) {}
    std::vector<std::string> statuses;

    void status(const std::string& text) override {
        statuses.push_back(text);
        if (inner_) inner_->status(text);
    }
    void candidate(int row, const Kandidat& candidate) override {
        if (inner_) inner_->candidate(row, candidate);
    }
    void processEvents() override {
        if (inner_) inner_->processEvents();
    }
    bool stopped() override { return inner_ && inner_->stopped(); }

private:
    EngineHost* inner_;
};

}  // namespace

HeadlessRunResult runHeadless(Berechnungsoptionen& options, HistorySource& history, const MessageTable& messages,
                              Zufall& random, const HeadlessRunInput& input, EngineHost* host) {
    HeadlessRunResult result;
    RecordingHost recorder(host);
    const bool saved8 = options.checked(8);
    const int saved4 = options.position(4), saved5 = options.position(5), saved6 = options.position(6);

    // The draw at the end date and the two before it; the end date becomes that draw's date.
    const DrawCapture capture = captureLastDraws(history.draws(), input.pickerDate, AktuelleZiehung{});
    result.current = capture.current;
    options.endDate = capture.endDate;

    // Delete-all: the unlocked rows start empty.
    std::array<SlateRowInput, 12> slate;
    for (std::size_t r = 0; r < 12; ++r) {
        slate[r].locked = input.locked[r];
        if (input.locked[r]) slate[r].texts = input.slate[r];
    }

    EngineContext context{.options = options,
                          .history = history,
                          .messages = messages,
                          .random = random,
                          .host = recorder,
                          .current = result.current};
    context.last = capture.last;
    context.maxLaeufe = options.position(7) * 1000;

    RowPhaseResult rows;
    try {
        rows = calculateRows(context, slate);
    } catch (...) {
        options.setChecked(8, saved8);
        options.setPosition(4, saved4);
        options.setPosition(5, saved5);
        options.setPosition(6, saved6);
        throw;
    }

    // The values as the fields show them, then the evaluation that sorts and marks the rows.
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t i = 0; i < 7; ++i)
            result.slate[r][i] = normaliseField(std::to_string(rows.rows[r][i]), i < 5 ? 50 : options.eurozahlMax);
    const SlateEvaluation evaluation = Komplettcheck(result.slate, result.current, true);
    for (std::size_t r = 0; r < 12; ++r)
        if (evaluation.rows[r].complete) result.slate[r] = evaluation.rows[r].fields;
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t i = 0; i < 7; ++i) result.rows[r][i] = toInt(result.slate[r][i]).value_or(0);

    result.laufzaehler = context.laufzaehler;
    result.closing = messages.text(rows.budgetExhausted ? 29 : 30);
    result.pool = std::move(rows.pool);
    result.statuses = std::move(recorder.statuses);
    result.bestCode = evaluation.bestCode;
    result.klassenzaehler = evaluation.counts;

    options.engineSetChecked(8, saved8);
    options.engineSetPosition(4, saved4);
    options.engineSetPosition(5, saved5);
    options.engineSetPosition(6, saved6);
    return result;
}

}  // namespace tombolix
