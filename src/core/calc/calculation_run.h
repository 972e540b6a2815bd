#pragma once
// The run of the calculate button, once for every front: the window, the command line and the runs
// that repeat it (list view, back-tests) are hosts over this one sequence.
#include <array>
#include <string>
#include <vector>

#include "core/calc/engine.h"

namespace tombolix {

// Budget runs of one calculation: the position of UpDown7 counts thousands.
inline constexpr int kBudgetRunsPerStep = 1000;
inline int runBudget(int upDown7Position) { return upDown7Position * kBudgetRunsPerStep; }
inline int runBudget(const Berechnungsoptionen& options) { return runBudget(options.position(Spin::Budget)); }

// What a front does in the steps that touch its own state; the engine's calls come from EngineHost.
class CalculationHost : public EngineHost {
public:
    // Selects the draw at the end date, steps back twice and selects the end date again, as the user
    // would (the window shows each step); returns the three draws and the date the picker shows after.
    virtual DrawCapture captureDraws(const std::vector<Ziehung>& draws) = 0;
    // Delete-all without a question: empties the unlocked rows and returns every row's lock and texts.
    virtual std::array<SlateRowInput, 12> clearSlate() = 0;
};

struct CalculationRun {
    Berechnungsoptionen& options;
    HistorySource& history;
    const MessageTable& messages;
    Zufall& random;
    AktuelleZiehung& current;                     // the current draw, selected anew by the run
    std::vector<std::array<int, 5>> listTips;     // main numbers of the tip list when it starts from there
};

struct CalculationResult {
    RowPhaseResult rows;
    int laufzaehler = 0;
    int maxLaeufe = 0;
};

// The main numbers of the tip list's lines, for a run that starts in the list view. Every line must hold
// seven whole numbers (split as the list evaluation splits); throws std::runtime_error naming the first
// text that is none.
std::vector<std::array<int, 5>> listTipsForRun(const std::vector<std::string>& lines);

// Captures the last three draws, clears the slate, builds the pool and decides the rows. CheckBox8 and
// UpDown4 … UpDown6, which the run may relax, are back to their values afterwards however it ends.
// Throws what the engine throws (DrawFileError, std::runtime_error for a locked row that is no number).
CalculationResult runCalculation(CalculationRun& run, CalculationHost& host);

// What the status bar says at a run's end: stopped (with how many of the wanted rows got a tip), the budget
// exhausted, or every row calculated.
std::string closingText(const RowPhaseResult& rows, const MessageTable& messages);

}  // namespace tombolix
