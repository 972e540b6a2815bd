#include "core/handover/cart_games.h"

#include "core/base/float_format.h"

namespace tombolix {

AdditionalGames withGameRule(AdditionalGames games) {
    if (games.glueck && !games.spiel77 && !games.super6) games.super6 = true;
    return games;
}

long long cartCostCents(int tips, const AdditionalGames& games, int carts) {
    return 200LL * tips +
           static_cast<long long>(carts) * ((games.spiel77 ? 150 : 0) + (games.super6 ? 125 : 0) + (games.glueck ? 500 : 0));
}

std::string cartCostText(int tips, const AdditionalGames& games, int carts) {
    // Whole cents: every price is exact in a double, and 17 digits keep any count of tips out of exponent form.
    return formatFixed(static_cast<double>(cartCostCents(tips, games, carts)) / 100.0, 17, 2) + " \u20AC";
}

}  // namespace tombolix
