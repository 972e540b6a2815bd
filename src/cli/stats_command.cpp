#include "cli/stats_command.h"

#include <array>
#include <ostream>
#include <string>
#include <utility>

#include "core/draws/current_draw.h"

namespace tombolix::cli {

namespace {

constexpr std::array<std::pair<std::string_view, StatisticKind>, 8> kKinds = {{
    {"frequency", StatisticKind::Frequency},
    {"overdue", StatisticKind::Overdue},
    {"euro-frequency", StatisticKind::EuroFrequency},
    {"euro-overdue", StatisticKind::EuroOverdue},
    {"pairs", StatisticKind::Pairs},
    {"triples", StatisticKind::Triples},
    {"quads", StatisticKind::Quads},
    {"cross-sums", StatisticKind::CrossSums},
}};

}  // namespace

std::optional<StatisticKind> statisticKind(std::string_view name) {
    for (const auto& [text, kind] : kKinds)
        if (text == name) return kind;
    return std::nullopt;
}

std::string statisticKindNames() {
    std::string names;
    for (const auto& entry : kKinds) names += (names.empty() ? "" : ", ") + std::string(entry.first);
    return names;
}

Statistic computeStatistic(StatisticKind kind, const std::vector<Ziehung>& draws, DayNumber start, DayNumber end,
                           int euroMax) {
    // The run statistics compare through the current draw; here nothing else looks at it.
    AktuelleZiehung current;
    switch (kind) {
        case StatisticKind::Frequency: return frequency(draws, start, end);
        case StatisticKind::Overdue: return overdue(draws, start, end);
        case StatisticKind::EuroFrequency: return euroFrequency(draws, start, end, euroMax);
        case StatisticKind::EuroOverdue: return euroOverdue(draws, start, end, euroMax);
        case StatisticKind::Pairs: return runs(draws, start, end, 2, current);
        case StatisticKind::Triples: return runs(draws, start, end, 3, current);
        case StatisticKind::Quads: return runs(draws, start, end, 4, current);
        case StatisticKind::CrossSums: return crossSums(draws, start, end);
    }
    return {};
}

void printStatistic(const Statistic& statistic, const MessageTable& messages, std::ostream& out) {
    out << (statistic.title ? statistic.title->in(messages) : "") << '\n';
    for (const StatisticBar& bar : statistic.bars) out << bar.x << ' ' << bar.y << '\n';
}

}  // namespace tombolix::cli
