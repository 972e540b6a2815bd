/*
 * Checks tips from a slate's twelve rows or from a tip list, groups them into carts of eight slots
 * and builds each cart's address. tipProblem is the one number check: slate rows go through it
 * with empty fields allowed, and list lines go through it after listLineFields maps their two tab
 * layouts to seven fields. slateCartProblem checks exactly the rows that slateCartPlan puts into
 * carts, because both decide by whether row 9 holds anything. cartAddress encodes in two layers:
 * values for the portal's query, then the whole portal address as the forwarding's "diurl".
 */
#include "core/handover/cart.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/draws/number_fields.h"
#include "core/settings/message_table.h"

namespace tombolix {

namespace {

// The portal's address as the browser reaches it after the forwarding; each part ends where a value follows.
constexpr std::string_view kPortalPath = "/eurojackpot/in-den-warenkorb-legen?spielscheinnummer=";
// Entry k names slot k of CartSlots, and cartAddress pairs them in that order, so this table needs
// exactly kCartSlots entries.
constexpr std::array<std::string_view, 8> kSlotNames = {"&kasten1=", "&kasten2=", "&kasten3=", "&kasten4=",
                                                        "&kasten5=", "&kasten6=", "&kasten7=", "&kasten8="};
constexpr std::string_view kPortalFixed = "&laufzeit=1&is_dauerspiel=0&dauerspiel_name=0&name=0&mc=";
// "$ref$" is the forwarding's own placeholder: it puts the partner number there.
constexpr std::string_view kPortalTail = "&redirect_warenkorb=1&jackpot-knacker=0&ref=$ref$";

// The gap between main and Euro numbers as a tip text writes it: "/" already encoded for the "diurl".
constexpr std::string_view kTipGap = "%2F";

// Plain character ranges rather than locale-dependent classification, so a byte above 0x7F is
// never taken as a letter.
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
            // Through unsigned char, a byte above 0x7F gives two hex digits rather than a negative
            // shift: the UTF-8 bytes C3 BC come out as "%C3%BC".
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
        // When no gap is left, gap is npos and substr takes the rest of the tip. Example:
        // "1,2,3,4,5%2F6,7" becomes "1,2,3,4,5/6,7", and a "%" anywhere else would become "%25".
        value += percentEncoded(tip.substr(from, gap == std::string_view::npos ? gap : gap - from), ",");
        if (gap == std::string_view::npos) return value;
        // A raw "/" in the portal address; the second encoding in cartAddress turns it into "%2F"
        // inside the "diurl".
        value += '/';
        from = gap + kTipGap.size();
    }
}

std::string flag(bool on) { return on ? "1" : "0"; }

// Fields from `from` up to but not including `to`; empty fields still get their comma, so five
// empty main fields give ",,,,".
std::string joined(const std::array<std::string, 7>& fields, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += ',';
        text += fields[i];
    }
    return text;
}

// What is wrong with a tip's seven fields, nothing when it can go; an empty field is missing unless
// `emptyAllowed`.
std::optional<std::string> tipProblem(const std::array<std::string_view, 7>& fields, int euroMax, bool emptyAllowed) {
    // A zero marks an empty field, since every accepted number is at least 1; the duplicate checks
    // below skip zeros.
    std::array<int, 7> values{};
    for (std::size_t f = 0; f < 7; ++f) {
        const std::string_view text = fields[f];
        if (text.empty()) {
            if (emptyAllowed) continue;
            return message(Msg::ImportFieldMissing, {numberFieldName(f)});
        }
        // A minus sign makes no other number: "-1" is out of range, not "no number".
        const bool negative = text.front() == '-';
        const std::optional<int> number = fieldNumber(negative ? text.substr(1) : text);
        if (!number) return message(Msg::ImportNoNumber, {numberFieldName(f), shownField(text)});
        const int value = *number;
        // Fields 0–4 are main numbers up to 50, fields 5 and 6 Euro numbers up to euroMax.
        const int maximum = f < 5 ? 50 : euroMax;
        if (negative || value < 1 || value > maximum)
            return f < 5 ? message(Msg::ImportMainRange, {numberFieldName(f), shownField(text)})
                         : message(Msg::CartEuroRange, {numberFieldName(f), shownField(text), std::to_string(maximum)});
        values[f] = value;
    }
    // One bit per main number: values are at most 50 here, so the shift stays inside the 64 bits.
    std::uint64_t seen = 0;
    for (std::size_t f = 0; f < 5; ++f) {
        if (values[f] == 0) continue;  // empty
        const std::uint64_t bit = std::uint64_t{1} << values[f];
        if (seen & bit) return message(Msg::ImportTwice, {std::to_string(values[f])});
        seen |= bit;
    }
    // The nonzero check keeps two empty Euro fields, both 0, from counting as the same number.
    if (values[5] != 0 && values[5] == values[6]) return message(Msg::ImportSameEuros, {std::to_string(values[5])});
    return std::nullopt;
}

// A list line's seven fields, when it has the form of one of the two tip lines.
std::optional<std::array<std::string_view, 7>> listLineFields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        parts.push_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
        // Splitting stops after ten parts, so a line with many tabs is not split fully; every
        // count other than 7 or 9 is refused anyway.
        if (tab == std::string_view::npos || parts.size() > 9) break;
        from = tab + 1;
    }
    std::array<std::string_view, 7> fields;
    if (parts.size() == 7) {
        std::copy(parts.begin(), parts.end(), fields.begin());
    } else if (parts.size() == 9 && parts[5].empty() && parts[6].empty()) {
        std::copy_n(parts.begin(), 5, fields.begin());
        fields[5] = parts[7];
        fields[6] = parts[8];
    } else {
        return std::nullopt;
    }
    return fields;
}

std::optional<std::string> listLineProblem(std::string_view line, int euroMax) {
    const auto fields = listLineFields(line);
    // An empty line is one empty part, so it fails here rather than in tipProblem.
    if (!fields) return message(Msg::CartLineNotATip);
    return tipProblem(*fields, euroMax, false);
}

bool rowHoldsAnything(const std::array<std::string, 7>& row) {
    return std::any_of(row.begin(), row.end(), [](const std::string& field) { return !field.empty(); });
}

}  // namespace

// An empty host and names over 253 characters are refused before any label is looked at.
bool isCartHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    for (std::size_t from = 0;;) {
        // std::min turns npos into the end, so the last label goes through the same checks as the
        // others.
        const std::size_t dot = std::min(host.find('.', from), host.size());
        const std::string_view label = host.substr(from, dot - from);
        // An empty label catches a leading, a trailing or a doubled dot: in "a..b" the second
        // label is empty.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
            if (!ok) return false;
        }
        if (dot == host.size()) return true;
        from = dot + 1;
    }
}

std::optional<std::string> cartSettingsProblem(const CartSettings& settings) {
    // RedirectHost is checked first, so its message wins when both hosts are bad.
    for (const auto& [setting, host] : {std::pair{CartSetting::RedirectHost, &settings.redirectHost},
                                        std::pair{CartSetting::PortalHost, &settings.portalHost}}) {
        if (!isCartHostName(*host)) return message(Msg::CartHostInvalid, {cartSettingInfo(setting).name, shownField(*host)});
    }
    return std::nullopt;
}

std::optional<std::string> slateCartProblem(const std::array<std::array<std::string, 7>, 12>& rows, int euroMax) {
    // The rows slateCartPlan hands over.
    const std::size_t going = rowHoldsAnything(rows[8]) ? rows.size() : kCartSlots;
    for (std::size_t r = 0; r < going; ++r) {
        std::array<std::string_view, 7> fields;
        // The views point into `rows`, which outlives the check.
        std::copy(rows[r].begin(), rows[r].end(), fields.begin());
        if (auto problem = tipProblem(fields, euroMax, true))
            return message(Msg::CartRowRefused, {std::to_string(r + 1), *problem});
    }
    return std::nullopt;
}

std::optional<std::string> listCartProblem(const std::vector<std::string>& entries, int euroMax) {
    std::optional<std::string> first;
    std::size_t further = 0;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const auto problem = listLineProblem(entries[n], euroMax);
        if (!problem) continue;
        if (first) ++further;
        else first = message(Msg::CartLineRefused, {std::to_string(n + 1), *problem});
    }
    if (first && further > 0) *first += " " + message(Msg::CartFurtherLinesRefused, {std::to_string(further)});
    return first;
}

std::string cartTipText(const std::array<std::string, 7>& fields) {
    // Seven empty fields give ",,,," + "%2F" + ",", which is exactly kEmptyCartTip, so cartCount
    // counts such a row as no tip.
    return joined(fields, 0, 5) + "%2F" + joined(fields, 5, 7);
}

std::string cartTipText(std::string entry) {
    // Only the first run of three tabs becomes the gap; a one-tab line "1\t2\t3\t4\t5\t6\t7"
    // becomes "1,2,3,4,5,6,7" with no gap at all.
    const std::size_t gap = entry.find("\t\t\t");
    if (gap != std::string::npos) entry.replace(gap, 3, "%2F");
    std::replace(entry.begin(), entry.end(), '\t', ',');
    return entry;
}

CartPlan slateCartPlan(const std::array<std::array<std::string, 7>, 12>& rows) {
    CartPlan plan{.carts = {}, .ticketTiming = CartTicketTiming::BeforeNextCart};
    CartSlots first;
    // The first cart is made even when rows 1–8 are all empty; their slots then carry the empty
    // marker.
    for (std::size_t k = 0; k < kCartSlots; ++k) first[k] = cartTipText(rows[k]);
    plan.carts.push_back(first);
    if (rowHoldsAnything(rows[8])) {
        CartSlots second;
        // Every slot starts as the empty marker, and then only slots 1–4 are overwritten with rows
        // 9–12.
        second.fill(std::string(kEmptyCartTip));
        for (std::size_t k = 0; k < 4; ++k) second[k] = cartTipText(rows[8 + k]);
        plan.carts.push_back(second);
    }
    return plan;
}

CartPlan listCartPlan(const std::vector<std::string>& entries) {
    CartPlan plan{.carts = {}, .ticketTiming = CartTicketTiming::AfterEachCart};
    // Example: ten entries give carts starting at 0 and 8, the second holding entries 9 and 10 and
    // six empty slots; no entries give no cart.
    for (std::size_t start = 0; start < entries.size(); start += kCartSlots) {
        CartSlots cart;
        for (std::size_t k = 0; k < kCartSlots; ++k)
            cart[k] = start + k < entries.size() ? cartTipText(entries[start + k]) : std::string(kEmptyCartTip);
        plan.carts.push_back(cart);
    }
    return plan;
}

CartCount cartCount(const CartPlan& plan) {
    CartCount count{.tips = 0, .carts = static_cast<int>(plan.carts.size())};
    for (const CartSlots& cart : plan.carts)
        for (const std::string& tip : cart) count.tips += tip != kEmptyCartTip;
    return count;
}

std::string cartAddress(const CartSettings& settings, const CartOrder& order) {
    // The portal's address with its values encoded for its own query ...
    std::string portal = "https://" + settings.portalHost + std::string(kPortalPath) + percentEncoded(order.ticket) +
                         "&spiel77_teilnahme=" + percentEncoded(flag(order.games.spiel77)) +
                         "&super6_teilnahme=" + percentEncoded(flag(order.games.super6)) +
                         "&gs_teilnahme=" + percentEncoded(flag(order.games.glueck));
    for (std::size_t k = 0; k < kCartSlots; ++k) portal += std::string(kSlotNames[k]) + portalTipValue(order.tips[k]);
    // kPortalTail is appended unencoded here; the whole-address encoding below turns its "$" into
    // "%24" inside the "diurl".
    portal += std::string(kPortalFixed) + percentEncoded(settings.partnerCode) + std::string(kPortalTail);
    // ... then as a whole the forwarding's "diurl", its own values encoded once.
    return std::string(settings.redirectHttps ? "https://" : "http://") + settings.redirectHost +
           "/click.asp?ref=" + percentEncoded(settings.partnerNumber) + "&site=" + percentEncoded(settings.siteNumber) +
           "&type=text&tnb=60&diurl=" + percentEncoded(portal, ",");
}

}  // namespace tombolix
