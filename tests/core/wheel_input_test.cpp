// The guarantee's text and what a wheel is built from: every accepted spelling, and every kind of bad input
// with the sentence it gets.
#include "core/wheel/wheel_input.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wheel/euro_pairs.h"
#include "core/wheel/guarantee.h"

namespace tombolix::wheel {
namespace {

// The message of the std::invalid_argument thrown by `call`, or "no error".
template <class Call>
std::string errorOf(Call call) {
    // Only invalid_argument is caught, so other exceptions still fail the test, and a call that
    // throws nothing yields "no error", which compares like any other message.
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

// "if" is read in any case, spaces and tabs around or between the parts are free, and leading
// zeros are accepted.
TEST(WheelGuarantee, ParsesEverySpellingOfTIfM) {
    const struct {
        const char* text;
        Guarantee expected;
    } cases[] = {
        {"3if4", {3, 4}},
        {"3 if 4", {3, 4}},
        {" 2 IF 5 ", {2, 5}},
        {"4If4", {4, 4}},
        {"5\tif\t5", {5, 5}},
        {"03 if 04", {3, 4}},
        // Parsing only reads; the range is checked apart.
        {"4 if 3", {4, 3}},
        {"0if9", {0, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseGuarantee(c.text), c.expected);
    }
    // Writing a guarantee back puts single spaces around "if".
    EXPECT_EQ(guaranteeText({3, 4}), "3 if 4");
}

TEST(WheelGuarantee, RefusesTextsThatAreNoGuarantee) {
    for (const char* text : {"", "3", "3 if", "if 4", "3 of 4", "3 i f 4", "3if4x", "3 if 4 if 5", "-3 if 4",
                             "3.0 if 4", "100 if 4", "3if", "three if four"}) {
        SCOPED_TRACE(text);
        // Each refusal quotes the input text in the same sentence, whatever the kind of mistake.
        EXPECT_EQ(errorOf([&] { parseGuarantee(text); }),
                  "\"" + std::string(text) + "\" is no guarantee: write it as t if m, e.g. \"3 if 4\"");
    }
}

TEST(WheelInput, NamesTheFirstProblem) {
    const std::vector<int> six{1, 2, 3, 4, 5, 6};
    std::vector<int> twentySix;
    for (int n = 1; n <= 26; ++n) twentySix.push_back(n);
    const struct {
        std::vector<int> numbers;
        Guarantee guarantee;
        const char* error;
    } cases[] = {
        {six, {3, 3}, "no error"},
        {{50, 1, 17, 33, 2, 9, 44}, {2, 5}, "no error"},
        {{1, 2, 3, 4, 5, 51}, {3, 3}, "main number 51 is outside 1–50"},
        {{0, 2, 3, 4, 5, 6}, {3, 3}, "main number 0 is outside 1–50"},
        {{1, 2, 3, 4, 5, 6, 3}, {3, 3}, "main number 3 is chosen twice"},
        {{1, 2, 3, 4, 5}, {3, 3}, "a wheel needs at least 6 main numbers, 5 are chosen"},
        {twentySix, {3, 3}, "a wheel takes at most 25 main numbers, 26 are chosen"},
        {six, {4, 3}, "the guarantee 4 if 3 is not possible: t if m needs 2 ≤ t ≤ m ≤ 5"},
        {six, {1, 3}, "the guarantee 1 if 3 is not possible: t if m needs 2 ≤ t ≤ m ≤ 5"},
        {six, {3, 6}, "the guarantee 3 if 6 is not possible: t if m needs 2 ≤ t ≤ m ≤ 5"},
        {{1, 2, 3, 4}, {3, 5}, "the guarantee 3 if 5 needs at least 5 chosen main numbers, 4 are chosen"},
        // The numbers are named before the guarantee, which is named before their count.
        {{1, 60}, {4, 3}, "main number 60 is outside 1–50"},
        {{1, 2}, {4, 3}, "the guarantee 4 if 3 is not possible: t if m needs 2 ≤ t ≤ m ≤ 5"},
        {{7}, {2, 2}, "the guarantee 2 if 2 needs at least 2 chosen main numbers, 1 is chosen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(errorOf([&] { checkWheelInput(c.numbers, c.guarantee); }), c.error);
    }
    // Without a guarantee only the numbers count.
    EXPECT_EQ(errorOf([] { checkChosenNumbers({7}); }), "a wheel needs at least 6 main numbers, 1 is chosen");
    // An empty list is worded "none is chosen".
    EXPECT_EQ(errorOf([] { checkChosenNumbers({}); }), "a wheel needs at least 6 main numbers, none is chosen");
    EXPECT_EQ(errorOf([] { checkChosenNumbers({9, 8, 7, 6, 5, 4}); }), "no error");
}

TEST(WheelInput, TicketsMustBeFiveOfTheChosenNumbers) {
    const std::vector<int> chosen{3, 8, 12, 20, 31, 40, 47};
    // Ticket numbers in messages start at 1, and each ticket must hold exactly five of the chosen
    // numbers.
    EXPECT_EQ(errorOf([&] {
                  checkTickets({ticketOf({3, 8, 12, 20, 31}), ticketOf({8, 12, 31, 40, 47})}, chosen);
              }),
              "no error");
    EXPECT_EQ(errorOf([&] {
                  checkTickets({ticketOf({3, 8, 12, 20, 31}), ticketOf({8, 12, 31, 40})}, chosen);
              }),
              "ticket 2 holds 4 main numbers instead of 5");
    EXPECT_EQ(errorOf([&] {
                  checkTickets({ticketOf({3, 8, 12, 20, 31, 40})}, chosen);
              }),
              "ticket 1 holds 6 main numbers instead of 5");
    EXPECT_EQ(errorOf([&] {
                  checkTickets({ticketOf({3, 8, 12, 21, 31})}, chosen);
              }),
              "ticket 1 holds 21, which is not among the chosen numbers");
    // The chosen numbers are checked before the tickets, so an empty ticket list with two chosen
    // numbers reports the count of chosen numbers.
    EXPECT_EQ(errorOf([&] { checkTickets({}, {3, 8}); }), "a wheel needs at least 6 main numbers, 2 are chosen");
}

TEST(WheelEuroPairs, CyclesEveryPairInOrderAndFixesASinglePair) {
    // Pairs are written smaller first: with two numbers the single pair repeats, and with three
    // the pairs cycle in ascending order.
    EXPECT_EQ(euroPairs({9, 2}, 3), (std::vector<EuroPair>{{2, 9}, {2, 9}, {2, 9}}));
    EXPECT_EQ(euroPairs({5, 1, 3}, 7), (std::vector<EuroPair>{{1, 3}, {1, 5}, {3, 5}, {1, 3}, {1, 5}, {3, 5}, {1, 3}}));
    EXPECT_TRUE(euroPairs({1, 2}, 0).empty());

    // All 66 pairs of twelve numbers over 200 tickets: each pair 3 or 4 times, every pair distinct and
    // ascending within the cycle.
    std::vector<int> twelve;
    for (int n = 12; n >= 1; --n) twelve.push_back(n);
    // 200 tickets over 66 pairs is 3 · 66 + 2, so two pairs appear four times and the rest three
    // times.
    const std::vector<EuroPair> pairs = euroPairs(twelve, 200);
    std::map<std::pair<int, int>, int> played;
    for (const EuroPair& pair : pairs) {
        EXPECT_LT(pair.first, pair.second);
        ++played[{pair.first, pair.second}];
    }
    EXPECT_EQ(played.size(), 66u);
    for (const auto& [pair, times] : played) EXPECT_TRUE(times == 3 || times == 4);
}

TEST(WheelEuroPairs, RefusesBadEuroNumbers) {
    const struct {
        std::vector<int> numbers;
        const char* error;
    } cases[] = {
        {{1, 13}, "Euro number 13 is outside 1–12"},
        {{0, 5}, "Euro number 0 is outside 1–12"},
        {{4, 7, 4}, "Euro number 4 is chosen twice"},
        {{4}, "a wheel needs at least 2 Euro numbers, 1 is chosen"},
        {{}, "a wheel needs at least 2 Euro numbers, none is chosen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(errorOf([&] { euroPairs(c.numbers, 5); }), c.error);
    }
}

}  // namespace
}  // namespace tombolix::wheel
