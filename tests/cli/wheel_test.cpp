// "wheel": the tickets of a reduced wheel as the command prints them, checked here on their own against the
// guarantee, the Euro pairs and the JSON object; and the input it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"
#include "../support/wheel_naive_check.h"

namespace {

using Result = tombolix::test::CliResult;

// Puts the subcommand in front so each case lists only its options, and passes the system temp
// directory as runCli's second argument.
Result wheel(std::vector<std::string> args) {
    args.insert(args.begin(), "wheel");
    return tombolix::test::runCli(args, std::filesystem::temp_directory_path().string());
}

// Gives one vector of integers per output line. Reading a line stops at its first field that is
// not an integer. A blank line gives an empty vector, which then fails the size check below rather
// than being skipped.
std::vector<std::vector<int>> linesOfNumbers(const std::string& text) {
    std::vector<std::vector<int>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::vector<int> numbers;
        for (int n; fields >> n;) numbers.push_back(n);
        lines.push_back(numbers);
    }
    return lines;
}

TEST(CliWheel, TicketsKeepTheirGuaranteeAndCarryTheEuroPairs) {
    // These are the numbers of the --numbers argument, sorted. The command gets them with 50
    // first, so the membership check below does not depend on the order of the input.
    const std::vector<int> chosen = {3, 7, 12, 19, 23, 31, 40, 44, 47, 50};
    // Each case holds the guarantee as typed, the t and m it stands for, the optional --euro text
    // and the expected pairs. With "1,2,3", the pairs run {1,2}, {1,3}, {2,3} and then {1,2}
    // again. "12 1" yields {1,12}, so each pair comes out in ascending order.
    const struct {
        const char* guarantee;
        int t, m;
        const char* euro;
        std::vector<std::vector<int>> pairs;  // the Euro pairs of the first tickets, in turn
    } cases[] = {
        {"3if3", 3, 3, nullptr, {}},
        {"3 if 4", 3, 4, "5,9", {{5, 9}, {5, 9}}},
        {"2if5", 2, 5, "1,2,3", {{1, 2}, {1, 3}, {2, 3}, {1, 2}}},
        {"4if5", 4, 5, "12 1", {{1, 12}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guarantee);
        std::vector<std::string> args = {"--numbers", "50,3,7,12,19,23,31,40,44,47", "--guarantee", c.guarantee,
                                         "--seconds", "0.05"};
        // A null euro means there is no --euro option, and each line then has five numbers instead
        // of seven.
        if (c.euro) args.insert(args.end(), {"--euro", c.euro});
        const Result r = wheel(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto lines = linesOfNumbers(r.out);
        ASSERT_FALSE(lines.empty());
        std::vector<std::vector<int>> tickets;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            // Five main numbers come first; with --euro, the two Euro numbers follow them, making
            // seven integers.
            ASSERT_EQ(line.size(), c.euro ? 7u : 5u) << r.out;
            const std::vector<int> main(line.begin(), line.begin() + 5);
            // Sorted with no equal neighbours means the five main numbers are strictly ascending,
            // so no ticket repeats a number.
            EXPECT_TRUE(std::is_sorted(main.begin(), main.end()) && std::adjacent_find(main.begin(), main.end()) == main.end());
            for (const int n : main) {
                EXPECT_TRUE(std::count(chosen.begin(), chosen.end(), n)) << n;
            }
            // Only the first pairs.size() tickets have their Euro pair checked; later tickets are
            // not pinned.
            if (i < c.pairs.size()) {
                EXPECT_EQ(std::vector<int>(line.begin() + 5, line.end()), c.pairs[i]);
            }
            tickets.push_back(main);
        }
        // The tickets taken as whole rows must come in lexicographic order.
        EXPECT_TRUE(std::is_sorted(tickets.begin(), tickets.end()));
        // The naive check tests the t-if-m guarantee over the chosen numbers independently of the
        // command's own search.
        EXPECT_TRUE(tombolix::wheel::naive::holds(tickets, chosen, c.t, c.m));
        // The same seed and budget give the same tickets.
        EXPECT_EQ(wheel(args).out, r.out);
    }
}

TEST(CliWheel, JsonHoldsTheTicketsAndTheOutcomes) {
    const std::vector<std::string> args = {"--numbers", "1,2,3,4,5,6", "--guarantee", "5if5", "--euro", "1,2", "--json"};
    const Result r = wheel(args);
    ASSERT_EQ(r.code, 0) << r.err;
    // Six numbers, every five of them: six tickets.
    EXPECT_EQ(r.out.rfind("{\"numbers\":[1,2,3,4,5,6],\"guarantee\":\"5 if 5\",\"tickets\":[[1,2,3,4,5],[1,2,3,4,6],"
                          "[1,2,3,5,6],[1,2,4,5,6],[1,3,4,5,6],[2,3,4,5,6]],\"euro\":[[1,2],[1,2],[1,2],[1,2],[1,2],[1,2]],"
                          "\"proven\":true,",
                          0),
              0u)
        << r.out;
    // Five of the six drawn: a ticket holds all five, and each of the six subsets is one draw.
    EXPECT_NE(r.out.find("{\"drawn\":5,\"guaranteed\":5,\"subsets\":[0,0,0,0,0,6],\"draws\":[0,0,0,0,0,6]}"),
              std::string::npos)
        << r.out;
    // No number drawn among the six: C(44,5) draws with no hit.
    EXPECT_NE(r.out.find("{\"drawn\":0,\"guaranteed\":0,\"subsets\":[1,0,0,0,0,0],\"draws\":[1086008,0,0,0,0,0]}"),
              std::string::npos)
        << r.out;
}

// Each case names a text that must appear in the first line of stderr. For example, the duplicated
// 5 must be named, and the list of five numbers expects "6".
TEST(CliWheel, BadInputIsAClearErrorWithExitCodeTwo) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--numbers", "0,1,2,3,4,5", "--guarantee", "3if3"}, "0"},
        {{"--numbers", "1,2,3,4,5,51", "--guarantee", "3if3"}, "51"},
        {{"--numbers", "1,2,3,4,5,5,6", "--guarantee", "3if3"}, "5"},
        {{"--numbers", "1,2,3,4,5", "--guarantee", "3if3"}, "6"},
        {{"--numbers", "1,2,3,4,5,6,x", "--guarantee", "3if3"}, "1,2,3,4,5,6,x"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "4if3"}, "4 if 3"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "1if2"}, "1 if 2"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "3if6"}, "3 if 6"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "three"}, "three"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "3if3", "--euro", "1,13"}, "13"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "3if3", "--euro", "4"}, "Euro"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "3if3", "--seconds", "-1"}, "--seconds"},
        {{"--numbers", "1,2,3,4,5,6"}, "--guarantee"},
        {{"--guarantee", "3if3"}, "--numbers"},
        {{"--numbers", "1,2,3,4,5,6", "--guarantee", "3if3", "--set", "UpDown8=3"}, "--set"},
    };
    for (const auto& c : cases) {
        const Result r = wheel(c.args);
        // The trace shows only the first line of the error, which is the line the check searches.
        SCOPED_TRACE(r.err.substr(0, r.err.find('\n')));
        EXPECT_EQ(r.code, 2);
        // A refused run prints nothing on stdout; it only exits with 2 and writes to stderr.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.substr(0, r.err.find('\n')).find(c.says), std::string::npos);
    }
}

}  // namespace
