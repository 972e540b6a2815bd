#pragma once
// Evaluation of the whole tip slate against the current draw; the screen applies the result.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/draws/current_draw.h"
#include "core/eval/matching.h"

namespace tombolix {

using SlateTexts = std::array<std::array<std::string, 7>, 12>;  // per row: five main texts, Euro 1, Euro 2

struct RowEvaluation {
    bool complete = false;               // all five main texts converted
    std::array<std::string, 7> fields;   // texts to show: main numbers sorted ascending (only when complete); Euro texts unchanged
    std::array<bool, 7> lime{};          // hit marks; all false for an incomplete row
    std::string hitsText;                // "" for an incomplete row, else e.g. "2 + S2", "3 + S1 + S2", "0"
    bool red = false;                    // winning row
    std::optional<std::string> crossSum; // set only for a complete row (an incomplete row keeps what it showed)
    int code = 0;                        // Bewertungscode; 0 for an incomplete row
};

struct SlateEvaluation {
    bool ran = false;                    // false: evaluation inactive, leave the screen as it is
    std::array<RowEvaluation, 12> rows;
    Klassenzaehler counts;               // one per complete row; all zero when nothing ran
    int bestCode = 0;                    // largest code of the complete rows, 0 when none
    int winningRows = 0;                 // the sound is played once per winning row
    int completeRows = 0;                // the tips evaluated
};

// With active == false nothing is evaluated (ran false, counts all zero, bestCode 0).
SlateEvaluation Komplettcheck(const SlateTexts& slate, const AktuelleZiehung& draw, bool active);

// The slate's texts as an evaluation leaves them on the screen: each complete row with its main numbers
// in ascending order, every other text as it was.
SlateTexts withEvaluatedFields(SlateTexts slate, const SlateEvaluation& evaluation);

// A tip file put onto the slate as the window does it: each line into its row with the field normalisation
// (slateFromTipLines, Euro numbers 1 … euroMax), then the evaluation that ends every load, which sorts
// each complete row. Every command that takes a tip file as the slate reads it this way.
// Throws std::runtime_error when the file cannot be read.
SlateTexts loadTipFileOntoSlate(const std::filesystem::path& file, int euroMax);

}  // namespace tombolix
