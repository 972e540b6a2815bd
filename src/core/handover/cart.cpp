#include "handover/cart.h"

#include <algorithm>

namespace tombolix {

namespace {

constexpr std::string_view kRedirectPath = "/click.asp?ref=";
// The portal's address, already encoded as the forwarding's "diurl" value; the host goes between the two.
constexpr std::string_view kPortalScheme = "https%3A%2F%2F";
constexpr std::string_view kPortalPath =
    "%2Feurojackpot%2Fin-den-warenkorb-legen%3Fspielscheinnummer%3D[SCHEINNR]%26spiel77_teilnahme%3D[SPIEL77]"
    "%26super6_teilnahme%3D[SUPER6]%26gs_teilnahme%3D[GLUECK]%26kasten1%3D[KASTEN1]%26kasten2%3D[KASTEN2]"
    "%26kasten3%3D[KASTEN3]%26kasten4%3D[KASTEN4]%26kasten5%3D[KASTEN5]%26kasten6%3D[KASTEN6]"
    "%26kasten7%3D[KASTEN7]%26kasten8%3D[KASTEN8]%26laufzeit%3D1%26is_dauerspiel%3D0%26dauerspiel_name%3D0"
    "%26name%3D0%26mc%3D";
// "%24ref%24" is the forwarding's own placeholder: it puts the partner number there.
constexpr std::string_view kPortalTail = "%26redirect_warenkorb%3D1%26jackpot-knacker%3D0%26ref%3D%24ref%24";

// The first occurrence only, as the portal's template has each placeholder once.
void replaceFirst(std::string& text, std::string_view placeholder, std::string_view value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

std::string flag(bool on) { return on ? "1" : "0"; }

std::string joined(const std::array<std::string, 7>& fields, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += ',';
        text += fields[i];
    }
    return text;
}

}  // namespace

std::string cartTipText(const std::array<std::string, 7>& fields) {
    return joined(fields, 0, 5) + "%2F" + joined(fields, 5, 7);
}

std::string cartTipText(std::string entry) {
    const std::size_t gap = entry.find("\t\t\t");
    if (gap != std::string::npos) entry.replace(gap, 3, "%2F");
    std::replace(entry.begin(), entry.end(), '\t', ',');
    return entry;
}

CartPlan slateCartPlan(const std::array<std::array<std::string, 7>, 12>& rows) {
    CartPlan plan{.carts = {}, .ticketTiming = CartTicketTiming::BeforeNextCart};
    CartSlots first;
    for (std::size_t k = 0; k < kCartSlots; ++k) first[k] = cartTipText(rows[k]);
    plan.carts.push_back(first);
    if (cartTipText(rows[8]) != kEmptyCartTip) {
        CartSlots second;
        second.fill(std::string(kEmptyCartTip));
        for (std::size_t k = 0; k < 4; ++k) second[k] = cartTipText(rows[8 + k]);
        plan.carts.push_back(second);
    }
    return plan;
}

CartPlan listCartPlan(const std::vector<std::string>& entries) {
    CartPlan plan{.carts = {}, .ticketTiming = CartTicketTiming::AfterEachCart};
    for (std::size_t start = 0; start < entries.size(); start += kCartSlots) {
        CartSlots cart;
        for (std::size_t k = 0; k < kCartSlots; ++k)
            cart[k] = start + k < entries.size() ? cartTipText(entries[start + k]) : std::string(kEmptyCartTip);
        plan.carts.push_back(cart);
    }
    return plan;
}

std::string cartAddress(const CartSettings& settings, const CartOrder& order) {
    std::string address = std::string(settings.redirectHttps ? "https://" : "http://") + settings.redirectHost +
                          std::string(kRedirectPath) + settings.partnerNumber + "&site=" + settings.siteNumber +
                          "&type=text&tnb=60&diurl=" + std::string(kPortalScheme) + settings.portalHost +
                          std::string(kPortalPath) + settings.partnerCode + std::string(kPortalTail);
    replaceFirst(address, "[SCHEINNR]", order.ticket);
    replaceFirst(address, "[SPIEL77]", flag(order.games.spiel77));
    replaceFirst(address, "[SUPER6]", flag(order.games.super6));
    replaceFirst(address, "[GLUECK]", flag(order.games.glueck));
    for (std::size_t k = 0; k < kCartSlots; ++k)
        replaceFirst(address, "[KASTEN" + std::to_string(k + 1) + "]", order.tips[k]);
    return address;
}

}  // namespace tombolix
