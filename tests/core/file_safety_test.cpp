// What the program does with files that are linked, private, special, huge, locked or unreadable.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "core/base/atomic_file.h"
#include "core/base/dates.h"
#include "core/base/file_access.h"
#include "core/base/folder_lock.h"
#include "core/settings/settings_store.h"
#include "core/base/text_codec.h"
#include "core/draws/draw_file.h"
#include "core/draws/draw_import.h"
#include "core/slate/tip_file.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeRaw(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

unsigned modeOf(const fs::path& file) {
    struct stat st{};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
}

class FileSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tombolix-safety-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Names of the special files every reader must refuse, made fresh in the test folder.
    std::vector<fs::path> specialFiles() {
        const fs::path fifo = dir_ / "fifo";
        if (!fs::exists(fifo)) {
            EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        }
        fs::create_directories(dir_ / "folder");
        return {fifo, dir_ / "folder", "/dev/zero", "/dev/urandom"};
    }

    fs::path dir_;
};

TEST_F(FileSafetyTest, ReplacingAFileKeepsItsLinkAndItsPermissions) {
    const fs::path real = dir_ / "real" / "Tombolix.conf";
    fs::create_directories(real.parent_path());
    writeRaw(real, "old");
    ::chmod(real.c_str(), 0600);
    const fs::path link = dir_ / "link.conf";
    fs::create_symlink(fs::path("real") / "Tombolix.conf", link);  // relative, as users make them

    std::string error;
    ASSERT_TRUE(replaceFileAtomically(link, "new", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(real), "new");
    EXPECT_EQ(modeOf(real), 0600u);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()), 1);

    // A new file gets the usual permissions of the user's mask.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(replaceFileAtomically(dir_ / "fresh", "x"));
    ::umask(mask);
    EXPECT_EQ(modeOf(dir_ / "fresh"), 0644u);
}

TEST_F(FileSafetyTest, AFailedReplaceLeavesTheFileAndNoTemporaryFile) {
    const fs::path file = dir_ / "ZahlenTX.dat";
    writeRaw(file, "old");
    writeRaw(dir_ / "ZahlenTX.dat~", "leftover of a crash");
    std::string error;
    EXPECT_FALSE(replaceFileAtomically(file, "new", &error, "ZahlenTX.dat~", [](const fs::path&, const fs::path&) {
        throw fs::filesystem_error("rename", std::make_error_code(std::errc::io_error));
    }));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_FALSE(fs::exists(dir_ / "ZahlenTX.dat~"));
    // A missing folder is a failure with a reason, not a crash.
    EXPECT_FALSE(replaceFileAtomically(dir_ / "missing" / "file", "x", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// A FIFO or device would be replaced by a regular file, and what the user marked read-only written over
// (the tests run as root, whom the system would let write it).
TEST_F(FileSafetyTest, SpecialAndReadOnlyFilesAreNeverReplaced) {
    specialFiles();
    const fs::path readOnly = dir_ / "ZahlenTX.dat";
    writeRaw(readOnly, "old");
    ::chmod(readOnly.c_str(), 0444);
    const fs::path ownerOnly = dir_ / "Tipp.txt";
    writeRaw(ownerOnly, "old");
    ::chmod(ownerOnly.c_str(), 0400);
    fs::create_symlink("/dev/null", dir_ / "null");
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {dir_ / "fifo", dir_.string() + "/fifo: ist keine gewöhnliche Datei"},
        {dir_ / "folder", dir_.string() + "/folder: ist ein Ordner, keine Datei"},
        {dir_ / "null", "/dev/null: ist keine gewöhnliche Datei"},
        {readOnly, readOnly.string() + ": ist schreibgeschützt und wird nicht ersetzt"},
        {ownerOnly, ownerOnly.string() + ": ist schreibgeschützt und wird nicht ersetzt"},
    };
    const auto entries = [&] {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<fs::path> before = entries();
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target.string());
        for (const std::string& tempName : {std::string(), std::string("ZahlenTX.dat~")}) {
            std::string error;
            EXPECT_FALSE(replaceFileAtomically(target, "new", &error, tempName));
            EXPECT_EQ(error, reason);
        }
    }
    EXPECT_EQ(entries(), before);  // no temporary file left
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_EQ(contentOf(readOnly), "old");
    EXPECT_EQ(modeOf(readOnly), 0444u);

    // One write bit is enough: a file only its owner may write is his to replace.
    ::chmod(ownerOnly.c_str(), 0200);
    EXPECT_TRUE(replaceFileAtomically(ownerOnly, "new"));
    EXPECT_EQ(contentOf(ownerOnly), "new");

    // Every writer says so: the draw file marked read-only through an import.
    fs::remove(readOnly);
    Ziehung stored;
    stored.date = dayNumber(2015, 6, 5);
    ASSERT_TRUE(DrawFile(dir_).create({stored}));
    const std::string bytes = contentOf(readOnly);
    ::chmod(readOnly.c_str(), 0444);
    try {
        importDraws(DrawFile(dir_), "12.06.2015;1;2;3;4;5;1;2\n", dayNumber(2026, 12, 11));
        ADD_FAILURE() << "a read-only draw file was replaced";
    } catch (const DrawFileError& e) {
        EXPECT_NE(std::string(e.what()).find("ist schreibgeschützt und wird nicht ersetzt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(contentOf(readOnly), bytes);
    // The same for a draw entered by hand after the last one, which is appended in place.
    Ziehung later = stored;
    later.date = dayNumber(2015, 6, 12);
    EXPECT_THROW(DrawFile(dir_).store(later), DrawFileError);
    EXPECT_EQ(contentOf(readOnly), bytes);
}

TEST_F(FileSafetyTest, TextFilesAreWrittenAtomicallyAndReadOnlyWhenRegularAndSmall) {
    const fs::path list = dir_ / "liste.vlw";
    writeRaw(list, "alt\r\n");
    ::chmod(list.c_str(), 0640);
    writeAnsiLines(list, {"1", "", "Größe"});
    EXPECT_EQ(contentOf(list), "1\r\n\r\nGr\xF6\xDF" "e\r\n");
    EXPECT_EQ(modeOf(list), 0640u);
    EXPECT_EQ(readTextLines(list), (std::vector<std::string>{"1", "", "Größe"}));

    for (const fs::path& special : specialFiles()) {
        SCOPED_TRACE(special.string());
        EXPECT_THROW(readTextLines(special), std::runtime_error);  // returns at once, even for a FIFO
        EXPECT_THROW(loadSlateTipFile(special, 10), std::runtime_error);
    }
    // A sparse file of 65 MB costs no disk, but is over the limit of any text file.
    const fs::path huge = dir_ / "huge.vlt";
    writeRaw(huge, "");
    fs::resize_file(huge, kMaxTextFileBytes + 1);
    try {
        readTextLines(huge);
        ADD_FAILURE() << "a text file over the limit was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("größer als 64\u00A0MB"), std::string::npos) << e.what();
    }
}

TEST_F(FileSafetyTest, UnreadableSettingsAreNeverWrittenOver) {
    const fs::path oversized = dir_ / "oversized.conf";
    writeRaw(oversized, "int UpDown7=50\n");
    fs::resize_file(oversized, kMaxTextFileBytes + 1);
    std::vector<fs::path> cases = specialFiles();
    cases.push_back(oversized);
    for (const fs::path& file : cases) {
        SCOPED_TRACE(file.string());
        FileSettingsStore store(file);
        EXPECT_FALSE(store.loadError().empty());
        EXPECT_FALSE(store.readInt("UpDown7").ok());
        store.writeInt("UpDown7", 60);
        EXPECT_FALSE(store.save());
    }
    EXPECT_EQ(fs::file_size(oversized), kMaxTextFileBytes + 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));

    // A missing file is no error: the first start.
    FileSettingsStore first(dir_ / "new" / "Tombolix.conf");
    EXPECT_EQ(first.loadError(), "");
    EXPECT_TRUE(first.save());
}

TEST_F(FileSafetyTest, SettingsKeepWhatTheProgramDoesNotKnow) {
    const fs::path file = dir_ / "Tombolix.conf";
    // Extra CRs before a line end are line end, so a line kept as it stands reads the same after a save.
    writeRaw(file, "int FutureOption=7\r\r\nint UpDown7=abc\r\r\nfloat Later=1e\ntext Edit1=x\n");
    FileSettingsStore store(file);
    EXPECT_EQ(store.readInt("UpDown7").status, ReadStatus::WrongType);
    EXPECT_EQ(store.readInt("FutureOption").value, 7);
    store.writeText("Edit1", "y");
    ASSERT_TRUE(store.save());
    const std::string saved = contentOf(file);
    for (const char* line : {"int FutureOption=7\n", "int UpDown7=abc\n", "float Later=1e\n", "text Edit1=y\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    // Once the program stores the value, the unreadable line gives way.
    store.writeInt("UpDown7", 100);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(contentOf(file).find("UpDown7=abc"), std::string::npos);
    EXPECT_EQ(FileSettingsStore(file).readInt("UpDown7").value, 100);
}

// A process id that ran and has ended.
pid_t endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(FileSafetyTest, TemporariesOfKilledWritesAreRemoved) {
    const std::string dead = std::to_string(endedProcess());
    const std::string live = std::to_string(::getpid());
    fs::create_directories(dir_ / "Tipps" / "2026");
    const std::vector<std::string> stale = {
        "ZahlenTX.dat~", "Zahlen.da~", ".ZahlenTX.dat." + dead + ".0.tmp", ".Tipp.txt." + dead + ".17.tmp",
        "Tipps/.20261211.vlt." + dead + ".3.tmp",
    };
    const std::vector<std::string> kept = {
        ".ZahlenTX.dat." + live + ".0.tmp",  // a writer at work
        "ZahlenTX.dat",
        "Tipps/ZahlenTX.dat~",  // the fixed names belong to the program folder only
        "Tipps/2026/.20261211.vlt." + dead + ".0.tmp",  // not below Tipps
        ".ZahlenTX.dat." + dead + ".tmp",
        "." + dead + ".0.tmp",
        "ZahlenTX.dat." + dead + ".0.tmp",
        ".ZahlenTX.dat." + dead + ".0.tmp~",
        ".ZahlenTX.dat.12a.0.tmp",
    };
    for (const std::string& name : stale) writeRaw(dir_ / name, "x");
    for (const std::string& name : kept) writeRaw(dir_ / name, "x");
    // Only regular files: a link or a folder of such a name stays.
    fs::create_symlink("ZahlenTX.dat", dir_ / (".link." + dead + ".0.tmp"));
    fs::create_directories(dir_ / (".folder." + dead + ".0.tmp"));

    EXPECT_EQ(removeStaleTemporaries(dir_), stale.size());
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    EXPECT_TRUE(fs::is_symlink(dir_ / (".link." + dead + ".0.tmp")));
    EXPECT_TRUE(fs::is_directory(dir_ / (".folder." + dead + ".0.tmp")));
    EXPECT_EQ(removeStaleTemporaries(dir_), 0u);
}

TEST_F(FileSafetyTest, TheFolderLockKeepsASecondWriterWaiting) {
    {
        const FolderLock first(dir_);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(FolderLock(dir_, std::chrono::milliseconds(60)), FolderLockError);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
    }
    const FolderLock again(dir_, std::chrono::milliseconds(0));  // released with its owner
}

TEST_F(FileSafetyTest, ASecondWindowOnAFolderIsNotAlone) {
    const InstanceLock first(dir_);
    EXPECT_TRUE(first.ours());
    {
        const InstanceLock second(dir_);
        EXPECT_FALSE(second.ours());
        // Writers are not held up by open windows.
        const FolderLock writer(dir_, std::chrono::milliseconds(0));
    }
    const InstanceLock afterSecondLeft(dir_);
    EXPECT_FALSE(afterSecondLeft.ours());  // the first is still open
}

TEST_F(FileSafetyTest, DrawFileReadsOnlyRegularFilesAndCountsRecordsWithoutADay) {
    for (const fs::path& special : specialFiles()) {
        SCOPED_TRACE(special.string());
        EXPECT_THROW(DrawFile(dir_).read(), DrawFileError);
        fs::remove(dir_ / DrawFile::kFileName);
        fs::create_symlink(special, dir_ / DrawFile::kFileName);
        EXPECT_THROW(DrawFile(dir_).read(), DrawFileError);
        fs::remove(dir_ / DrawFile::kFileName);
    }

    const DrawFile file(dir_);
    Ziehung nan;
    nan.date = std::numeric_limits<double>::quiet_NaN();
    Ziehung huge;
    huge.date = 1e300;
    Ziehung fine;
    fine.date = dayNumber(2015, 6, 5);
    // Written as it stands: no writer of the program would put a date out of order.
    {
        std::ofstream out(file.path(), std::ios::binary);
        for (const Ziehung& z : {fine, nan, huge}) {
            const Ziehung::Bytes record = z.toBytes();
            out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
        }
    }
    const DrawFileContent content = file.read();
    ASSERT_EQ(content.draws.size(), 3u);
    EXPECT_EQ(content.undatedDraws, 2u);
    EXPECT_TRUE(std::isnan(content.draws[1].date));  // read as it stands; only its display changes
    EXPECT_EQ(content.draws[2].date, 1e300);
}

TEST(DateFormats, ADayNoCalendarShowsIsQuestionMarks) {
    for (const double day : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e300, -1e300, dayNumber(10000, 1, 1),
                             dayNumber(0, 12, 31)}) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(isCalendarDay(day));
        EXPECT_EQ(formatDate(day), "??.??.????");
        EXPECT_EQ(formatFileDate(day), "????????");
        EXPECT_EQ(formatWeekdayDate(day, {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}), "?? ??.??.??");
    }
    EXPECT_EQ(formatDate(dayNumber(1, 1, 1)), "01.01.0001");
    EXPECT_EQ(formatDate(dayNumber(9999, 12, 31) + 0.75), "31.12.9999");
}

TEST_F(FileSafetyTest, DemoHistoryIsWrittenOnlyWhereNoDrawFileIs) {
    const DrawFile file(dir_);
    Ziehung draw;
    draw.date = dayNumber(2015, 6, 5);
    ASSERT_TRUE(file.create({draw}));
    EXPECT_FALSE(file.create({draw, draw}));
    EXPECT_EQ(file.read().draws.size(), 1u);
    fs::remove(file.path());
    fs::create_directories(file.path());  // a stray folder of that name is not overwritten either
    EXPECT_FALSE(file.create({draw}));
    EXPECT_TRUE(fs::is_directory(file.path()));
}

}  // namespace
}  // namespace tombolix
