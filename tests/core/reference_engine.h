#pragma once
// A second, deliberately plain implementation of a whole calculation run, used only by the tests to check
// the engine against. It re-reads the draw list for every rule, recomputes every statistic when it is
// needed and matches rows field by field; nothing is cached and nothing is shared with the engine
// beyond the statistics, the draw selection, the random generator and the slate evaluation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/options.h"
#include "core/draws/current_draw.h"
#include "core/draws/ziehung.h"
#include "core/eval/matching.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix::reference {

// The controls as plain values; the reference keeps its own copy and changes it as a run does.
struct Controls {
    std::array<bool, 32> checked{};      // CheckBox1 … CheckBox31 at index 1 … 31
    std::array<int, 21> position{};      // UpDown1 … UpDown20 at index 1 … 20
    std::array<int, 21> minimum{};
    std::array<int, 21> maximum{};
    std::array<int, 3> radio{};          // RadioGroup1, RadioGroup2 at index 1, 2
    DayNumber startDate = 0;             // DateTimePicker2
    DayNumber endDate = 0;               // DateTimePicker1
    int eurozahlMax = 10;

    static Controls from(const Berechnungsoptionen& options);
    // A position set by the run itself goes through the spin button's range.
    void setByRun(int upDown, int value);
};

struct Input {
    std::array<std::array<std::string, 7>, 12> slate;  // field texts before the run
    std::array<bool, 12> locked{};
    DayNumber pickerDate = 0;
};

struct Result {
    SlateTexts slate;                               // after the run and the final evaluation
    std::array<std::array<int, 7>, 12> rows{};      // the slate as numbers, 0 for an empty field
    int laufzaehler = 0;
    int maxLaeufe = 0;
    std::string closing;
    std::vector<int> pool;
    std::vector<std::string> statuses;
    int bestCode = 0;
    Klassenzaehler klassenzaehler;
    AktuelleZiehung current;
    AktuelleZiehung letzte, vorletzte, vorvorletzte;
    DayNumber endDate = 0;
    Controls controls;                              // after the run (the four relaxed options restored)
    // What the run changed during the row phase, in order ("CheckBox8", "UpDown6", …), for diagnosis.
    std::vector<std::string> changes;
};

// Throws std::runtime_error when a locked row holds a field that is not a whole number.
Result run(const Berechnungsoptionen& options, const std::vector<Ziehung>& draws, const MessageTable& messages,
           Zufall& random, const Input& input);

// num / den rounded to the nearest integer, halves to the even one (den > 0).
std::int64_t roundEven(std::int64_t numerator, std::int64_t denominator);

}  // namespace tombolix::reference
