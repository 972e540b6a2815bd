#pragma once
// The "cart" command: the shopping-cart addresses the Warenkorb button opens, one a line, for a tip file.
#include <iosfwd>
#include <optional>
#include <string>

#include "core/handover/cart_games.h"

namespace tombolix::cli {

struct CartRequest {
    std::string folder;                 // a relative sibling draw file is found here
    std::string settings;               // the cart's settings (hosts, partner numbers, sibling draw file)
    std::optional<std::string> slate;   // a tip file in slate form: the slate view's carts
    std::optional<std::string> list;    // a tip list: the list view's carts
    std::optional<std::string> ticket;  // the number taken in the dialog: seven digits
    AdditionalGames games;              // as ticked; the game rule applies
    std::optional<std::string> seed;    // the generator's seed (default: the clock)
    std::optional<std::string> level;   // 0 … 4, the check level of every drawn number (default 3)
};

// Prints each cart's address on its own line and the cost on err. Bad input throws std::invalid_argument
// (exit code 2); a tip file that cannot be read, a tip that is no valid tip (slateCartProblem,
// listCartProblem: checked by the highest Euro number the window offers) and a host setting that is no host
// name throw FileProblem (exit code 1) before anything is printed. An address too long for the portal is named
// on err instead of printed, and gives exit code 1.
int handOverToCart(const CartRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
