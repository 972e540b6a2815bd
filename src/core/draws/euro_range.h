#pragma once
// The game's eras: Euro numbers 1 to 8 until 09.10.2014, 1 to 10 until 24.03.2022, 1 to 12 since
// 25.03.2022; a draw every Friday until then, every Tuesday and Friday since.
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"

namespace tombolix {

DayNumber tenEuroNumbersFrom();     // 10.10.2014
DayNumber twelveEuroNumbersFrom();  // 25.03.2022, also the first week with two draws

// 8, and 10 from 04.10.2014 on: six days ahead of the first draw with ten Euro numbers (10.10.2014), so the
// tips for that draw can use 9 and 10 in the week before it.
int eurozahlMaxOn(DayNumber today);

// The highest Euro number the program offers: eurozahlMaxOn(today), or 12 once the history holds a draw
// from 25.03.2022 on with a Euro number above 10. A history without one keeps the range it always had.
int eurozahlMaxFor(DayNumber today, const std::vector<Ziehung>& draws);
// Whether the history holds a draw from 25.03.2022 on with a Euro number above 10.
bool holdsTwelveNumberEra(const std::vector<Ziehung>& draws);

// The highest Euro number a draw of that day can hold: 8, 10 from 10.10.2014, 12 from 25.03.2022.
int drawEuroMaxOn(DayNumber day);

// The era of that day in words: "bis 09.10.2014", "vom 10.10.2014 bis 24.03.2022", "seit 25.03.2022".
std::string euroEraText(DayNumber day);

// Empty when the Euro number fits the era of the draw's day, else "Am 12.05.2020 gab es nur die
// Eurozahlen 1 bis 10 (vom 10.10.2014 bis 24.03.2022)."
std::string euroOutsideEraMessage(DayNumber day, int euroNumber);

// True on the days the game draws: Fridays, and Tuesdays too from 25.03.2022 on.
bool isDrawDay(DayNumber day);
// The first draw day after `day`.
DayNumber nextDrawDay(DayNumber day);

// The draw after the one of `day` that tips, printouts and back-tests look ahead to: a week later, as the
// game always was; the next draw day once the program offers twelve Euro numbers.
DayNumber followingDrawDate(DayNumber day, int eurozahlMax);

}  // namespace tombolix
