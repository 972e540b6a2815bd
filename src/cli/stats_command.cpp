/*
 * Maps the stats command's names to StatisticKind, computes the chosen statistic over a date
 * range, and prints it as text or as JSON. kKinds is the one name table: the name lookup, the list
 * of names and the JSON "kind" field all read from it. For JSON, countedDraws selects the draws
 * the statistic counted. For the frequency and run kinds, the chart's expected line and band from
 * chance are added as well.
 */
#include "cli/stats_command.h"

#include <array>
#include <ostream>
#include <string>
#include <utility>

#include "cli/json_output.h"
#include "core/draws/current_draw.h"
#include "core/stats/chance.h"

namespace tombolix::cli {

namespace {

// The entries follow the enum's order, so kKinds[static_cast<size_t>(kind)] holds that kind's own
// name. A new kind needs an entry at the same position and a raised count.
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
    // A linear search with exact, case-sensitive comparison, so "Frequency" is unknown and gives
    // nullopt.
    for (const auto& [text, kind] : kKinds)
        if (text == name) return kind;
    return std::nullopt;
}

std::string statisticKindNames() {
    std::string names;
    // Joins the names in table order, giving "frequency, overdue, euro-frequency, …".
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
    // Reached only for a value outside the enumerators, and then gives a default-constructed
    // Statistic.
    return {};
}

std::vector<Ziehung> countedDraws(StatisticKind kind, const std::vector<Ziehung>& draws, DayNumber start, DayNumber end) {
    // The two frequency kinds keep draws through inFrequencyWindow and every other kind through
    // inOpenWindow, so each count matches the window its statistic uses.
    const bool frequency = kind == StatisticKind::Frequency || kind == StatisticKind::EuroFrequency;
    std::vector<Ziehung> counted;
    for (const Ziehung& z : draws)
        if (frequency ? inFrequencyWindow(z, start, end) : inOpenWindow(z, start, end)) counted.push_back(z);
    return counted;
}

void printStatisticJson(StatisticKind kind, const Statistic& statistic, const std::vector<Ziehung>& draws,
                        DayNumber start, DayNumber end, const MessageTable& messages, std::ostream& out) {
    // The name is looked up by the enum's value as an index, which relies on kKinds following the
    // enum's order.
    out << "{\"kind\":" << jsonString(std::string(kKinds[static_cast<std::size_t>(kind)].first))
        << ",\"title\":" << jsonString(statistic.title ? statistic.title->in(messages) : "") << ",\"bars\":";
    jsonList(out, statistic.bars, [&](const StatisticBar& bar) { out << '[' << bar.x << ',' << bar.y << ']'; });
    const std::vector<Ziehung> counted = countedDraws(kind, draws, start, end);
    out << ",\"draws\":" << counted.size();
    const bool frequencies = kind == StatisticKind::Frequency || kind == StatisticKind::EuroFrequency;
    // group is the size of the runs counted: 2, 3 or 4 for Pairs, Triples and Quads, and 0
    // otherwise. The chance block is therefore written only for the two frequency kinds and the
    // three run kinds.
    const int group = kind == StatisticKind::Pairs ? 2 : kind == StatisticKind::Triples ? 3 : kind == StatisticKind::Quads ? 4 : 0;
    if (frequencies || group) {
        // The chart's line and band, as the window draws them.
        const chance::FrequencyChance figures =
            frequencies ? chance::frequencyChartChance(statistic, draws, start, end, kind == StatisticKind::EuroFrequency)
                        : chance::runChartChance(statistic, draws, start, end, group);
        out << ",\"chance\":{\"expected\":";
        jsonList(out, figures.expected, [&](double v) { out << jsonNumber(v); });
        out << ",\"band\":";
        jsonList(out, figures.band, [&](const std::pair<double, double>& b) {
            out << '[' << jsonNumber(b.first) << ',' << jsonNumber(b.second) << ']';
        });
        if (frequencies) {
            // p_method names how the p-value was got: Monte Carlo, a corrected chi-square, or
            // none. "simulations" is added only for Monte Carlo.
            out << ",\"chi2\":" << jsonNumber(figures.chi2) << ",\"dof\":" << figures.dof
                << ",\"p_value\":" << jsonNumber(figures.pValue) << ",\"p_method\":\""
                << (figures.method == chance::PValueMethod::MonteCarlo ? "monte-carlo"
                    : figures.method == chance::PValueMethod::ChiSquare ? "chi-square-corrected"
                                                                        : "none")
                << '"';
            if (figures.method == chance::PValueMethod::MonteCarlo) out << ",\"simulations\":" << figures.simulations;
        }
        else
            out << ",\"group_expected\":" << jsonNumber(chance::expectedGroupCount(group, counted.size()));
        out << '}';
    }
    out << "}\n";
}

void printStatistic(const Statistic& statistic, const MessageTable& messages, std::ostream& out) {
    // An absent title still prints an empty line, so the bars always start on the second line.
    out << (statistic.title ? statistic.title->in(messages) : "") << '\n';
    for (const StatisticBar& bar : statistic.bars) out << bar.x << ' ' << bar.y << '\n';
}

}  // namespace tombolix::cli
