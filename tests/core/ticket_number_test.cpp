// The ticket number of the shopping cart: the check levels against the sibling draws, the drawing with its
// fall-back, the search's answer and the reading of the sibling draw file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/base/dates.h"
#include "core/handover/ticket_number.h"

namespace tombolix {
namespace {

TicketNumber ticket(const std::string& digits) {
    TicketNumber t{};
    for (std::size_t i = 0; i < 7; ++i) t[i] = static_cast<std::uint8_t>(digits[i] - '0');
    return t;
}

Ziehung sibling(DayNumber date, const std::string& spiel77, const std::string& super6) {
    Ziehung z;
    z.date = date;
    for (std::size_t i = 0; i < 7; ++i) z.spiel77[i] = static_cast<std::uint8_t>(spiel77[i] - '0');
    for (std::size_t i = 0; i < 6; ++i) z.super6[i] = static_cast<std::uint8_t>(super6[i] - '0');
    return z;
}

// The drawing as the rule reads, draw by draw: every collision draws anew and starts over at the first draw.
TicketNumber literalDraw(const std::vector<Ziehung>& draws, int level, Zufall& random) {
    auto digits = [&] {
        TicketNumber t{};
        for (auto& d : t) d = static_cast<std::uint8_t>(random.next(10));
        return t;
    };
    TicketNumber t = digits();
    if (level == 0) return t;
    int conflicts = 0;
    for (std::size_t i = 0; i < draws.size();) {
        if (!ticketCollides(t, draws[i], static_cast<TicketCheck>(level))) {
            ++i;
            continue;
        }
        t = digits();
        i = 0;
        if (++conflicts == kTicketConflictsPerLevel) {
            conflicts = 0;
            if (--level == 0) return t;
        }
    }
    return t;
}

TEST(TicketNumberTest, EachLevelComparesItsDigits) {
    // Spiel 77 1234567, Super 6 765432.
    const Ziehung z = sibling(dayNumber(2020, 1, 4), "1234567", "765432");
    struct Case {
        const char* ticket;
        std::array<bool, 5> collides;  // at None, Whole, LastSix, LastFive, LastFour
    };
    const Case cases[] = {
        {"1234567", {false, true, true, true, true}},    // the whole Spiel 77 number
        {"9234567", {false, false, true, true, true}},   // its last six
        {"9934567", {false, false, false, true, true}},  // its last five
        {"9994567", {false, false, false, false, true}}, // its last four
        {"9995567", {false, false, false, false, false}},
        {"0765432", {false, true, true, true, true}},    // d2…d7 the Super 6 number
        {"0065432", {false, false, false, true, true}},  // its last five
        {"0005432", {false, false, false, false, true}}, // its last four
        {"7654320", {false, false, false, false, false}},// the Super 6 digits one place early
    };
    for (const Case& c : cases) {
        for (int level = 0; level < kTicketCheckLevels; ++level) {
            SCOPED_TRACE(std::string(c.ticket) + " at level " + std::to_string(level));
            EXPECT_EQ(ticketCollides(ticket(c.ticket), z, static_cast<TicketCheck>(level)), c.collides[level]);
        }
    }
}

TEST(TicketNumberTest, DrawingAvoidsTheDrawnEndingsAndCallsTheGeneratorAsTheLiteralScan) {
    // Few draws but short endings, so collisions are frequent at level 4; a table of random draws for the rest.
    std::vector<Ziehung> crowded;
    Zufall maker(99);
    for (int i = 0; i < 4000; ++i) {
        Ziehung z;
        for (auto& d : z.spiel77) d = static_cast<std::uint8_t>(maker.next(10));
        for (auto& d : z.super6) d = static_cast<std::uint8_t>(maker.next(10));
        crowded.push_back(z);
    }
    Ziehung stray = crowded.front();
    stray.spiel77[3] = 200;  // a damaged digit matches nothing
    crowded.push_back(stray);
    const std::vector<Ziehung> few(crowded.begin(), crowded.begin() + 5);
    const std::vector<Ziehung>* tables[] = {&few, &crowded};
    for (const std::vector<Ziehung>* draws : tables) {
        for (int level = 0; level < kTicketCheckLevels; ++level) {
            for (std::uint32_t seed = 0; seed < 60; ++seed) {
                SCOPED_TRACE("draws " + std::to_string(draws->size()) + ", level " + std::to_string(level) +
                             ", seed " + std::to_string(seed));
                Zufall fast(seed), literal(seed);
                const TicketNumber got = drawTicketNumber(*draws, static_cast<TicketCheck>(level), fast);
                EXPECT_EQ(got, literalDraw(*draws, level, literal));
                EXPECT_EQ(fast.seed(), literal.seed());
                if (level > 0 && draws == &few) {
                    for (const Ziehung& z : *draws) EXPECT_FALSE(ticketCollides(got, z, static_cast<TicketCheck>(level)));
                }
            }
        }
    }
}

TEST(TicketNumberTest, EveryEndingDrawnFallsBackOneLevelAfterAThousandConflicts) {
    // Spiel 77 and Super 6 numbers 000xxxx and 00xxxx: every four-digit ending is taken, but at level 3 only
    // endings whose fifth-last digit is 0.
    std::vector<Ziehung> draws;
    for (int n = 0; n < 10000; ++n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%07d", n);
        draws.push_back(sibling(0, digits, digits + 1));
    }
    for (std::uint32_t seed : {1u, 4711u, 123456789u}) {
        SCOPED_TRACE(seed);
        Zufall fast(seed), literal(seed);
        const TicketNumber got = drawTicketNumber(draws, TicketCheck::LastFour, fast);
        EXPECT_NE(got[2], 0);  // free at level 3
        EXPECT_EQ(got, literalDraw(draws, 4, literal));
        EXPECT_EQ(fast.seed(), literal.seed());
    }
    // At level 1 only the whole number counts: the fall-back ends at level 0 with the number drawn last.
    std::vector<Ziehung> everyWhole;
    for (int n = 0; n < 1000000; ++n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06d", n);
        everyWhole.push_back(sibling(0, std::string("0") + digits, digits));
    }
    Zufall fast(7);
    const TicketNumber got = drawTicketNumber(everyWhole, TicketCheck::Whole, fast);
    Zufall replay(7);
    TicketNumber last{};
    for (int n = 0; n <= kTicketConflictsPerLevel; ++n)
        for (auto& d : last) d = static_cast<std::uint8_t>(replay.next(10));
    EXPECT_EQ(got, last);
    EXPECT_EQ(fast.seed(), replay.seed());
}

TEST(TicketNumberTest, SearchNamesTheFirstDrawAndPrefersSuper6) {
    const std::vector<Ziehung> draws = {
        sibling(dayNumber(2019, 3, 2), "5555555", "111111"),
        sibling(dayNumber(2019, 3, 9), "1234567", "999999"),
        sibling(dayNumber(2019, 3, 16), "1234567", "234567"),
        sibling(dayNumber(2019, 3, 23), "0000000", "765432"),
    };
    struct Case {
        const char* ticket;
        std::string message;
    };
    const Case cases[] = {
        {"1234567", "LosNr. wurde am 09.03.2019 im Spiel 77 gezogen"},
        {"8765432", "LosNr. wurde am 23.03.2019 bei der Super 6 gezogen"},
        {"0000001", "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        EXPECT_EQ(ticketSearchMessage(ticket(c.ticket), draws), c.message);
    }
    // One draw matching in both games reports the Super 6.
    EXPECT_EQ(ticketSearchMessage(ticket("1234567"), {draws[2]}), "LosNr. wurde am 16.03.2019 bei der Super 6 gezogen");
    EXPECT_EQ(ticketText(ticket("0120034")), "0120034");
}

TEST(TicketNumberTest, SiblingFileReadsWholeFilesOnly) {
    const auto folder = std::filesystem::temp_directory_path() / ("tombolix-ticket-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Ziehung z = sibling(dayNumber(2021, 6, 5), "7654321", "654321");
    const auto bytes = z.toBytes();
    const std::string record(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ofstream(folder / "whole.dat", std::ios::binary) << record << record;
    std::ofstream(folder / "damaged.dat", std::ios::binary) << record << "abc";
    EXPECT_EQ(readSiblingDraws(folder / "whole.dat"), (std::vector<Ziehung>{z, z}));
    EXPECT_TRUE(readSiblingDraws(folder / "damaged.dat").empty());
    EXPECT_TRUE(readSiblingDraws(folder / "missing.dat").empty());
    EXPECT_TRUE(readSiblingDraws(folder).empty());  // a folder
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tombolix
