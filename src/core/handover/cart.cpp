#include "handover/cart.h"

#include <algorithm>

namespace tombolix {

namespace {

// The portal's address as the browser reaches it after the forwarding; each part ends where a value follows.
constexpr std::string_view kPortalPath = "/eurojackpot/in-den-warenkorb-legen?spielscheinnummer=";
constexpr std::array<std::string_view, 8> kSlotNames = {"&kasten1=", "&kasten2=", "&kasten3=", "&kasten4=",
                                                        "&kasten5=", "&kasten6=", "&kasten7=", "&kasten8="};
constexpr std::string_view kPortalFixed = "&laufzeit=1&is_dauerspiel=0&dauerspiel_name=0&name=0&mc=";
// "$ref$" is the forwarding's own placeholder: it puts the partner number there.
constexpr std::string_view kPortalTail = "&redirect_warenkorb=1&jackpot-knacker=0&ref=$ref$";

// The gap between main and Euro numbers as a tip text writes it: "/" already encoded for the "diurl".
constexpr std::string_view kTipGap = "%2F";

bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Every byte but the unreserved ones and those in `keep` as "%XX".
std::string percentEncoded(std::string_view text, std::string_view keep = {}) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (unreserved(c) || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// A tip text as a value of the portal's address: its gap "/" between the pieces, the "," between numbers kept,
// everything else encoded.
std::string portalTipValue(std::string_view tip) {
    std::string value;
    for (std::size_t from = 0;;) {
        const std::size_t gap = tip.find(kTipGap, from);
        value += percentEncoded(tip.substr(from, gap == std::string_view::npos ? gap : gap - from), ",");
        if (gap == std::string_view::npos) return value;
        value += '/';
        from = gap + kTipGap.size();
    }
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
    // The portal's address with its values encoded for its own query ...
    std::string portal = "https://" + settings.portalHost + std::string(kPortalPath) + percentEncoded(order.ticket) +
                         "&spiel77_teilnahme=" + percentEncoded(flag(order.games.spiel77)) +
                         "&super6_teilnahme=" + percentEncoded(flag(order.games.super6)) +
                         "&gs_teilnahme=" + percentEncoded(flag(order.games.glueck));
    for (std::size_t k = 0; k < kCartSlots; ++k) portal += std::string(kSlotNames[k]) + portalTipValue(order.tips[k]);
    portal += std::string(kPortalFixed) + percentEncoded(settings.partnerCode) + std::string(kPortalTail);
    // ... then as a whole the forwarding's "diurl", its own values encoded once.
    return std::string(settings.redirectHttps ? "https://" : "http://") + settings.redirectHost +
           "/click.asp?ref=" + percentEncoded(settings.partnerNumber) + "&site=" + percentEncoded(settings.siteNumber) +
           "&type=text&tnb=60&diurl=" + percentEncoded(portal, ",");
}

}  // namespace tombolix
