// Where an installed program keeps the user's files and finds its own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/settings/install_layout.h"
#include "core/settings/language_files.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder tree under the system temp folder, removed afterwards.
class InstallLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and the two tests from sharing a
        // folder.
        root_ = fs::temp_directory_path() /
                ("tombolix-install-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears whatever a previous run with the same id and name left behind.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // Write rights go back onto root_ itself before removal; the folder that loses its write
        // bit in a test stays empty, and removing an empty folder needs rights only on its parent.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // Binary mode writes CRLF line ends exactly as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(InstallLayoutTest, ProgramFolderByWhereTheProgramRuns) {
    const fs::path exe = root_ / "usr" / "bin";
    const struct {
        const char* title;
        bool installed;
        UserEnvironment environment;
        fs::path expected;
    } cases[] = {
        {"build tree or own copy: beside the program", false, {"/data", "/home/u"}, exe},
        {"installed: the data folder", true, {"/data", "/home/u"}, "/data/Tombolix"},
        {"installed without XDG_DATA_HOME", true, {"", "/home/u"}, "/home/u/.local/share/Tombolix"},
        {"a relative XDG_DATA_HOME is ignored", true, {"rel/data", "/home/u"}, "/home/u/.local/share/Tombolix"},
    };
    // Only an installed program uses the first environment entry as data folder; an empty or
    // relative entry falls back to .local/share under the home folder.
    for (const auto& c : cases) EXPECT_EQ(defaultProgramFolder(exe, c.installed, c.environment), c.expected) << c.title;

    // The layout tells an installed program, whoever runs it (root may write into any folder).
    fs::create_directories(exe);
    // With no share/tombolix beside bin, the program counts as not installed and keeps its files
    // beside itself.
    EXPECT_EQ(programPlaces(exe, {"/data", "/home/u"}).folder, exe);
    fs::create_directories(root_ / "usr" / "share" / "tombolix");
    // Once root_/usr/share/tombolix exists, the same bin folder counts as installed: the program
    // folder becomes /data/Tombolix and shipped files are read from the share folder.
    EXPECT_EQ(programPlaces(exe, {"/data", "/home/u"}).folder, fs::path("/data/Tombolix"));
    EXPECT_EQ(programPlaces(exe, {"/data", "/home/u"}).shipped, root_ / "usr" / "share" / "tombolix");
    EXPECT_TRUE(folderWritable(exe));
    // The effective user id is checked because root writes regardless of the missing owner write
    // bit.
    if (::geteuid() != 0) {  // root may write anywhere
        fs::permissions(exe, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(folderWritable(exe));
    }
}

TEST_F(InstallLayoutTest, ShippedFilesBesideBinAndTheUsersFirst) {
    // shippedFolder looks for share/tombolix relative to the given bin folder and yields an empty
    // path where there is none.
    EXPECT_EQ(shippedFolder(root_ / "usr" / "bin"), fs::path());  // no share folder
    fs::create_directories(root_ / "usr" / "share" / "tombolix");
    EXPECT_EQ(shippedFolder(root_ / "usr" / "bin"), root_ / "usr" / "share" / "tombolix");
    EXPECT_EQ(shippedFolder(root_ / "build" / "src" / "ui"), fs::path());
    // The build folder's program has its language files beside itself, whatever --folder names.
    const fs::path built = root_ / "build" / "src" / "ui";
    // A land folder beside the program makes that folder both the shipped and the program folder.
    fs::create_directories(built / "land");
    EXPECT_EQ(programPlaces(built, {"/data", "/home/u"}).shipped, built);
    EXPECT_EQ(programPlaces(built, {"/data", "/home/u"}).folder, built);

    const fs::path user = root_ / "user", shipped = root_ / "usr" / "share" / "tombolix";
    write(shipped / "yippee.wav", "shipped");
    // firstFound returns the first folder holding the file, so the user's copy hides the shipped
    // one once written; when none holds it, the path in the first non-empty folder comes back,
    // which is why an empty first entry yields the shipped path.
    EXPECT_EQ(firstFound({user, shipped}, "yippee.wav"), shipped / "yippee.wav");
    write(user / "yippee.wav", "own");
    EXPECT_EQ(firstFound({user, shipped}, "yippee.wav"), user / "yippee.wav");
    EXPECT_EQ(firstFound({user, shipped}, "missing.txt"), user / "missing.txt");
    EXPECT_EQ(firstFound({fs::path(), shipped}, "missing.txt"), shipped / "missing.txt");

    // Language files file by file: the user's own message file with the shipped base and captions.
    write(shipped / "land" / "Tombolix.txt", "Form1\r\nLabel1\r\nZahl\r\n\r\n0\r\n");
    write(shipped / "land" / "Tombolix.txt.en", "Number\r\n\r\n");
    write(shipped / "land" / "meldungen.txt.en", "shipped\r\n");
    write(user / "land" / "meldungen.txt.en", "own\r\n");
    const LanguageFiles files = loadLanguageFiles(user, "en", shipped);
    EXPECT_TRUE(files.baseFound);
    // The user folder has no Tombolix.txt.en, so the shipped one is read, while the user's message
    // file wins over the shipped one.
    EXPECT_EQ(files.languageLines, (std::vector<std::string>{"Number", ""}));
    EXPECT_EQ(files.messageLines, std::vector<std::string>{"own"});
    EXPECT_FALSE(files.optionLines);
    // Without the shipped folder, the user folder alone holds no base file.
    EXPECT_FALSE(loadLanguageFiles(user, "en").baseFound);
}

}  // namespace
}  // namespace tombolix
