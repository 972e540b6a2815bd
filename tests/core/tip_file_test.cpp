/*
 * Tests how tip lines are cut into the seven field texts of a slate row, how slate rows are
 * written back as lines, and how a tip file is loaded into a slate. It also tests the pair of
 * tip-list files whose save goes through a pending file. splitTipLine, slateTipFileLines and
 * loadSlateTipFile are checked on strings and on a temporary file. The fixture gives each test its
 * own empty directory, so saveTipList and finishTipListSave are judged only by the files they
 * leave behind. Every file is written and read as bytes, so the CR LF line endings are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "core/slate/tip_file.h"

namespace {

using tombolix::SlateFieldTexts;

TEST(TipFile, LinesAreSplitAtTheirCommasFromTheLeft) {
    struct Case {
        std::string line;
        std::array<std::string, 7> fields;
    };
    // Each comma, up to the sixth, ends one field from the left, and the rest of the line goes to
    // the seventh field: "3,12,7" leaves fields three to six empty, a line without commas lands
    // whole in field seven, and "7,8" stays together after the sixth comma.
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
    // Row 8 is left out although six of its fields are filled, because its first field is empty;
    // empty fields still keep their commas, so row 6 saves as "1,,,,,,9".
    EXPECT_EQ(tombolix::slateTipFileLines(slate), (std::vector<std::string>{"3,12,25,40,49,2,5", "1,,,,,,9"}));
}

TEST(TipFile, LoadingFillsEveryRowAndNormalisesTheFields) {
    const auto file = std::filesystem::temp_directory_path() / "tombolix-tip-file-test.vlt";
    // Three CR LF lines: a short one, one with a leading zero, a 51, a text that is no number and
    // two high values at the end, and a full one.
    std::ofstream(file, std::ios::binary) << "3,12,7\r\n07,51,x,4,5,10,9\r\n1,2,3,4,5,6,7\r\n";
    const SlateFieldTexts eight = tombolix::loadSlateTipFile(file, 8);
    EXPECT_EQ(eight[0], (std::array<std::string, 7>{"3", "12", "", "", "", "", "7"}));
    // 07 comes back as 7, while 51, the x and, with 8 as the second argument, the 10 and the 9 in
    // the last two fields are cleared.
    EXPECT_EQ(eight[1], (std::array<std::string, 7>{"7", "", "", "4", "5", "", ""}));
    // With 10 as the second argument, the 10 in the sixth field is kept.
    EXPECT_EQ(tombolix::loadSlateTipFile(file, 10)[1][5], "10");
    // Rows past the file's three lines come back empty, up to the twelfth row.
    for (std::size_t r = 3; r < 12; ++r) EXPECT_EQ(eight[r], (std::array<std::string, 7>{})) << r;
    std::filesystem::remove(file);
    // Once the file is gone, loading throws runtime_error instead of returning an empty slate.
    EXPECT_THROW(tombolix::loadSlateTipFile(file, 10), std::runtime_error);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Reads the whole file byte for byte, so text-mode conversion cannot hide the CR LF endings.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TipListPairTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the directory unique to each test of each run, and
        // removing it first clears what an earlier, killed run may have left.
        dir_ = fs::temp_directory_path() / ("tombolix-tiplist-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const char* name, const std::string& bytes) const { std::ofstream(dir_ / name, std::ios::binary) << bytes; }
    fs::path dir_;
};

// A save killed after the first file leaves the pending file: finishing it brings the second file in line.
TEST_F(TipListPairTest, AKilledSaveIsFinishedAndTheFilesAgree) {
    write(tombolix::kTipListTextFile, "1,2,3,4,5,6,7\r\n");
    write(tombolix::kTipListTipFile, "old\r\n");
    write(tombolix::kTipListPendingFile, "1,2,3,4,5,6,7\r\n");
    // true means a pending file was found and finished: its content replaces the tip file, and the
    // pending file is removed.
    EXPECT_TRUE(tombolix::finishTipListSave(dir_));
    EXPECT_EQ(contentOf(dir_ / tombolix::kTipListTipFile), "1,2,3,4,5,6,7\r\n");
    EXPECT_EQ(contentOf(dir_ / tombolix::kTipListTextFile), "1,2,3,4,5,6,7\r\n");
    EXPECT_FALSE(fs::exists(dir_ / tombolix::kTipListPendingFile));
    EXPECT_FALSE(tombolix::finishTipListSave(dir_));  // nothing left to finish
}

// A first file that cannot be replaced changes nothing and leaves nothing to finish.
TEST_F(TipListPairTest, AListThatCannotBeWrittenLeavesBothFilesAsTheyWere) {
    // A directory with the text file's name makes it impossible to replace that file.
    fs::create_directories(dir_ / tombolix::kTipListTextFile);
    write(tombolix::kTipListTipFile, "old\r\n");
    // The save throws before the tip file is touched or a pending file is created.
    EXPECT_THROW(tombolix::saveTipList(dir_, {"1,2,3,4,5,6,7"}), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(dir_ / tombolix::kTipListTextFile));
    EXPECT_EQ(contentOf(dir_ / tombolix::kTipListTipFile), "old\r\n");
    EXPECT_FALSE(fs::exists(dir_ / tombolix::kTipListPendingFile));

    fs::remove(dir_ / tombolix::kTipListTextFile);
    // With the obstacle gone, the same call writes both files and ends each line with CR LF.
    tombolix::saveTipList(dir_, {"1,2,3,4,5,6,7"});
    EXPECT_EQ(contentOf(dir_ / tombolix::kTipListTextFile), "1,2,3,4,5,6,7\r\n");
    EXPECT_EQ(contentOf(dir_ / tombolix::kTipListTipFile), "1,2,3,4,5,6,7\r\n");
}

}  // namespace
