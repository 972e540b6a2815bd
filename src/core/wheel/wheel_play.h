#pragma once
// A wheel as the user plays it: the tickets built for the chosen numbers and guarantee, each with its Euro
// pair, what they do on every draw, and the tip file lines they make. The
// window's wheel dialog and the command line's "wheel" both run this one sequence.
#include <string>
#include <string_view>
#include <vector>

#include "core/wheel/euro_pairs.h"
#include "core/wheel/wheel_builder.h"
#include "core/wheel/wheel_outcomes.h"

namespace tombolix::wheel {

struct WheelPlayRequest {
    WheelRequest wheel;
    std::vector<int> euroNumbers;  // none: tickets without Euro numbers; two: one fixed pair; more: cycled
};

struct WheelPlay {
    std::vector<int> numbers;      // the chosen main numbers, ascending
    Guarantee guarantee;
    WheelResult built;             // proven: buildWheel never returns a wheel it could not prove
    std::vector<EuroPair> euro;    // one per ticket, or none
    WheelOutcomes outcomes;
};

// Checks everything before it builds (std::invalid_argument with an English sentence), builds, and
// computes the outcomes of the tickets it returns.
WheelPlay playWheel(const WheelPlayRequest& request, const WheelHost& host = {});

// "3,7, 12 ,40": whole numbers separated by commas or blanks; anything else throws std::invalid_argument
// naming the text. The ranges are checked by playWheel.
std::vector<int> parseNumberList(std::string_view text);

// The tickets as the lines of a tip file: the five numbers ascending, then the Euro pair, separated by
// commas ("3,12,17,40,44,5,7"; "3,12,17,40,44" without Euro numbers). The window takes them onto the slate
// or into the tip list as it takes a tip file.
std::vector<std::string> wheelTipFileLines(const WheelPlay& play);

}  // namespace tombolix::wheel
