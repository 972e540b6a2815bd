/*
 * Runs the whole wheel sequence: it checks the input, builds the wheel, assigns Euro pairs and
 * computes the outcomes. It also parses number lists and formats tip file lines. The numbers are
 * sorted only for the result, while buildWheel gets them as given.
 */
#include "core/wheel/wheel_play.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/wheel/wheel_input.h"

namespace tombolix::wheel {

WheelPlay playWheel(const WheelPlayRequest& request, const WheelHost& host) {
    checkWheelInput(request.wheel.numbers, request.wheel.guarantee);
    // The Euro numbers are checked before the build, which may take its whole budget.
    if (!request.euroNumbers.empty()) euroPairs(request.euroNumbers, 0);
    WheelPlay play;
    play.numbers = request.wheel.numbers;
    std::sort(play.numbers.begin(), play.numbers.end());
    play.guarantee = request.wheel.guarantee;
    play.built = buildWheel(request.wheel, host);
    if (!request.euroNumbers.empty()) play.euro = euroPairs(request.euroNumbers, play.built.tickets.size());
    play.outcomes = wheelOutcomes(play.built.tickets, play.numbers);
    return play;
}

std::vector<int> parseNumberList(std::string_view text) {
    std::vector<int> numbers;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        if (i == text.size()) break;
        int value = 0;
        std::size_t digits = 0;
        // At most three digits are read, so "1234" stops after 123 and then fails the separator
        // test below.
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 3; ++i, ++digits)
            value = value * 10 + (text[i] - '0');
        // A digit run must end at a separator or at the end of the text, so "3a" and "-3" both
        // throw.
        if (digits == 0 || (i < text.size() && !separator(text[i])))
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a list of numbers such as 3,7,12");
        numbers.push_back(value);
    }
    // Empty text, or text of separators only, ends here.
    if (numbers.empty()) throw std::invalid_argument("no numbers given");
    return numbers;
}

std::vector<std::string> wheelTipFileLines(const WheelPlay& play) {
    std::vector<std::string> lines;
    lines.reserve(play.built.tickets.size());
    for (std::size_t i = 0; i < play.built.tickets.size(); ++i) {
        std::string line;
        for (const int n : ticketNumbers(play.built.tickets[i])) line += (line.empty() ? "" : ",") + std::to_string(n);
        // A Euro pair is appended only while there is one for this ticket; without Euro numbers
        // each line holds just the five numbers.
        if (i < play.euro.size()) line += ',' + std::to_string(play.euro[i].first) + ',' + std::to_string(play.euro[i].second);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tombolix::wheel
