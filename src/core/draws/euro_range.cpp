/*
 * Derives Euro number ranges and draw weekdays from a day number, using two fixed era starts.
 * drawEuroMaxOn and euroEraText classify a draw's own day, and euroOutsideEraMessage combines
 * them. eurozahlMaxOn and eurozahlMaxFor give the range the program offers, which reaches 12 only
 * once the history shows it. isDrawDay, nextDrawDay and followingDrawDate step from one draw day
 * to the next.
 */
#include "core/draws/euro_range.h"

#include <algorithm>
#include <cmath>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

constexpr int kTuesday = 2;
constexpr int kFriday = 5;

}  // namespace

DayNumber tenEuroNumbersFrom() { return dayNumber(2014, 10, 10); }
DayNumber twelveEuroNumbersFrom() { return dayNumber(2022, 3, 25); }

int eurozahlMaxOn(DayNumber today) { return today < tenEuroNumbersFrom() - 6 ? 8 : 10; }

int eurozahlMaxFor(DayNumber today, const std::vector<Ziehung>& draws) {
    return holdsTwelveNumberEra(draws) ? 12 : eurozahlMaxOn(today);
}

bool holdsTwelveNumberEra(const std::vector<Ziehung>& draws) {
    const DayNumber from = twelveEuroNumbersFrom();
    return std::any_of(draws.begin(), draws.end(),
                       [from](const Ziehung& z) { return z.date >= from && (z.euro(0) > 10 || z.euro(1) > 10); });
}

int drawEuroMaxOn(DayNumber day) {
    if (day < tenEuroNumbersFrom()) return 8;
    return day < twelveEuroNumbersFrom() ? 10 : 12;
}

std::string euroEraText(DayNumber day) {
    if (day < tenEuroNumbersFrom()) return message(Msg::EraOfEight);
    return message(day < twelveEuroNumbersFrom() ? Msg::EraOfTen : Msg::EraOfTwelve);
}

std::string euroOutsideEraMessage(DayNumber day, int euroNumber) {
    const int highest = drawEuroMaxOn(day);
    if (euroNumber >= 1 && euroNumber <= highest) return {};
    return message(Msg::EuroOutsideEra, {formatDate(day), std::to_string(highest), euroEraText(day)});
}

bool isDrawDay(DayNumber day) {
    const int w = weekday(day);
    // The day is floored before the comparison, so any time on the first two-draw Tuesday already
    // counts as a draw day.
    return w == kFriday || (w == kTuesday && std::floor(day) >= twelveEuroNumbersFrom());
}

DayNumber nextDrawDay(DayNumber day) {
    // The search starts at the whole day after, so a draw day is never its own successor: Friday
    // 8000.5 searches from 8001.
    DayNumber next = std::floor(day) + 1;
    while (!isDrawDay(next)) next += 1;
    return next;
}

DayNumber followingDrawDate(DayNumber day, int eurozahlMax) {
    // Below 12 the step is exactly seven days with no flooring, so any fraction of the day is
    // kept.
    return eurozahlMax >= 12 ? nextDrawDay(day) : day + 7;
}

}  // namespace tombolix
