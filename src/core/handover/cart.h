#pragma once
// The tips as the portal's shopping cart takes them: eight tip slots per cart, each cart one address that
// passes through the partner program's forwarding to the portal.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "handover/cart_games.h"
#include "handover/cart_settings.h"

namespace tombolix {

inline constexpr std::size_t kCartSlots = 8;
using CartSlots = std::array<std::string, kCartSlots>;  // one tip text per slot

// What a slot without a tip carries: the text of a row whose seven fields are empty.
inline constexpr std::string_view kEmptyCartTip = ",,,,%2F,";

// The portal refuses longer addresses, and so do some browsers.
inline constexpr std::size_t kMaxCartAddressLength = 2048;

// A slate row as a tip text: the five main texts joined by ",", "%2F", the two Euro texts joined by ",".
std::string cartTipText(const std::array<std::string, 7>& fields);
// A tip-list entry as a tip text: its first run of three tabs (between main and Euro numbers) becomes "%2F",
// every other tab ",".
std::string cartTipText(std::string entry);

// When the ticket number is drawn anew during a hand-over.
enum class CartTicketTiming {
    BeforeNextCart,  // slate: once the pause before the second cart is over
    AfterEachCart,   // list: right after every cart, the last one too, then the pause
};

struct CartPlan {
    std::vector<CartSlots> carts;
    CartTicketTiming ticketTiming = CartTicketTiming::BeforeNextCart;
};

// The slate's rows: rows 1–8 in the first cart; when row 9 holds anything, rows 9–12 in a second one whose
// slots 5–8 stay empty.
CartPlan slateCartPlan(const std::array<std::array<std::string, 7>, 12>& rows);
// The list's entries in groups of eight, in order; the last group's missing slots stay empty. No entry, no cart.
CartPlan listCartPlan(const std::vector<std::string>& entries);

struct CartOrder {
    std::string ticket;  // the ticket number's seven digits as taken (empty before the first take)
    AdditionalGames games;
    CartSlots tips;
};

// The cart's address: the forwarding's, whose "diurl" value is the portal's address. Every value is
// percent-encoded for the address it belongs to: partner and site number once, for the forwarding's query;
// ticket number, game flags, tip texts and partner code for the portal's query and then again, with the whole
// portal address, for the "diurl". Digits, letters, "-._~" come out as they are, and so do a tip text's ","
// and its "%2F" (the gap, a "/" of the portal's address). The hosts go in as they are.
std::string cartAddress(const CartSettings& settings, const CartOrder& order);

}  // namespace tombolix
