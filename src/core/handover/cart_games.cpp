#include "core/handover/cart_games.h"

#include "core/base/float_format.h"
#include "core/settings/message_table.h"

namespace tombolix {

AdditionalGames withGameRule(AdditionalGames games) {
    if (games.glueck && !games.spiel77 && !games.super6) games.super6 = true;
    return games;
}

long long cartCostCents(int tips, const AdditionalGames& games) {
    return 200LL * tips + (games.spiel77 ? 150 : 0) + (games.super6 ? 125 : 0) + (games.glueck ? 500 : 0);
}

std::string cartCostText(int tips, const AdditionalGames& games) {
    // Whole cents: every price is exact in a double, and 17 digits keep any count of tips out of exponent form.
    return formatFixed(static_cast<double>(cartCostCents(tips, games)) / 100.0, 17, 2) + std::string(kNoBreakSpace) +
           "\u20AC";
}

}  // namespace tombolix
