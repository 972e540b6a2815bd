#pragma once
// Tips evaluated against one draw (the slate, the tip list, a tip file) against as many random tips on
// the same draw.
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"
#include "core/eval/matching.h"
#include "core/settings/message_table.h"
#include "core/stats/chance.h"

namespace tombolix {

// `tips` tips were evaluated against the draw of `day` of this history with the results `counts`.
chance::RunChance evaluationChance(const Klassenzaehler& counts, long long tips, DayNumber day,
                                   const std::vector<Ziehung>& history);

// The figures in words; empty when no tip was evaluated.
std::string evaluationChanceText(const MessageTable& messages, const chance::RunChance& figures, long long tips);

}  // namespace tombolix
