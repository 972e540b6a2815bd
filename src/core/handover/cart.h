#pragma once
// The tips as the portal's shopping cart takes them: eight tip slots per cart, each cart one address that
// passes through the partner program's forwarding to the portal.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handover/cart_games.h"
#include "core/handover/cart_settings.h"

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

// What a hand-over takes, checked before any address is made. A number is decimal digits only (leading zeros
// allowed; no sign, blank or other character): a main number 1–50, a Euro number 1–euroMax, the highest the
// window offers for the coming draw. No tip holds a main number twice, nor the same number as both Euro numbers.
//  - A slate row is taken as its fields stand: all seven empty is an empty slot, and a row with some fields
//    empty goes with those slots empty (the portal's cart shows such a tip for completing, and the window asks
//    for a look at the cart anyway); the fields that hold text must be valid numbers. Rows 9–12 are checked
//    only when they go, that is when row 9 holds anything.
//  - A list line has no fields to leave empty: it is five main numbers and two Euro numbers between single
//    tabs, with either one tab before the Euro numbers (a tip file's line: the tip text is the seven numbers
//    joined by ",") or three (a slate row's line: the three become "%2F"). An empty line, a missing or extra
//    number, or the three tabs elsewhere make no tip.
// Nothing when every tip can go; otherwise the message that refuses the hand-over, in the current message
// table's words: the first row (1–12) or list line (1-based) that is no tip and what is wrong with it; for the
// list also how many further lines are none.
std::optional<std::string> slateCartProblem(const std::array<std::array<std::string, 7>, 12>& rows, int euroMax);
std::optional<std::string> listCartProblem(const std::vector<std::string>& entries, int euroMax);

// A host name the cart's addresses can carry: labels of ASCII letters, digits and hyphens (no hyphen at either
// end), 1–63 characters each, joined by single dots, 253 characters at most. No port, user, path, blank or
// trailing dot: a host goes into the addresses as it stands.
bool isCartHostName(std::string_view host);
// Nothing when both hosts of the settings are host names; otherwise the message that refuses the hand-over,
// naming the first setting that is none. The other values need no check: the address encodes them.
std::optional<std::string> cartSettingsProblem(const CartSettings& settings);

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

// What a hand-over sends: the tips its carts carry (a slot with the empty tip marker carries none) and the
// carts. The cost counts these, not the rows a calculation would fill.
struct CartCount {
    int tips = 0;
    int carts = 0;
};
CartCount cartCount(const CartPlan& plan);

struct CartOrder {
    std::string ticket;  // the ticket number's seven digits as taken (empty before the first take)
    AdditionalGames games;
    CartSlots tips;
};

// The cart's address: the forwarding's, whose "diurl" value is the portal's address. Every value is
// percent-encoded for the address it belongs to: partner and site number once, for the forwarding's query;
// ticket number, game flags, tip texts and partner code for the portal's query and then again, with the whole
// portal address, for the "diurl". Digits, letters, "-._~" come out as they are, and so do a tip text's ","
// and its "%2F" (the gap, a "/" of the portal's address). The hosts go in as they are: only names
// cartSettingsProblem accepts belong there.
std::string cartAddress(const CartSettings& settings, const CartOrder& order);

}  // namespace tombolix
