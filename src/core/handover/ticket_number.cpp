#include "core/handover/ticket_number.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/base/dates.h"
#include "core/base/file_access.h"
#include "core/settings/message_table.h"
#include "core/draws/draw_file.h"

namespace tombolix {

namespace {

// The digits as a decimal number; none when one is no single digit (such a record can match nothing).
std::optional<std::uint32_t> key(std::span<const std::uint8_t> digits) {
    std::uint32_t k = 0;
    for (std::uint8_t d : digits) {
        if (d > 9) return std::nullopt;
        k = k * 10 + d;
    }
    return k;
}

std::span<const std::uint8_t> last(std::span<const std::uint8_t> digits, std::size_t n) {
    return digits.subspan(digits.size() - n);
}

// The draws' forbidden endings at one level as sorted keys, so each attempt is two binary searches
// instead of a pass over the whole file.
class Forbidden {
public:
    Forbidden(const std::vector<Ziehung>& draws, TicketCheck level) : level_(level) {
        for (const Ziehung& z : draws) {
            const std::span<const std::uint8_t> s77(z.spiel77), s6(z.super6);
            switch (level_) {
            case TicketCheck::None: break;
            case TicketCheck::Whole: add(spiel77_, s77), add(super6_, s6); break;
            case TicketCheck::LastSix: add(super6_, last(s77, 6)), add(super6_, s6); break;
            case TicketCheck::LastFive: add(super6_, last(s77, 5)), add(super6_, last(s6, 5)); break;
            case TicketCheck::LastFour: add(super6_, last(s77, 4)), add(super6_, last(s6, 4)); break;
            }
        }
        for (auto* keys : {&spiel77_, &super6_}) {
            std::sort(keys->begin(), keys->end());
            keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
        }
    }

    bool contains(const TicketNumber& ticket) const {
        const std::span<const std::uint8_t> t(ticket);
        switch (level_) {
        case TicketCheck::None: return false;
        case TicketCheck::Whole: return has(spiel77_, t) || has(super6_, last(t, 6));
        case TicketCheck::LastSix: return has(super6_, last(t, 6));
        case TicketCheck::LastFive: return has(super6_, last(t, 5));
        case TicketCheck::LastFour: return has(super6_, last(t, 4));
        }
        return false;
    }

private:
    static void add(std::vector<std::uint32_t>& keys, std::span<const std::uint8_t> digits) {
        if (const auto k = key(digits)) keys.push_back(*k);
    }
    static bool has(const std::vector<std::uint32_t>& keys, std::span<const std::uint8_t> digits) {
        return std::binary_search(keys.begin(), keys.end(), *key(digits));
    }

    TicketCheck level_;
    // Whole compares seven digits with Spiel 77 and six with Super 6; every lower level compares one
    // length with both, so its keys all go into the second list.
    std::vector<std::uint32_t> spiel77_;
    std::vector<std::uint32_t> super6_;
};

TicketNumber drawDigits(Zufall& random) {
    TicketNumber t{};
    for (std::uint8_t& d : t) d = static_cast<std::uint8_t>(random.next(10));
    return t;
}

bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) { return std::ranges::equal(a, b); }

}  // namespace

bool ticketCollides(const TicketNumber& ticket, const Ziehung& draw, TicketCheck level) {
    const std::span<const std::uint8_t> t(ticket), s77(draw.spiel77), s6(draw.super6);
    switch (level) {
    case TicketCheck::None: return false;
    case TicketCheck::Whole: return same(t, s77) || same(last(t, 6), s6);
    case TicketCheck::LastSix: return same(last(t, 6), last(s77, 6)) || same(last(t, 6), s6);
    case TicketCheck::LastFive: return same(last(t, 5), last(s77, 5)) || same(last(t, 5), last(s6, 5));
    case TicketCheck::LastFour: return same(last(t, 4), last(s77, 4)) || same(last(t, 4), last(s6, 4));
    }
    return false;
}

TicketNumber drawTicketNumber(const std::vector<Ziehung>& draws, TicketCheck level, Zufall& random) {
    TicketNumber ticket = drawDigits(random);
    int current = std::clamp(static_cast<int>(level), 0, kTicketCheckLevels - 1);
    if (current == 0 || draws.empty()) return ticket;
    // Whether a number collides with any draw is all the scan from the first draw decides: on a collision it
    // draws anew and starts over, without one it keeps the number. So a lookup gives the same numbers.
    Forbidden forbidden(draws, static_cast<TicketCheck>(current));
    int conflicts = 0;
    while (forbidden.contains(ticket)) {
        ticket = drawDigits(random);
        if (++conflicts < kTicketConflictsPerLevel) continue;
        conflicts = 0;
        if (--current == 0) break;
        forbidden = Forbidden(draws, static_cast<TicketCheck>(current));
    }
    return ticket;
}

std::string ticketText(const TicketNumber& ticket) {
    std::string text;
    for (std::uint8_t d : ticket) text += static_cast<char>('0' + d);
    return text;
}

std::string ticketSearchMessage(const TicketNumber& ticket, const std::vector<Ziehung>& draws) {
    const std::span<const std::uint8_t> t(ticket);
    for (const Ziehung& z : draws) {
        const bool super6 = same(last(t, 6), z.super6);
        if (!super6 && !same(t, z.spiel77)) continue;
        return message(super6 ? Msg::TicketDrawnSuper6 : Msg::TicketDrawnSpiel77, {formatDate(z.date)});
    }
    return message(Msg::TicketNeverDrawn);
}

std::vector<Ziehung> readSiblingDraws(const std::filesystem::path& file) {
    try {
        const DrawFileContent content = parseDrawFile(readRegularFile(file));
        if (content.strayBytes != 0) return {};
        return content.draws;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace tombolix
