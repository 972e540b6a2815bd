#include "core/handover/cart_games.h"

#include "core/settings/number_text.h"

namespace tombolix {

AdditionalGames withGameRule(AdditionalGames games) {
    if (games.glueck && !games.spiel77 && !games.super6) games.super6 = true;
    return games;
}

long long cartCostCents(int tips, const AdditionalGames& games, int carts) {
    return 200LL * tips +
           static_cast<long long>(carts) * ((games.spiel77 ? 150 : 0) + (games.super6 ? 125 : 0) + (games.glueck ? 500 : 0));
}

std::string cartCostText(int tips, const AdditionalGames& games, const MessageTable& messages, int carts) {
    return moneyText(messages, cartCostCents(tips, games, carts));
}

}  // namespace tombolix
