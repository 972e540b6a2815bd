/*
 * Tests the byte layout of one draw record, then the draw file kept in a folder: reading,
 * creating, appending, inserting and deleting by date, migrating the old short-record file, the
 * demo history and storing a fetched draw. Each DrawFileTest gets its own fresh folder, and
 * fixtures are written as raw bytes past DrawFile, so a test can start from stray trailing bytes,
 * repeated or unordered dates. Rewrites build a temporary file and rename it over the draw file;
 * the rename function can be swapped, so a test can make that step fail or watch which temporary
 * it renames. A refused or failed change must leave the file's bytes as they were and leave no
 * temporary behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "core/draws/online_update.h"
#include "core/draws/ziehung.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;
using ByteVector = std::vector<std::uint8_t>;

// Takes the main numbers as bytes, so the brace lists in these tests build draws without casts.
Ziehung makeDraw(DayNumber date, std::array<std::uint8_t, 5> mains, std::uint8_t euro1, std::uint8_t euro2) {
    return test::drawOf(date, mains, euro1, euro2);
}

// A draw told apart from others of the same date by its first main number.
Ziehung drawOn(DayNumber date, std::uint8_t firstMain = 1) { return makeDraw(date, {firstMain, 12, 23, 34, 45}, 3, 7); }

// Reduces draws to their dates, for tests that check only which records are kept and in what
// order.
std::vector<DayNumber> datesOf(const std::vector<Ziehung>& draws) {
    std::vector<DayNumber> dates;
    for (const Ziehung& z : draws) dates.push_back(z.date);
    return dates;
}

// Joins the records in the given order: exactly the bytes the draw file should hold for these
// draws. Used both to write fixtures and to compare whole files.
ByteVector bytesOf(const std::vector<Ziehung>& draws) {
    ByteVector bytes;
    for (const Ziehung& z : draws) {
        const auto record = z.toBytes();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// Record layout

TEST(ZiehungBytes, LayoutIsLittleEndianAtFixedOffsets) {
    Ziehung z = makeDraw(41922.0, {5, 17, 23, 41, 50}, 9, 2);
    // Every extra slot gets its own non-zero value, so a wrong offset or a slot left out shows as
    // a changed byte.
    z.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    z.super6 = {9, 8, 7, 6, 5, 4};
    z.padding = {0xAA, 0xBB, 0xCC};

    const Ziehung::Bytes expected = {
        0x00, 0x00, 0x00, 0x00, 0x40, 0x78, 0xE4, 0x40,  // 41922.0 as IEEE double, low byte first
        5,    17,   23,   41,   50,   0,    9,    2,     // main numbers, sixth slot, Euro numbers
        1,    2,    3,    4,    5,    6,    7,           // Spiel 77
        9,    8,    7,    6,    5,    4,                 // Super 6
        0xAA, 0xBB, 0xCC,                                // padding
    };
    EXPECT_EQ(z.toBytes(), expected);
    // fromBytes must read back the very draw that toBytes wrote.
    EXPECT_EQ(Ziehung::fromBytes(expected), z);
}

TEST(ZiehungBytes, RoundTripKeepsEveryByte) {
    Ziehung::Bytes bytes;
    // A varied byte pattern that wraps past 255 through the cast, e.g. i = 16 gives 0x11 + 16 =
    // 33, so no two neighbouring bytes are equal by chance.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0x11 * (i % 15) + i);
    bytes[7] = 0x40;  // keep the date an ordinary number so == compares it
    EXPECT_EQ(Ziehung::fromBytes(bytes).toBytes(), bytes);
}

TEST(ZiehungBytes, AccessorsReadTheSlots) {
    const Ziehung z = makeDraw(40991.0, {3, 14, 15, 26, 35}, 8, 1);
    EXPECT_EQ(z.main(0), 3);
    EXPECT_EQ(z.main(4), 35);
    EXPECT_EQ(z.euro(0), 8);
    EXPECT_EQ(z.euro(1), 1);
}

// One named mask case: all eight number slots and the mask they must give.
struct MaskCase {
    const char* name;
    std::array<std::uint8_t, 8> numbers;
    std::uint64_t expected;

    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
};

class ZiehungMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ZiehungMask, SetsOneBitPerMainNumber) {
    Ziehung z;
    z.numbers = GetParam().numbers;
    // mainMask sets bit n for each main value n; the cases below fix which slots and values count.
    EXPECT_EQ(z.mainMask(), GetParam().expected);
}

// bit(n) is the mask of a single number n.
constexpr std::uint64_t bit(int n) { return std::uint64_t{1} << n; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ZiehungMask,
    ::testing::Values(MaskCase{"Ordinary", {1, 2, 3, 49, 50, 0, 5, 6}, bit(1) | bit(2) | bit(3) | bit(49) | bit(50)},
                      MaskCase{"EuroAndSixthSlotNotCounted", {10, 20, 30, 40, 50, 7, 1, 2},
                               bit(10) | bit(20) | bit(30) | bit(40) | bit(50)},
                      MaskCase{"OutOfRangeIgnored", {0, 63, 64, 255, 7, 0, 0, 0}, bit(63) | bit(7)},
                      MaskCase{"EmptyDraw", {0, 0, 0, 0, 0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Draw file

class DrawFileTest : public ::testing::Test {
protected:
    // Two random values in the name keep test processes running at the same time out of each
    // other's folders.
    void SetUp() override {
        std::random_device random;
        dir_ = fs::temp_directory_path() /
               ("tombolix_draw_file_" + std::to_string(random()) + "_" + std::to_string(random()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The error_code overload is used so that cleanup never throws from TearDown.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path file(const char* name) const { return dir_ / name; }

    // Writes exactly these bytes, truncating anything there before. The ASSERT inside this void
    // helper returns only from the helper, not from the test.
    static void writeFile(const fs::path& path, const ByteVector& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    static ByteVector readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Writes the fixture straight to the file, past DrawFile's own checks, so a test can also
    // start from a file out of order.
    void store(const std::vector<Ziehung>& draws) const { writeFile(file(DrawFile::kFileName), bytesOf(draws)); }

    // Each rewrite leaves a temporary in the folder until its rename; after a finished or refused
    // change neither name may remain.
    void expectNoTempFiles() const {
        EXPECT_FALSE(fs::exists(file("ZahlenTX.dat~")));
        EXPECT_FALSE(fs::exists(file(DrawFile::kDeleteTempName)));
    }

    fs::path dir_;
};

TEST_F(DrawFileTest, PathIsTheSameWithOrWithoutTrailingSeparator) {
    const DrawFile plain(dir_);
    const DrawFile trailing(dir_.string() + "/");
    EXPECT_EQ(plain.path(), dir_ / "ZahlenTX.dat");
    // The trailing separator leaves an empty last element in the path, so both are normalised
    // before comparing.
    EXPECT_EQ(trailing.path().lexically_normal(), plain.path().lexically_normal());

    store({drawOn(41000)});
    // A change through the object built with the separator must land in the same file the plain
    // one reads.
    trailing.insertOrdered(drawOn(41007));
    EXPECT_EQ(datesOf(plain.read().draws), (std::vector<DayNumber>{41000, 41007}));
    expectNoTempFiles();
}

TEST_F(DrawFileTest, WrittenRecordsReadBackUnchanged) {
    Ziehung withDigits = makeDraw(41922, {5, 17, 23, 41, 50}, 9, 2);
    withDigits.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    withDigits.super6 = {9, 8, 7, 6, 5, 4};
    const std::vector<Ziehung> draws = {drawOn(41915), withDigits};
    store(draws);

    const DrawFileContent content = DrawFile(dir_).read();
    EXPECT_EQ(content.draws, draws);
    // strayBytes counts bytes after the last whole record; a file written from whole records has
    // none.
    EXPECT_EQ(content.strayBytes, 0u);
}

TEST_F(DrawFileTest, EmptyFileHasNoRecords) {
    const DrawFile drawFile(dir_);
    // createEmpty leaves a file of zero bytes, which reads as no records and no stray bytes.
    drawFile.createEmpty();
    ASSERT_TRUE(drawFile.exists());
    EXPECT_EQ(fs::file_size(drawFile.path()), 0u);

    const DrawFileContent content = drawFile.read();
    EXPECT_TRUE(content.draws.empty());
    EXPECT_EQ(content.strayBytes, 0u);
}

TEST_F(DrawFileTest, CreateEmptyTruncatesAnExistingFile) {
    store({drawOn(41000), drawOn(41007)});
    DrawFile(dir_).createEmpty();
    EXPECT_EQ(fs::file_size(file(DrawFile::kFileName)), 0u);
}

TEST_F(DrawFileTest, ReadingAMissingFileThrowsNamingThePath) {
    const DrawFile drawFile(dir_);
    EXPECT_FALSE(drawFile.exists());
    try {
        drawFile.read();
        FAIL() << "no exception";
    } catch (const DrawFileError& e) {
        // The error text must name the file's path, so a user can see which file could not be
        // read.
        EXPECT_NE(std::string(e.what()).find(drawFile.path().string()), std::string::npos) << e.what();
    }
}

TEST_F(DrawFileTest, ReadingADirectoryThrows) {
    // A directory under the draw file's name is not readable as records and must give
    // DrawFileError.
    fs::create_directory(file(DrawFile::kFileName));
    EXPECT_THROW(DrawFile(dir_).read(), DrawFileError);
}

TEST_F(DrawFileTest, AppendWritesAfterTheLastRecord) {
    store({drawOn(41000)});
    const DrawFile drawFile(dir_);
    drawFile.append({drawOn(41007, 2), drawOn(41014, 3)});

    const std::vector<Ziehung> expected = {drawOn(41000), drawOn(41007, 2), drawOn(41014, 3)};
    EXPECT_EQ(drawFile.read().draws, expected);
    // The raw bytes must equal the joined records: nothing is added between or after them.
    EXPECT_EQ(readFile(drawFile.path()), bytesOf(expected));
}

TEST_F(DrawFileTest, AppendToEmptyAndMissingFile) {
    const DrawFile drawFile(dir_);
    // Append creates a missing file; the second part appends to an empty one.
    drawFile.append({drawOn(41000)});
    EXPECT_EQ(datesOf(drawFile.read().draws), std::vector<DayNumber>{41000});

    drawFile.createEmpty();
    drawFile.append({drawOn(41007)});
    EXPECT_EQ(datesOf(drawFile.read().draws), std::vector<DayNumber>{41007});
}

TEST_F(DrawFileTest, AppendWholeStoresAllAfterTheLastRecordInOneReplace) {
    const DrawFile drawFile(dir_);
    // A list of records given at once is stored whole, after the last stored record.
    drawFile.appendWhole({drawOn(41000), drawOn(41003, 2)});  // no file yet: it is created
    // An empty list adds nothing and leaves the file valid.
    drawFile.appendWhole({});
    drawFile.appendWhole({drawOn(41007, 3)});
    EXPECT_EQ(drawFile.read().draws, (std::vector<Ziehung>{drawOn(41000), drawOn(41003, 2), drawOn(41007, 3)}));
    // Returning no content from the callback means no change, so the three draws stay.
    drawFile.replaceWith([](const DrawFileContent&) { return std::nullopt; });
    EXPECT_EQ(drawFile.read().draws.size(), 3u);
    expectNoTempFiles();
}

TEST_F(DrawFileTest, AppendCutsStrayBytesSoRecordsStayAligned) {
    ByteVector bytes = bytesOf({drawOn(41000)});
    // Three stray bytes after one whole record, as a write cut short would leave them.
    bytes.insert(bytes.end(), {1, 2, 3});
    writeFile(file(DrawFile::kFileName), bytes);

    const DrawFile drawFile(dir_);
    drawFile.append({drawOn(41007, 2)});
    const DrawFileContent content = drawFile.read();
    // The stray bytes are dropped before appending, so the new record starts at a record boundary
    // and reads back whole.
    EXPECT_EQ(content.draws, (std::vector<Ziehung>{drawOn(41000), drawOn(41007, 2)}));
    EXPECT_EQ(content.strayBytes, 0u);
}

struct InsertCase {
    const char* name;
    std::vector<DayNumber> stored;
    DayNumber inserted;
    std::vector<DayNumber> expected;

    friend void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }
};

class DrawFileInsert : public DrawFileTest, public ::testing::WithParamInterface<InsertCase> {};

// Stored draws start with 1 and the inserted one with 50, so the check below can tell the new draw
// from an old one of the same date.
TEST_P(DrawFileInsert, PutsTheDrawAtItsDatePosition) {
    const InsertCase& c = GetParam();
    std::vector<Ziehung> stored;
    for (DayNumber d : c.stored) stored.push_back(drawOn(d, 1));
    store(stored);

    const Ziehung inserted = drawOn(c.inserted, 50);
    const DrawFile drawFile(dir_);
    drawFile.insertOrdered(inserted);

    const std::vector<Ziehung> result = drawFile.read().draws;
    EXPECT_EQ(datesOf(result), c.expected);
    // The new draw is there once, and every other draw is the stored one.
    EXPECT_EQ(std::count(result.begin(), result.end(), inserted), 1);
    for (const Ziehung& z : result) {
        if (z.date != c.inserted) {
            EXPECT_EQ(z, drawOn(z.date, 1));
        }
    }
    expectNoTempFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFileInsert,
    ::testing::Values(InsertCase{"IntoEmptyFile", {}, 41000, {41000}},
                      InsertCase{"Between", {41000, 41014}, 41007, {41000, 41007, 41014}},
                      InsertCase{"BeforeFirst", {41000, 41007}, 40993, {40993, 41000, 41007}},
                      InsertCase{"AfterLast", {41000, 41007}, 41014, {41000, 41007, 41014}},
                      InsertCase{"ReplacesSameDate", {41000, 41007, 41014}, 41007, {41000, 41007, 41014}},
                      InsertCase{"ReplacesDateStoredTwice", {41000, 41007, 41007, 41014}, 41007,
                                 {41000, 41007, 41014}},
                      InsertCase{"ReplacesFirst", {41000, 41007}, 41000, {41000, 41007}},
                      InsertCase{"ReplacesLast", {41000, 41007}, 41007, {41000, 41007}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawFileTest, InsertIntoMissingFileThrows) {
    const DrawFile drawFile(dir_);
    // Unlike append, insertOrdered refuses a missing file and creates none.
    EXPECT_THROW(drawFile.insertOrdered(drawOn(41000)), DrawFileError);
    EXPECT_FALSE(drawFile.exists());
    expectNoTempFiles();
}

struct DeleteCase {
    const char* name;
    std::vector<DayNumber> stored;
    DayNumber deleted;
    std::vector<DayNumber> expected;

    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};

class DrawFileDelete : public DrawFileTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DrawFileDelete, RemovesEveryRecordOfTheDate) {
    const DeleteCase& c = GetParam();
    std::vector<Ziehung> stored;
    for (DayNumber d : c.stored) stored.push_back(drawOn(d));
    store(stored);

    const DrawFile drawFile(dir_);
    // deleteByDate drops every record with that date and keeps the order of the others.
    drawFile.deleteByDate(c.deleted);
    EXPECT_EQ(datesOf(drawFile.read().draws), c.expected);
    expectNoTempFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFileDelete,
    ::testing::Values(DeleteCase{"Middle", {41000, 41007, 41014}, 41007, {41000, 41014}},
                      DeleteCase{"StoredTwice", {41000, 41007, 41007, 41014}, 41007, {41000, 41014}},
                      DeleteCase{"NotStored", {41000, 41014}, 41007, {41000, 41014}},
                      DeleteCase{"OnlyRecord", {41000}, 41000, {}},
                      DeleteCase{"NeighbourDayKept", {41000, 41001}, 41000, {41001}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawFileTest, MigrationCopiesOldRecordsAndZeroesTheRest) {
    ByteVector old;
    for (int r = 0; r < 3; ++r) {
        const Ziehung z = makeDraw(41000 + 7 * r, {static_cast<std::uint8_t>(1 + r), 11, 22, 33, 44}, 2, 5);
        const auto full = z.toBytes();
        // An old record is the first 16 bytes of a full one: the date and the eight number slots.
        old.insert(old.end(), full.begin(), full.begin() + 16);
    }
    old[13] = 0x5A;  // whatever the sixth slot held is kept as it was
    writeFile(file(DrawFile::kOldFileName), old);

    const DrawFile drawFile(dir_);
    ASSERT_TRUE(drawFile.migrateOldFile());

    const ByteVector migrated = readFile(drawFile.path());
    // Each 16-byte old record becomes one full record.
    ASSERT_EQ(migrated.size(), 3 * Ziehung::kSize);
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const auto record = migrated.begin() + static_cast<std::ptrdiff_t>(r * Ziehung::kSize);
        const auto oldRecord = old.begin() + static_cast<std::ptrdiff_t>(r * Ziehung::kOldSize);
        EXPECT_TRUE(std::equal(record, record + 16, oldRecord));
        // Bytes 16 through 28, the Spiel 77 and Super 6 slots, must be zero; the padding after
        // them is not checked here.
        EXPECT_TRUE(std::all_of(record + 16, record + 29, [](std::uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(datesOf(drawFile.read().draws), (std::vector<DayNumber>{41000, 41007, 41014}));
    EXPECT_EQ(readFile(file(DrawFile::kOldFileName)), old) << "the old file stays in place";
    expectNoTempFiles();

    // A second call finds the new file already there and migrates nothing.
    EXPECT_FALSE(drawFile.migrateOldFile()) << "migrates only once";
}

TEST_F(DrawFileTest, MigrationIgnoresATrailingPartialOldRecord) {
    // 39 bytes: two whole old records of 16 bytes and seven left over, which migration drops
    // rather than turning them into a part record.
    ByteVector old(16 * 2 + 7, 0);
    const auto first = drawOn(41000).toBytes();
    std::copy(first.begin(), first.begin() + 16, old.begin());
    std::copy(first.begin(), first.begin() + 16, old.begin() + 16);
    writeFile(file(DrawFile::kOldFileName), old);

    const DrawFile drawFile(dir_);
    ASSERT_TRUE(drawFile.migrateOldFile());
    const DrawFileContent content = drawFile.read();
    EXPECT_EQ(content.draws.size(), 2u);
    EXPECT_EQ(content.strayBytes, 0u);
}

TEST_F(DrawFileTest, MigrationLeavesAnExistingDrawFileAlone) {
    store({drawOn(41000)});
    const ByteVector before = readFile(file(DrawFile::kFileName));
    writeFile(file(DrawFile::kOldFileName), ByteVector(48, 0x11));

    // With a draw file present, migration returns false and does not touch that file.
    EXPECT_FALSE(DrawFile(dir_).migrateOldFile());
    EXPECT_EQ(readFile(file(DrawFile::kFileName)), before);
}

TEST_F(DrawFileTest, MigrationWithoutAnyFileCreatesNothing) {
    EXPECT_FALSE(DrawFile(dir_).migrateOldFile());
    // Neither file present: the call returns false and writes nothing, not even an empty draw
    // file.
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(DrawFileTest, TruncatedFileReadsWholeRecordsAndInsertKeepsThem) {
    ByteVector bytes = bytesOf({drawOn(41000), drawOn(41014)});
    // Five stray bytes after two whole records.
    bytes.insert(bytes.end(), {9, 9, 9, 9, 9});
    writeFile(file(DrawFile::kFileName), bytes);

    const DrawFile drawFile(dir_);
    const DrawFileContent content = drawFile.read();
    EXPECT_EQ(datesOf(content.draws), (std::vector<DayNumber>{41000, 41014}));
    EXPECT_EQ(content.strayBytes, 5u);

    // The insert rewrites the file from the whole records it read, so the stray bytes are gone
    // afterwards.
    drawFile.insertOrdered(drawOn(41007));
    const DrawFileContent after = drawFile.read();
    EXPECT_EQ(after.draws, (std::vector<Ziehung>{drawOn(41000), drawOn(41007), drawOn(41014)}));
    EXPECT_EQ(after.strayBytes, 0u);
}

struct RewriteCase {
    const char* name;
    // The change under test, run against the DrawFile whose rename fails.
    void (*run)(const DrawFile&);

    friend void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }
};

class DrawFileRenameFailure : public DrawFileTest, public ::testing::WithParamInterface<RewriteCase> {};

// The injected rename throws as the file system would; the change must report DrawFileError, keep
// the draw file byte for byte and remove its temporary.
TEST_P(DrawFileRenameFailure, LeavesTheDrawFileWholeAndRemovesTheTemporary) {
    store({drawOn(41000), drawOn(41007), drawOn(41014)});
    const ByteVector before = readFile(file(DrawFile::kFileName));

    DrawFile drawFile(dir_);
    fs::path renamedFrom;
    drawFile.setRenameFunction([&](const fs::path& from, const fs::path& to) {
        renamedFrom = from;
        // The temporary must be complete by the time it would be renamed.
        EXPECT_TRUE(fs::exists(from));
        // The temporary is always renamed onto the draw file itself.
        EXPECT_EQ(to, drawFile.path());
        throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::io_error));
    });

    EXPECT_THROW(GetParam().run(drawFile), DrawFileError);
    EXPECT_FALSE(renamedFrom.empty()) << "the rename step was not reached";
    EXPECT_EQ(readFile(file(DrawFile::kFileName)), before);
    expectNoTempFiles();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFileRenameFailure,
    ::testing::Values(RewriteCase{"Insert", [](const DrawFile& f) { f.insertOrdered(drawOn(41010)); }},
                      RewriteCase{"Delete", [](const DrawFile& f) { f.deleteByDate(41007); }},
                      RewriteCase{"AppendWhole", [](const DrawFile& f) { f.appendWhole({drawOn(41021), drawOn(41028, 2)}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The swapped-in rename records each temporary name and then does the real rename, so both changes
// still land.
TEST_F(DrawFileTest, RewritesUseTheirOwnTemporaryNames) {
    store({drawOn(41000), drawOn(41007)});
    DrawFile drawFile(dir_);
    std::vector<fs::path> temps;
    drawFile.setRenameFunction([&](const fs::path& from, const fs::path& to) {
        temps.push_back(from);
        fs::rename(from, to);
    });
    drawFile.insertOrdered(drawOn(41014));
    drawFile.deleteByDate(41000);
    // Insert writes through "ZahlenTX.dat~", delete through "Zahlen.da~": the two rewrites never
    // share a temporary.
    EXPECT_EQ(temps, (std::vector<fs::path>{dir_ / "ZahlenTX.dat~", dir_ / "Zahlen.da~"}));
    EXPECT_EQ(datesOf(drawFile.read().draws), (std::vector<DayNumber>{41007, 41014}));
}

// The first start's demo history goes only into a file without draws.
TEST_F(DrawFileTest, DemoHistoryFillsOnlyAFileWithoutDraws) {
    const DrawFile drawFile(dir_);
    const DayNumber lastDay = dayNumber(2013, 3, 22);
    const std::size_t weekly = makeDemoHistory(lastDay).size();
    // The return value is the number of draws written: the whole weekly history, or 0 when the
    // file already holds draws.
    EXPECT_EQ(fillEmptyWithDemoHistory(drawFile, lastDay), weekly);  // no file yet
    EXPECT_EQ(drawFile.read().draws.size(), weekly);
    EXPECT_EQ(fillEmptyWithDemoHistory(drawFile, lastDay), 0u);  // draws there: untouched

    // An empty file counts as a file without draws and is filled.
    drawFile.createEmpty();
    EXPECT_EQ(fillEmptyWithDemoHistory(drawFile, lastDay), weekly);
    store({drawOn(41000)});
    EXPECT_EQ(fillEmptyWithDemoHistory(drawFile, lastDay), 0u);
    EXPECT_EQ(datesOf(drawFile.read().draws), std::vector<DayNumber>{41000});
}

// ---------------------------------------------------------------------------------------------
// Demo history

TEST(DemoHistory, WeeklyFridaysWithValidNumbers) {
    const DayNumber first = dayNumber(2012, 3, 23);
    const DayNumber euroChange = dayNumber(2014, 10, 10);
    // The day numbers these checks rely on: the first demo draw is day 40991, and the Euro range
    // changes on day 41922.
    ASSERT_EQ(first, 40991);
    ASSERT_EQ(euroChange, 41922);
    const DayNumber last = dayNumber(2016, 1, 1);

    const std::vector<Ziehung> history = makeDemoHistory(last);
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front().date, first);
    EXPECT_LE(history.back().date, last);
    // The last draw lies within seven days before the last day, so no whole week is left out.
    EXPECT_GT(history.back().date + 7, last);

    bool sawEight = false, sawNineOrTen = false;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const Ziehung& z = history[i];
        SCOPED_TRACE(formatDate(z.date));
        // One draw every seven days from the first, with no gap, each on weekday 5.
        EXPECT_EQ(z.date, first + 7.0 * static_cast<double>(i));
        EXPECT_EQ(weekday(z.date), 5);
        for (int k = 0; k < 5; ++k) {
            EXPECT_GE(z.main(k), 1);
            EXPECT_LE(z.main(k), 50);
            if (k > 0) {
                // Strictly rising main numbers are five distinct numbers in order.
                EXPECT_LT(z.main(k - 1), z.main(k));
            }
        }
        // Euro numbers run from 1 to 8 before the change day and from 1 to 10 from that day on.
        const int euroMax = z.date < euroChange ? 8 : 10;
        for (int k = 0; k < 2; ++k) {
            EXPECT_GE(z.euro(k), 1);
            EXPECT_LE(z.euro(k), euroMax);
            sawEight = sawEight || (z.date < euroChange && z.euro(k) == 8);
            sawNineOrTen = sawNineOrTen || z.euro(k) > 8;
        }
        EXPECT_NE(z.euro(0), z.euro(1));
        // Demo draws fill only the main and Euro numbers; the sixth slot, the extra games and the
        // padding stay zero.
        EXPECT_EQ(z.numbers[5], 0);
        EXPECT_EQ(z.spiel77, (std::array<std::uint8_t, 7>{}));
        EXPECT_EQ(z.super6, (std::array<std::uint8_t, 6>{}));
        EXPECT_EQ(z.padding, (std::array<std::uint8_t, 3>{}));
    }
    // Over more than three years both ranges must show up at their top.
    EXPECT_TRUE(sawEight);
    EXPECT_TRUE(sawNineOrTen);
}

TEST(DemoHistory, DeterministicPerSeed) {
    const DayNumber last = dayNumber(2014, 12, 31);
    EXPECT_EQ(makeDemoHistory(last, 7), makeDemoHistory(last, 7));
    // The equality shows that the seed used without a second argument is 20120323.
    EXPECT_EQ(makeDemoHistory(last), makeDemoHistory(last, 20120323u));
    EXPECT_NE(makeDemoHistory(last, 7), makeDemoHistory(last, 8));
}

TEST(DemoHistory, EndsOnTheLastDayInclusive) {
    EXPECT_TRUE(makeDemoHistory(40990).empty());
    // 40991 is the first draw day: one day earlier gives none, 40997 still one, and 40998 = 40991
    // + 7 the second.
    EXPECT_EQ(makeDemoHistory(40991).size(), 1u);
    EXPECT_EQ(makeDemoHistory(40997).size(), 1u);
    EXPECT_EQ(makeDemoHistory(40998).size(), 2u);
}

}  // namespace
}  // namespace tombolix

// ---------------------------------------------------------------------------------------------
// The writer keeps the order itself: no caller can store a repeated date or one out of order.

namespace tombolix {
namespace {

// Each case starts from the same two draws, 40993 and 41007, and must be refused with
// DrawFileError whose text contains the given refusal words.
TEST_F(DrawFileTest, EveryWriterRefusesARepeatedDateOrOneOutOfOrder) {
    const DrawFile drawFile(dir_);
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"append of a stored date", [&] { drawFile.append({drawOn(41007)}); }, "steht schon"},
        {"append of an earlier date", [&] { drawFile.append({drawOn(41000)}); }, "Datumsfolge"},
        {"append out of order among themselves", [&] { drawFile.append({drawOn(41021), drawOn(41014)}); }, "Datumsfolge"},
        {"appendWhole of a stored date", [&] { drawFile.appendWhole({drawOn(41007)}); }, "steht schon"},
        {"replace with a repeated date",
         [&] {
             // Adds a second copy of the last draw, so the content handed back repeats 41007.
             drawFile.replaceWith([](const DrawFileContent& c) {
                 auto draws = c.draws;
                 draws.push_back(c.draws.back());
                 return std::optional(draws);
             });
         },
         "steht schon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is written again for every case, so a write wrongly let through cannot carry
        // over to the next case.
        store({drawOn(40993), drawOn(41007)});
        const ByteVector before = readFile(file(DrawFile::kFileName));
        try {
            c.write();
            ADD_FAILURE() << "not refused";
        } catch (const DrawFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFile(file(DrawFile::kFileName)), before) << "the file is untouched";
        expectNoTempFiles();
    }
}

// A file damaged earlier (a repeated date, two dates swapped) still reads, and a change elsewhere in it
// goes on; only new faults are refused.
TEST_F(DrawFileTest, AFileOutOfOrderFromEarlierCanStillBeChanged) {
    const DrawFile drawFile(dir_);
    // A fixture with 41014 before 41007 and 41007 stored twice, written past DrawFile's checks.
    store({drawOn(41000), drawOn(41014), drawOn(41007), drawOn(41007)});
    EXPECT_EQ(drawFile.read().draws.size(), 4u);
    // store adds 41021 after the last draw, though the dates before it are out of order.
    drawFile.store(drawOn(41021));
    // Deleting a date elsewhere in the file still goes through and keeps the old faults in place.
    drawFile.deleteByDate(41000);
    EXPECT_EQ(datesOf(drawFile.read().draws), (std::vector<DayNumber>{41014, 41007, 41007, 41021}));
    // A second 41021 would be a new repeat and is refused.
    EXPECT_THROW(drawFile.append({drawOn(41021)}), DrawFileError);
    // Deleting the repeated date mends the file.
    drawFile.deleteByDate(41007);
    EXPECT_EQ(datesOf(drawFile.read().draws), (std::vector<DayNumber>{41014, 41021}));
}

TEST_F(DrawFileTest, AFetchedDrawGoesToItsDateOnceAndNeverOverAnother) {
    const DrawFile drawFile(dir_);
    store({drawOn(40993), drawOn(41007)});
    Ziehung gap = drawOn(41000);
    gap.numbers = {3, 12, 25, 40, 49, 0, 2, 10};
    // An empty answer means stored or nothing to do; the draw goes to its date position between
    // the two stored ones.
    EXPECT_EQ(storeFetchedDraw(drawFile, gap), "");
    EXPECT_EQ(datesOf(drawFile.read().draws), (std::vector<DayNumber>{40993, 41000, 41007}));
    // The same draw again (another program stored it meanwhile): nothing to do.
    const ByteVector stored = readFile(file(DrawFile::kFileName));
    Ziehung again = gap;
    // Swapping two main numbers gives the same set, which counts as the same draw, so the file
    // stays byte for byte as it was.
    std::swap(again.numbers[0], again.numbers[4]);
    EXPECT_EQ(storeFetchedDraw(drawFile, again), "");
    EXPECT_EQ(readFile(file(DrawFile::kFileName)), stored);
    // Other numbers for a stored date: refused, both versions named, nothing written.
    Ziehung other = gap;
    // Only the second Euro number changes, from 10 to 1, so the draw differs from the stored one.
    other.numbers[7] = 1;
    const std::string refusal = storeFetchedDraw(drawFile, other);
    EXPECT_NE(refusal.find("3 12 25 40 49 + 2 10"), std::string::npos) << refusal;
    // The semicolon after the new version keeps this match from being just the start of the stored
    // "2 10".
    EXPECT_NE(refusal.find("3 12 25 40 49 + 2 1;"), std::string::npos) << refusal;
    EXPECT_EQ(readFile(file(DrawFile::kFileName)), stored);
}

}  // namespace
}  // namespace tombolix
