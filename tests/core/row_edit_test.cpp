// The row edit's way into and out of the number-choice dialog.
#include "core/slate/row_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tombolix {
namespace {

TEST(RowEdit, FieldsAreReadUpToTheFirstThatIsNoNumber) {
    struct Case {
        std::vector<std::string> fields;
        std::vector<int> ticked;
    };
    const std::vector<Case> cases = {
        {{"1", "12", "23", "34", "50"}, {1, 12, 23, 34, 50}},
        {{"7", "x", "3", "", ""}, {7}},
        {{"", "5", "6", "7", "8"}, {}},
        {{"0", "5", "6", "7", "8"}, {}},
        {{"9", "51", "6", "7", "8"}, {9}},
        {{"9", "-3", "6", "7", "8"}, {9}},
        {{"44", "3", "", "8", "9"}, {44, 3}},  // field order, not sorted
        {{"7", "7", "3", "", ""}, {7, 3}},  // a repeat is ticked once and does not stop the reading
        {{"07", "+8", " 9", "10", ""}, {7, 8}},  // as toInt reads: leading zeros and a sign, no blanks
        {{"5", "5,0", "6", "", ""}, {5}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& f : c.fields) trace += "[" + f + "]";
        SCOPED_TRACE(trace);
        EXPECT_EQ(numbersToTick(c.fields), c.ticked);
    }
}

TEST(RowEdit, TickedNumbersFillTheFieldsInAscendingOrder) {
    using Fields = std::vector<std::optional<std::string>>;
    const auto keep = std::nullopt;
    struct Case {
        std::vector<int> ticked;
        std::size_t fieldCount;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {{50, 3, 17, 1, 22}, 5, {"1", "3", "17", "22", "50"}},
        {{4, 9}, 5, {"4", "9", keep, keep, keep}},  // the rest keep their text
        {{}, 5, {keep, keep, keep, keep, keep}},
        {{2, 4, 6, 8, 10, 12, 49}, 5, {"2", "4", "6", "8", "10"}},  // the lowest that fit
        {{1, 50}, 1, {"1"}},
        {{1, 50}, 0, {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (int n : c.ticked) trace += std::to_string(n) + " ";
        SCOPED_TRACE(trace + "into " + std::to_string(c.fieldCount));
        std::array<bool, kNumberRange> ticked{};
        for (int n : c.ticked) ticked[static_cast<std::size_t>(n - 1)] = true;
        EXPECT_EQ(fieldsAfterChoice(ticked, c.fieldCount), c.fields);
    }
}

}  // namespace
}  // namespace tombolix
