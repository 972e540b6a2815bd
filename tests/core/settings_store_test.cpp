/*
 * Typed values are written into a file-backed settings store, save puts them into a file, and a
 * second store opened on the same path reads them back. Each test uses its own temporary folder,
 * cleared before and after. The tests cover exact round trips of every kind, the read status when
 * the stored kind differs, damaged file lines, a save whose final rename fails, and the default
 * path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/settings/settings_store.h"

namespace {

namespace fs = std::filesystem;
using tombolix::FileSettingsStore;
using tombolix::ReadStatus;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent test runs apart, and the removal clears what an aborted
        // earlier run left. The file lies in a "sub" folder that does not exist yet, so the first
        // test's successful save shows that save creates missing folders.
        dir_ = fs::temp_directory_path() / ("tombolix-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        file_ = dir_ / "sub" / "Tombolix.conf";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SettingsStoreTest, EveryKindSurvivesTheFileExactly) {
    FileSettingsStore store(file_);
    store.writeInt("UpDown7", -30000);
    store.writeBool("Chekcbox2", true);
    // Newline, backslash, carriage return and non-ASCII text must come back unchanged, so the file
    // format has to escape them on its one line.
    store.writeText("Edit1", "Zeile 1\nZeile \\2\r äöü €");
    store.writeText("Leer", "");
    store.writeFloat("DateTimePicker2", 42156.0);
    store.writeFloat("Zehntel", 0.1);
    ASSERT_TRUE(store.save());

    const FileSettingsStore again(file_);
    EXPECT_EQ(again.readInt("UpDown7").value, -30000);
    EXPECT_TRUE(again.readBool("Chekcbox2").value);
    EXPECT_EQ(again.readText("Edit1").value, "Zeile 1\nZeile \\2\r äöü €");
    // An empty text reads as present and ok, not as absent.
    EXPECT_TRUE(again.readText("Leer").ok());
    EXPECT_EQ(again.readFloat("DateTimePicker2").value, 42156.0);
    // Compared with EQ rather than a tolerance, so floats have to be written with enough digits to
    // read back bit for bit.
    EXPECT_EQ(again.readFloat("Zehntel").value, 0.1);
}

// Nothing is saved here: the reads come from the values held in memory.
TEST_F(SettingsStoreTest, ReadingAnotherTypeFailsButIntegersAndBooleansShareOneKind) {
    FileSettingsStore store(file_);
    store.writeInt("i", 5);
    store.writeBool("b", false);
    store.writeText("t", "1");
    store.writeFloat("f", 1.0);

    EXPECT_EQ(store.readInt("missing").status, ReadStatus::Absent);
    EXPECT_TRUE(store.readBool("i").value);  // any non-zero integer reads as true
    EXPECT_EQ(store.readInt("b").value, 0);
    for (const char* name : {"i", "b", "f"}) EXPECT_EQ(store.readText(name).status, ReadStatus::WrongType) << name;
    for (const char* name : {"t", "f"}) EXPECT_EQ(store.readInt(name).status, ReadStatus::WrongType) << name;
    for (const char* name : {"i", "t"}) EXPECT_EQ(store.readFloat(name).status, ReadStatus::WrongType) << name;
}

TEST_F(SettingsStoreTest, DamagedLinesReadAsFailedReadsOfTheirName) {
    fs::create_directories(file_.parent_path());
    // A "#" comment line and a CRLF ending are accepted, while a value that does not parse, an
    // empty bool, an unknown kind or an unknown escape makes its name read as WrongType rather
    // than Absent.
    std::ofstream(file_) << "# comment\n"
                            "int UpDown7=zwölf\n"
                            "bool Chekcbox1=\n"
                            "blob Sprache=2\n"
                            "text Edit1=ok\\q\n"
                            "int UpDown8=9\r\n"
                            "garbage\n";
    const FileSettingsStore store(file_);
    for (const char* name : {"UpDown7", "Chekcbox1", "Sprache"})
        EXPECT_EQ(store.readInt(name).status, ReadStatus::WrongType) << name;
    EXPECT_EQ(store.readText("Edit1").status, ReadStatus::WrongType);
    EXPECT_EQ(store.readInt("UpDown8").value, 9);
}

TEST_F(SettingsStoreTest, FailedSaveLeavesThePreviousFileWhole) {
    FileSettingsStore store(file_);
    store.writeInt("UpDown7", 50);
    ASSERT_TRUE(store.save());
    // A fresh store's serialize gives the file's content to compare byte for byte.
    const std::string before = FileSettingsStore(file_).serialize();

    // The new file cannot be put in place of the old one.
    store.setRenameFunction([](const fs::path&, const fs::path&) {
        throw fs::filesystem_error("rename", std::make_error_code(std::errc::io_error));
    });
    store.writeInt("UpDown7", 60);
    // Save reports the failed rename as false instead of throwing, and the old file stays
    // untouched, so the new content must go to another file before the rename.
    EXPECT_FALSE(store.save());
    EXPECT_EQ(FileSettingsStore(file_).serialize(), before);
    EXPECT_EQ(FileSettingsStore(file_).readInt("UpDown7").value, 50);
}

TEST_F(SettingsStoreTest, DefaultPathLiesInTheUsersConfigurationFolder) {
    // The variable is saved and restored afterwards so that later tests see the environment they
    // started with.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(FileSettingsStore::defaultPath(), fs::path("/tmp/xdg-test/Tombolix/Tombolix.conf"));
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
