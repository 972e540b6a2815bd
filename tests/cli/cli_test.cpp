#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli.h"
#include "draws/draw_file.h"

namespace {

namespace fs = std::filesystem;
using tombolix::DrawFile;
using tombolix::Ziehung;

struct Result {
    int code;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tombolix-cli-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    Result run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = tombolix::cli::run(args, folder_.string(), out, err);
        return {code, out.str(), err.str()};
    }

    static Ziehung draw(int y, int m, int d, std::array<int, 7> n) {
        Ziehung z;
        z.date = tombolix::dayNumber(y, m, d);
        for (int i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(n[i]);
        z.numbers[6] = static_cast<std::uint8_t>(n[5]);
        z.numbers[7] = static_cast<std::uint8_t>(n[6]);
        return z;
    }

    fs::path folder_;
};

TEST_F(CliTest, DrawsListsEveryDrawOfTheFolder) {
    const DrawFile file(folder_);
    file.createEmpty();
    file.append({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9}), draw(2015, 6, 12, {3, 5, 8, 21, 50, 10, 2})});

    const Result r = run({"draws", "--folder", folder_.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "05.06.2015 1 7 12 33 40 4 9\n12.06.2015 3 5 8 21 50 10 2\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, DamagedDrawFileListsWholeDrawsAndWarns) {
    const DrawFile file(folder_);
    file.createEmpty();
    file.append({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9})});
    std::ofstream(file.path(), std::ios::binary | std::ios::app) << "abc";

    const Result r = run({"draws", "--folder", folder_.string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "05.06.2015 1 7 12 33 40 4 9\n");
    EXPECT_NE(r.err.find("3 bytes"), std::string::npos) << r.err;
}

TEST_F(CliTest, ErrorsExitNonZeroWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {{"draws", "--folder", (folder_ / "missing").string()}, 2, "program folder not found"},
        {{"draws"}, 1, "no draw file"},
        {{}, 2, "no command"},
        {{"frobnicate"}, 2, "unknown command"},
        {{"draws", "--bogus"}, 2, "unknown option"},
        {{"draws", "--folder"}, 2, "needs a value"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, HelpNamesTheCommands) {
    const Result r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("draws"), std::string::npos);
    EXPECT_NE(r.out.find("--folder"), std::string::npos);
}

TEST_F(CliTest, DemoFillsOnlyAFolderWithoutDrawFile) {
    const fs::path demo = folder_ / "demo";
    Result r = run({"demo", "--folder", demo.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto draws = DrawFile(demo).read().draws;
    ASSERT_GT(draws.size(), 700u);
    EXPECT_EQ(draws.front().date, tombolix::dayNumber(2012, 3, 23));
    EXPECT_GT(draws.back().date, tombolix::today() - 7);

    // A second start leaves the user's draws alone.
    DrawFile(demo).deleteByDate(draws.back().date);
    r = run({"demo", "--folder", demo.string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(DrawFile(demo).read().draws.size(), draws.size() - 1);
}

}  // namespace
