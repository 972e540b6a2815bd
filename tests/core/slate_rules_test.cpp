// Slate field rules, the row edit's Euro numbers and the number list file.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/base/random.h"
#include "core/slate/slate_rules.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// Leading zeros and a plus sign are dropped. Zero, a negative value, a value above the maximum, a
// trailing blank or a value too large to parse all give an empty field.
TEST(SlateRulesField, NormalisesOrEmpties) {
    const struct {
        const char* text;
        int maximum;
        const char* result;
    } cases[] = {
        {"5", 50, "5"},     {"50", 50, "50"}, {"51", 50, ""},  {"07", 50, "7"}, {"0", 50, ""},
        {"-3", 50, ""},     {"abc", 50, ""},  {"", 50, ""},    {"1 ", 50, ""},  {"+12", 50, "12"},
        {"99999999999", 50, ""},
        {"8", 8, "8"},      {"9", 8, ""},     {"10", 8, ""},   {"9", 10, "9"},  {"10", 10, "10"},
        {"11", 10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" max " + std::to_string(c.maximum));
        EXPECT_EQ(normaliseField(c.text, c.maximum), c.result);
    }
}

TEST(SlateRulesEuro, DistinctSmallerFirstWithinOneToEight) {
    // Across 2000 seeds both numbers lie in 1 to 8 and the first is strictly smaller, which also
    // makes them distinct.
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        Zufall rng(seed);
        const std::array<int, 2> e = completeEuroNumbers(rng);
        ASSERT_GE(e[0], 1) << seed;
        ASSERT_LT(e[0], e[1]) << seed;
        ASSERT_LE(e[1], 8) << seed;
    }
}

TEST(SlateRulesEuro, DrawsInTheFixedOrder) {
    // Seed 0 repeats the first number once, seed 6 needs the exchange, seed 10 repeats twice.
    const struct {
        std::uint32_t seed;
        std::array<int, 2> euro;
        std::uint32_t seedAfter;
    } cases[] = {
        {0, {1, 7}, 3698175007u},
        {6, {1, 2}, 40334492u},
        {10, {3, 8}, 3891171590u},
    };
    for (const auto& c : cases) {
        Zufall rng(c.seed);
        EXPECT_EQ(completeEuroNumbers(rng), c.euro) << c.seed;
        // The seed after the call pins how many random draws were used, so a change in their order
        // or number fails even where the two numbers stay the same.
        EXPECT_EQ(rng.seed(), c.seedAfter) << c.seed;
    }
}

class SlateRulesNumberList : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock count gives each test a fresh folder. TearDown removes it with an error code,
        // so a failed removal never throws out of the test.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("tombolix_number_list_" + std::to_string(stamp));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string bytesOf(const fs::path& file) const {
        // Read in binary so that each CR LF stays exactly as written.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder_;
};

// Each of the 50 numbers gets one CR LF-ended line: the weight if checked, empty if not. Numbers 7
// and 50 are indices 6 and 49.
TEST_F(SlateRulesNumberList, SavesOneCrLfLinePerNumber) {
    std::array<NumberChoice, 50> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i].checked = false;
    numbers[0] = {true, "3"};
    numbers[6] = {true, ""};  // an empty weight is saved as "1"
    numbers[49] = {true, "2,5"};
    const fs::path file = folder_ / "20150605.vlw";
    saveNumberList(file, numbers);

    std::string expected = "3\r\n";
    for (int i = 2; i <= 50; ++i) expected += (i == 7 ? "1" : i == 50 ? "2,5" : "") + std::string("\r\n");
    EXPECT_EQ(bytesOf(file), expected);
}

TEST_F(SlateRulesNumberList, RoundTrip) {
    std::array<NumberChoice, 50> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i].checked = i % 3 != 0;
        // Unchecked numbers carry "1" because a loaded unchecked number has weight "1", so the
        // element-wise comparison needs the same value.
        numbers[i].weight = numbers[i].checked ? std::to_string(i % 4 + 1) : "1";
    }
    numbers[10].weight = "Gewicht ä";  // written as Windows-1252, read back as UTF-8
    const fs::path file = folder_ / "list.vlw";
    saveNumberList(file, numbers);
    const auto loaded = loadNumberList(file);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(loaded[i].checked, numbers[i].checked) << i + 1;
        EXPECT_EQ(loaded[i].weight, numbers[i].weight) << i + 1;
    }
    // The "ä" has to appear in the file as one byte.
    EXPECT_NE(bytesOf(file).find("\r\nGewicht \xE4\r\n"), std::string::npos);
}

TEST_F(SlateRulesNumberList, ShortFileUnchecksTheMissingNumbers) {
    // 30 lines: line 2 empty, the others weights; numbers 31 to 50 have no line at all.
    std::string text;
    // An empty line and a missing line both load as unchecked with weight "1"; any other line is
    // checked and keeps its text as the weight.
    for (int i = 1; i <= 30; ++i) text += (i == 2 ? std::string() : std::to_string(i)) + "\r\n";
    const fs::path file = folder_ / "short.vlw";
    std::ofstream(file, std::ios::binary) << text;

    const auto loaded = loadNumberList(file);
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE(i);
        const NumberChoice& n = loaded[static_cast<std::size_t>(i - 1)];
        const bool checked = i <= 30 && i != 2;
        EXPECT_EQ(n.checked, checked);
        EXPECT_EQ(n.weight, checked ? std::to_string(i) : "1");
    }
}

TEST_F(SlateRulesNumberList, MissingFileThrows) {
    // A missing file throws rather than loading as all unchecked.
    EXPECT_THROW(loadNumberList(folder_ / "none.vlw"), std::runtime_error);
}

}  // namespace
}  // namespace tombolix
