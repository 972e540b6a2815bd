#pragma once
// The "stats" command: one statistic of the draw history as text lines.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/draws/ziehung.h"
#include "core/stats/statistics.h"

namespace tombolix::cli {

enum class StatisticKind { Frequency, Overdue, EuroFrequency, EuroOverdue, Pairs, Triples, Quads, CrossSums };

// The command-line name ("frequency", "euro-overdue", "cross-sums", …); nullopt for an unknown name.
std::optional<StatisticKind> statisticKind(std::string_view name);
// The names in the order the usage text lists them, separated by ", ".
std::string statisticKindNames();

Statistic computeStatistic(StatisticKind kind, const std::vector<Ziehung>& draws, DayNumber start, DayNumber end,
                           int euroMax);

// The bottom-axis title (an empty line when there is none), then "x y" for every bar.
void printStatistic(const Statistic& statistic, const MessageTable& messages, std::ostream& out);
// The same as one JSON object, with what chance gives on the draws the statistic counted.
void printStatisticJson(StatisticKind kind, const Statistic& statistic, const std::vector<Ziehung>& draws,
                        DayNumber start, DayNumber end, const MessageTable& messages, std::ostream& out);
// The draws a statistic of that kind counts (inFrequencyWindow or inOpenWindow).
std::vector<Ziehung> countedDraws(StatisticKind kind, const std::vector<Ziehung>& draws, DayNumber start, DayNumber end);

}  // namespace tombolix::cli
