#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "slate/tip_file.h"

namespace {

using tombolix::SlateFieldTexts;

TEST(TipFile, LinesAreSplitAtTheirCommasFromTheLeft) {
    struct Case {
        std::string line;
        std::array<std::string, 7> fields;
    };
    const Case cases[] = {
        {"3,12,25,40,49,2,5", {"3", "12", "25", "40", "49", "2", "5"}},
        {"3,12,7", {"3", "12", "", "", "", "", "7"}},
        {"1\t2\t3\t4\t5\t\t\t6\t7", {"", "", "", "", "", "", "1\t2\t3\t4\t5\t\t\t6\t7"}},
        {"1,2,3,4,5,6,7,8", {"1", "2", "3", "4", "5", "6", "7,8"}},
        {"", {"", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(tombolix::splitTipLine(c.line), c.fields) << c.line;
}

TEST(TipFile, OnlyRowsWithAFirstNumberAreSaved) {
    SlateFieldTexts slate{};
    slate[1] = {"3", "12", "25", "40", "49", "2", "5"};
    slate[6] = {"1", "", "", "", "", "", "9"};
    slate[8] = {"", "7", "8", "9", "10", "1", "2"};
    EXPECT_EQ(tombolix::slateTipFileLines(slate), (std::vector<std::string>{"3,12,25,40,49,2,5", "1,,,,,,9"}));
}

TEST(TipFile, LoadingFillsEveryRowAndNormalisesTheFields) {
    const auto file = std::filesystem::temp_directory_path() / "tombolix-tip-file-test.vlt";
    std::ofstream(file, std::ios::binary) << "3,12,7\r\n07,51,x,4,5,10,9\r\n1,2,3,4,5,6,7\r\n";
    const SlateFieldTexts eight = tombolix::loadSlateTipFile(file, 8);
    EXPECT_EQ(eight[0], (std::array<std::string, 7>{"3", "12", "", "", "", "", "7"}));
    EXPECT_EQ(eight[1], (std::array<std::string, 7>{"7", "", "", "4", "5", "", ""}));
    EXPECT_EQ(tombolix::loadSlateTipFile(file, 10)[1][5], "10");
    for (std::size_t r = 3; r < 12; ++r) EXPECT_EQ(eight[r], (std::array<std::string, 7>{})) << r;
    std::filesystem::remove(file);
    EXPECT_THROW(tombolix::loadSlateTipFile(file, 10), std::runtime_error);
}

}  // namespace
