#include "calc/calculation_run.h"

namespace tombolix {

namespace {

// The options a run may relax, put back when it ends, by whatever way.
class RelaxedOptionsRestore {
public:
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

CalculationResult runCalculation(CalculationRun& run, CalculationHost& host) {
    CalculationResult result;
    result.maxLaeufe = runBudget(run.options);
    const RelaxedOptionsRestore restore(run.options);

    const DrawCapture capture = host.captureDraws(run.history.draws());
    run.current = capture.current;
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
    context.tippspeicher = run.listTips;
    context.listTips = run.listTips.size();
    result.rows = calculateRows(context, slate);
    result.laufzaehler = context.laufzaehler;
    return result;
}

}  // namespace tombolix
