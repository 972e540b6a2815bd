// "fairness": the report of the draws between two dates, as text and as JSON, with the figures of the core's
// report on the same draws: a made-up history of about three years in a folder of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draws/draw_file.h"
#include "core/settings/message_table.h"
#include "core/stats/fairness.h"
#include "folder_test.h"
#include "run_cli.h"

namespace {

using tombolix::test::kNoSettings;
namespace chance = tombolix::chance;
namespace fs = std::filesystem;

// Each test starts from a folder whose draw file holds the made-up history built by
// makeDemoHistory, plus a copy of the shipped English message file in its land subfolder, which
// the English text case is run against.
class CliFairness : public tombolix::test::FolderTest {
protected:
    CliFairness() : FolderTest("fairness") {}
    void SetUp() override {
        FolderTest::SetUp();
        const tombolix::DrawFile file(folder_);
        // The file is created empty and then appended to, so the draws in the history are the only
        // ones in the file.
        file.createEmpty();
        file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2015, 6, 5)));
        fs::create_directories(folder_ / "land");
        fs::copy_file(fs::path(tombolix::test::shippedLandDir()) / "meldungen.txt.en", folder_ / "land" / "meldungen.txt.en");
    }
    // Puts the command, the test's folder and kNoSettings in front of the test's own arguments, so
    // every run reads the fixture's draw file and no settings.
    tombolix::test::CliResult runFairness(std::vector<std::string> args) const {
        args.insert(args.begin(), {"fairness", "--folder", folder_.string(), "--settings", kNoSettings});
        return tombolix::test::runCli(args, folder_.string());
    }
    // Reads the same draw file the command reads and asks the core directly, which gives the
    // figures the command's output must match; both dates must be ones parseDate accepts, since
    // its result is dereferenced unchecked.
    chance::FairnessReport coreReport(const char* start, const char* end) const {
        return chance::fairnessReport(tombolix::DrawFile(folder_).read().draws, *tombolix::parseDate(start),
                                      *tombolix::parseDate(end));
    }
};

TEST_F(CliFairness, JsonCarriesTheCoreReport) {
    const auto result = runFairness({"--start", "23.03.2012", "--end", "05.06.2015", "--json"});
    ASSERT_EQ(result.code, 0) << result.err;
    const chance::FairnessReport report = coreReport("23.03.2012", "05.06.2015");
    // More than one draw in the window keeps the comparisons below from passing on an empty
    // report.
    ASSERT_GT(report.draws, 1u);
    // Each test's name, statistic, degrees of freedom and p-value, in the core's order.
    std::size_t at = 0;
    for (const chance::FairnessTest& test : report.tests) {
        const std::string name = "{\"name\":\"" + std::string(chance::fairnessName(test.kind)) + "\"";
        // The search resumes where the previous test's name was found, so the names must appear in
        // the core's order and not just somewhere in the output.
        at = result.out.find(name, at);
        ASSERT_NE(at, std::string::npos) << name << " in " << result.out;
        const std::string head = name + ",\"statistic\":";
        // The statistic must follow the name directly, which fixes the order of the first two
        // fields of each object.
        ASSERT_EQ(result.out.compare(at, head.size(), head), 0) << result.out.substr(at, 80);
        const std::size_t dofAt = result.out.find(",\"dof\":", at), pAt = result.out.find(",\"p_value\":", at);
        // The tolerance grows with the statistic: a statistic of 12.5 may differ by up to 1.35e-8.
        EXPECT_NEAR(std::stod(result.out.substr(at + head.size())), test.statistic, 1e-9 * (1 + test.statistic));
        // The 7 skips the text ,"dof": and the 11 below skips ,"p_value":, so the numbers are read
        // right after each key.
        EXPECT_EQ(std::stoi(result.out.substr(dofAt + 7)), test.dof);
        EXPECT_NEAR(std::stod(result.out.substr(pAt + 11)), test.pValue, 1e-12) << name;
    }
    // rfind from position 0 only matches at the start, so this requires the output to begin with
    // the draw count and then the tests array.
    EXPECT_EQ(result.out.rfind("{\"draws\":" + std::to_string(report.draws) + ",\"tests\":[{", 0), 0u) << result.out;
    const std::string tail = "],\"adjusted_min_p\":";
    // The last occurrence of the tail is taken, so a test object containing similar text cannot be
    // mistaken for the end of the array.
    const std::size_t tailAt = result.out.rfind(tail);
    ASSERT_NE(tailAt, std::string::npos);
    EXPECT_NEAR(std::stod(result.out.substr(tailAt + tail.size())), report.adjustedMinP, 1e-12);
    EXPECT_EQ(result.out.substr(result.out.size() - 2), "}\n");
}

// Builds the expected text from the core's own cell formatter and verdict, once with a default
// MessageTable and no language option, and once with the shipped English table and --language en.
TEST_F(CliFairness, OneLinePerTestThenTheVerdictInTheLanguage) {
    const chance::FairnessReport report = coreReport("23.03.2012", "05.06.2015");
    const struct {
        std::vector<std::string> language;
        tombolix::MessageTable messages;
    } cases[] = {
        {{}, tombolix::MessageTable()},
        {{"--language", "en"}, [] {
             tombolix::MessageTable english;
             english.load(std::string(tombolix::test::shippedLandDir()) + "/meldungen.txt.en");
             return english;
         }()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--start", "23.03.2012", "--end", "05.06.2015"};
        args.insert(args.end(), c.language.begin(), c.language.end());
        std::string expected;
        for (const chance::FairnessTest& test : report.tests) {
            const chance::FairnessCells cells = chance::fairnessCells(c.messages, test);
            // One tab-separated line per test: name, title, statistic, degrees of freedom, p-value
            // and adjusted p-value, in the core's order.
            expected += std::string(chance::fairnessName(test.kind)) + '\t' + cells.title + '\t' + cells.statistic +
                        '\t' + cells.dof + '\t' + cells.p + '\t' + cells.adjustedP + '\n';
        }
        expected += chance::fairnessVerdict(c.messages, report) + '\n';
        const auto result = runFairness(args);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.out, expected);
    }
}

// An option fairness does not take, an end before the start, a day 32 and a stray word must each
// exit with 2 and print nothing on the output.
TEST_F(CliFairness, BadArgumentsAreRefused) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--euromax", "10"}, {"--start", "05.06.2015", "--end", "01.01.2015"}, {"--start", "32.01.2015"}, {"extra"}}) {
        const auto result = runFairness(args);
        EXPECT_EQ(result.code, 2) << args.front();
        EXPECT_TRUE(result.out.empty());
    }
}

}  // namespace
