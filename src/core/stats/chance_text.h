#pragma once
// The chance figures in plain words of the chosen language.
#include <string>

#include "core/settings/message_table.h"
#include "core/stats/chance.h"

namespace tombolix::chance {

// "Random tips would have won 31.2 times on these draws on average; yours won 33 times. A result this good
// happens by chance in 41% of cases." The decimal separator is the language's.
std::string winningChanceText(const MessageTable& messages, const RunChance& figures);
// The same for tips evaluated against one draw.
std::string drawWinningChanceText(const MessageTable& messages, const RunChance& figures);

// The frequency chart's chi-square test in words: the statistic, its degrees of freedom, p and p in percent.
std::string chiSquareText(const MessageTable& messages, const FrequencyChance& figures);

// What a chart's tool tip says of chance: the chi-square test, or, for a chart without one, how often
// each single group is expected.
std::string chartChanceText(const MessageTable& messages, const FrequencyChance& figures);

// The database analysis: three or more numbers in common with the following draw, against chance.
std::string followingDrawChanceText(const MessageTable& messages, const HitsChance& figures);

// The tip search: how often random tips reach the stop value on the same draws, against the questions asked.
std::string searchChanceText(const MessageTable& messages, const CountChance& figures);

// A figure with `decimals` places and the language's decimal separator.
std::string decimalText(const MessageTable& messages, double value, int decimals);
// An expected count with one decimal place, or two significant digits below 1: 31,2, 3,2, 0,076.
std::string countText(const MessageTable& messages, double value);
// A probability as a percentage: whole percent from 10 % on, one place from 1 %, two significant digits
// below, and "< 0,01" below a hundredth of a percent.
std::string percentText(const MessageTable& messages, double probability);

}  // namespace tombolix::chance
