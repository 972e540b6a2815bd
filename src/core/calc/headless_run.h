#pragma once
// A whole calculation run without a window: the same steps the calculate button runs, from the draws
// at the end date to the evaluated slate and the closing text.
#include <array>
#include <string>
#include <vector>

#include "core/calc/engine.h"
#include "core/eval/matching.h"
#include "core/slate/tip_file.h"

namespace tombolix {

struct HeadlessRunInput {
    SlateFieldTexts slate;            // the field texts before the run
    std::array<bool, 12> locked{};    // row locks
    DayNumber pickerDate = 0;         // DateTimePicker1: the end date asked for
    std::vector<std::array<int, 5>> listTips;  // main numbers of the tip list when the run starts there
};

struct HeadlessRunResult {
    SlateFieldTexts slate;            // the field texts after the run and its evaluation
    std::array<std::array<int, 7>, 12> rows{};  // the same as numbers, 0 for an empty field
    int laufzaehler = 0;
    std::string closing;
    std::vector<int> pool;
    std::vector<std::string> statuses;  // progress, threshold and start texts, in order
    int bestCode = 0;
    Klassenzaehler klassenzaehler;
    AktuelleZiehung current;          // the current draw after the run
};

// Runs one calculation. The number-choice dialog is not shown (the pool stays as built).
// Throws DrawFileError when the draws cannot be read, std::runtime_error for a locked row that does not
// hold whole numbers. The four options the run relaxes are back to their values afterwards.
HeadlessRunResult runHeadless(Berechnungsoptionen& options, HistorySource& history, const MessageTable& messages,
                              Zufall& random, const HeadlessRunInput& input, EngineHost* host = nullptr);

}  // namespace tombolix
