#pragma once
// The tip list of the list view: lines of any form, each converted once, evaluated against the current
// draw line by line. A million lines must evaluate in well under a second.
//
// The window keeps one ListTip per line beside the line's text: parseListTip when a line enters the list
// (loaded, appended, edited), evaluateList over the whole vector when the draw or the list changes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/draws/current_draw.h"
#include "core/eval/matching.h"
#include "core/slate/tip_file.h"

namespace tombolix {

// The seven fields of a list line: every run of three tabs (scanning from the left, not overlapping)
// counts as one tab, the first six tabs split the fields, the seventh field is the rest of the line.
// A line that runs out of tabs leaves the fields before the seventh empty and puts its rest in the seventh.
// "3\t12\t17\t40\t44\t\t\t5\t7" (made from a slate row) and "3\t12\t17\t40\t44\t5\t7" (from a tip file)
// give the same fields.
std::array<std::string, 7> splitListLine(std::string_view line);

// A list line as the evaluation needs it, converted once when the line enters the list.
struct ListTip {
    std::array<std::int32_t, 7> value{};  // the converted fields, 0 from the first that is no number on
    std::uint8_t converted = 0;           // how many fields converted before the first that is no number
    std::uint64_t mainSet = 0;            // bit n for main number n, when the five are distinct numbers 1 … 63
};
// The fields of splitListLine, each through toInt, without building the field texts.
ListTip parseListTip(std::string_view line);

// What Zettelcheck gives for the line's seven field texts.
Trefferbild listTipHits(const ListTip& tip, const AktuelleZiehung& draw);

struct ListEvaluation {
    std::vector<std::uint16_t> codes;  // the Bewertungscode of every line, in list order
    Klassenzaehler counts;             // one per line, empty lines included
    int bestCode = 0;                  // 0 for an empty list
    std::size_t winningLines = 0;      // lines whose result wins; the window plays its sound when > 0
    std::size_t tips = 0;              // lines with five different main numbers from 1 to 50
};
// Every line against the draw, exactly as Zettelcheck on its field texts would give it.
ListEvaluation evaluateList(const std::vector<ListTip>& tips, const AktuelleZiehung& draw);

// The result text shown beside a line: main hits, then "+2" when both Euro numbers hit, "+1" when one does.
std::string listResultText(int code);

// The line a slate row becomes in the list: m1\tm2\tm3\tm4\tm5\t\t\te1\te2.
std::string slateRowListLine(const std::array<std::string, 7>& row);
// The lines the slate adds to the list (at the end of a run started in the list view, or when copied):
// the rows whose first main-number field is not empty, in row order.
std::vector<std::string> slateListLines(const SlateFieldTexts& slate);

}  // namespace tombolix
