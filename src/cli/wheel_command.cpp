/*
 * Turns the wheel command's text options into a WheelPlayRequest, lets playWheel build the wheel,
 * and prints the tickets either as tip-file lines with blanks or as one JSON object. The seed and
 * the time budget are parsed here, each with its own default and range check. The numbers, the
 * guarantee and the Euro numbers are parsed by the wheel module. Option errors throw before
 * anything is written to out.
 */
#include "cli/wheel_command.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "cli/json_output.h"
#include "core/base/convert.h"
#include "core/wheel/wheel_play.h"

namespace tombolix::cli {

namespace {

std::uint64_t seedOption(const std::optional<std::string>& text) {
    // No --seed gives seed 1. "0" is accepted, while "-3" and "x" are rejected.
    if (!text) return 1;
    const auto value = toInt(*text);
    if (!value || *value < 0) throw std::invalid_argument("--seed needs a whole number 0 or more, not \"" + *text + "\"");
    return static_cast<std::uint64_t>(*value);
}

double secondsOption(const std::optional<std::string>& text) {
    if (!text) return 5;
    std::size_t used = 0;
    double value = -1;
    try {
        // stod must use the whole text: "2.5" passes, but "2.5s" stops with used at 3 of 4 and is
        // rejected. "nan", "inf", negatives and anything above 3600 fail the range checks.
        value = std::stod(*text, &used);
    } catch (const std::exception&) {
        // A text stod cannot parse leaves used at 0, which cannot match a non-empty text's size.
        used = 0;
    }
    if (used != text->size() || !std::isfinite(value) || value < 0 || value > 3600)
        throw std::invalid_argument("--seconds needs a number of seconds from 0 to 3600, not \"" + *text + "\"");
    return value;
}

void printJson(const wheel::WheelPlay& play, std::ostream& out) {
    out << "{\"numbers\":";
    jsonList(out, play.numbers, [&](int n) { out << n; });
    out << ",\"guarantee\":" << jsonString(wheel::guaranteeText(play.guarantee)) << ",\"tickets\":";
    // Each ticket is written as the list of its numbers from ticketNumbers.
    jsonList(out, play.built.tickets, [&](wheel::Ticket t) { jsonList(out, wheel::ticketNumbers(t), [&](int n) { out << n; }); });
    // The "euro" key appears only when Euro pairs were built.
    if (!play.euro.empty()) {
        out << ",\"euro\":";
        jsonList(out, play.euro, [&](const wheel::EuroPair& p) { out << '[' << p.first << ',' << p.second << ']'; });
    }
    out << ",\"proven\":" << (play.built.proven ? "true" : "false") << ",\"lower_bound\":" << play.built.lowerBound
        << ",\"outcomes\":";
    // One entry per count of drawn main numbers among the chosen ones.
    std::vector<int> drawn{0, 1, 2, 3, 4, 5};
    jsonList(out, drawn, [&](int j) {
        const auto row = static_cast<std::size_t>(j);
        // Rows are indexed 0 to 5 by the count of drawn numbers among the chosen ones, so
        // guaranteed, subsets and draws must each hold six rows.
        out << "{\"drawn\":" << j << ",\"guaranteed\":" << play.outcomes.guaranteed[row] << ",\"subsets\":";
        jsonList(out, play.outcomes.subsets[row], [&](std::int64_t n) { out << n; });
        out << ",\"draws\":";
        jsonList(out, play.outcomes.draws[row], [&](std::int64_t n) { out << n; });
        out << '}';
    });
    out << "}\n";
}

}  // namespace

int buildWheelCommand(const WheelCommandRequest& request, std::ostream& out) {
    if (!request.numbers) throw std::invalid_argument("wheel needs --numbers LIST, e.g. --numbers 3,7,12,19,23,31,40");
    if (!request.guarantee) throw std::invalid_argument("wheel needs --guarantee TifM, e.g. --guarantee 3if4");
    wheel::WheelPlayRequest play;
    play.wheel.numbers = wheel::parseNumberList(*request.numbers);
    play.wheel.guarantee = wheel::parseGuarantee(*request.guarantee);
    play.wheel.seed = seedOption(request.seed);
    play.wheel.seconds = secondsOption(request.seconds);
    if (request.euro) play.euroNumbers = wheel::parseNumberList(*request.euro);
    const wheel::WheelPlay result = wheel::playWheel(play);
    if (request.json) {
        printJson(result, out);
        return 0;
    }
    // The lines a tip file would hold, with blanks for the commas.
    for (std::string line : wheel::wheelTipFileLines(result)) {
        // "3,7,12,19,23" becomes "3 7 12 19 23".
        std::replace(line.begin(), line.end(), ',', ' ');
        out << line << '\n';
    }
    return 0;
}

}  // namespace tombolix::cli
