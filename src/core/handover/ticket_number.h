#pragma once
// The ticket number of the shopping-cart hand-over: seven digits, drawn so that, as far as the chosen level
// asks, it has never been a Spiel 77 or Super 6 winning number of the sibling lottery's draw file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/random.h"
#include "core/draws/ziehung.h"

namespace tombolix {

using TicketNumber = std::array<std::uint8_t, 7>;  // d1 … d7, each 0 … 9

// How much of the number must never have been drawn (RadioGroup2's item index).
enum class TicketCheck : int {
    None = 0,        // purely random
    Whole = 1,       // d1…d7 never a Spiel 77 number, d2…d7 never a Super 6 number
    LastSix = 2,     // d2…d7 never the last six Spiel 77 digits nor the Super 6 number
    LastFive = 3,    // d3…d7 never the last five digits of either
    LastFour = 4,    // d4…d7 never the last four digits of either
};
inline constexpr int kTicketCheckLevels = 5;

// After this many conflicts at one level the drawing goes on at the level below.
inline constexpr int kTicketConflictsPerLevel = 1000;

// True when the number collides with this draw at this level (never at None).
bool ticketCollides(const TicketNumber& ticket, const Ziehung& draw, TicketCheck level);

// Draws d1…d7 from the generator. Unless the level is None, a number colliding with any draw is replaced by
// seven new digits; after kTicketConflictsPerLevel replacements the level drops by one, and at None the
// number drawn last stays. The generator is called exactly as often as a scan of the draws from the first
// one after every replacement would call it, so a seed gives the same number either way.
TicketNumber drawTicketNumber(const std::vector<Ziehung>& draws, TicketCheck level, Zufall& random);

// "1234567".
std::string ticketText(const TicketNumber& ticket);

// The search button's answer: the first draw whose Spiel 77 number is d1…d7 or whose Super 6 number is d2…d7.
std::string ticketSearchMessage(const TicketNumber& ticket, const std::vector<Ziehung>& draws);

// The sibling lottery's draw file (records of the Ziehung layout). A missing, unreadable or damaged file (a
// size that is no whole number of records) gives no draws, so nothing is checked against it.
std::vector<Ziehung> readSiblingDraws(const std::filesystem::path& file);

}  // namespace tombolix
