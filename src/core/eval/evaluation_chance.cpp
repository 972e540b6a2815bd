#include "core/eval/evaluation_chance.h"

#include "core/stats/chance_text.h"

namespace tombolix {

chance::RunChance evaluationChance(const Klassenzaehler& counts, long long tips, DayNumber day,
                                   const std::vector<Ziehung>& history) {
    // Six hits and more only come from a draw that repeats a number; no random tip can have them.
    std::array<std::array<int, 3>, 6> table{};
    for (std::size_t h = 0; h < table.size(); ++h) table[h] = counts.cells[h];
    return chance::runChance(table, chance::euroRangesOn({day}, history), {tips});
}

std::string evaluationChanceText(const MessageTable& messages, const chance::RunChance& figures, long long tips) {
    if (tips <= 0) return {};
    return chance::drawWinningChanceText(messages, figures);
}

}  // namespace tombolix
