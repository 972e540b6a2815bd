#pragma once
// What a wheel is built from and judged against: 6…25 distinct main numbers of 1…50, a guarantee t if m
// with 2 ≤ t ≤ m ≤ 5, and tickets of five of the chosen numbers. Each check throws std::invalid_argument
// with an English sentence naming the first problem found.
#include <vector>

#include "core/wheel/guarantee.h"
#include "core/wheel/ticket.h"

namespace tombolix::wheel {

inline constexpr int kFewestChosen = 6;
inline constexpr int kMostChosen = 25;

// Numbers outside 1…50, a number given twice, fewer than 6 or more than 25 numbers.
void checkChosenNumbers(const std::vector<int>& numbers);

// The numbers as above and the guarantee (checkGuarantee), with m no larger than the count of chosen
// numbers. A guarantee that could never hold is named before the count of numbers.
void checkWheelInput(const std::vector<int>& numbers, Guarantee guarantee);

// Each ticket five numbers, all among the chosen ones (checked as checkChosenNumbers first).
void checkTickets(const std::vector<Ticket>& tickets, const std::vector<int>& numbers);

}  // namespace tombolix::wheel
