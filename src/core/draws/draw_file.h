#pragma once
// The draw file "ZahlenTX.dat": a headerless sequence of Ziehung records in ascending date order.
// Every action opens it, reads or rewrites it and closes it again; nothing is cached.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/draws/ziehung.h"

namespace tombolix {

class DrawFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DrawFileContent {
    std::vector<Ziehung> draws;
    // Bytes after the last whole record (a damaged file); they are not read.
    std::size_t strayBytes = 0;
    // Records whose date is no calendar day (isCalendarDay); they are read and counted as they stand.
    std::size_t undatedDraws = 0;
};

class DrawFile {
public:
    static constexpr const char* kFileName = "ZahlenTX.dat";
    static constexpr const char* kOldFileName = "Zahlen.dat";
    static constexpr const char* kDeleteTempName = "Zahlen.da~";  // temporary of the delete by date

    // folder: the program folder.
    explicit DrawFile(std::filesystem::path folder);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }
    bool exists() const;
    // True only when nothing at all has the draw file's name; an unreadable or stray file is not missing.
    bool missing() const;

    // Sequential read of every whole record, with memory about the size of the file.
    // Throws DrawFileError when it cannot be opened or read, or is not a regular file.
    DrawFileContent read() const;
    // Replaces the file with one of no records.
    void createEmpty() const;
    // Writes a new draw file with these draws in one step; false, writing nothing, when one exists already.
    bool create(const std::vector<Ziehung>& draws) const;
    // Writes the draws after the last record and flushes them to the disk. Throws DrawFileError.
    void append(const std::vector<Ziehung>& draws) const;
    // Writes the draw at its date position; records of the same date are replaced.
    // The new file is written completely beside the draw file ("ZahlenTX.dat~"), flushed and renamed over it
    // in one step, so a failure at any moment leaves the draw file whole. Throws DrawFileError.
    void insertOrdered(const Ziehung& draw) const;
    // A draw later than the last one (or into an empty file) is appended, any other goes through the
    // ordered insert, which replaces a draw of the same date. Decided and written under one lock, so a
    // draw another program stored meanwhile cannot put the file out of date order.
    void store(const Ziehung& draw) const;
    // Reads the draws (none when there is no file) and replaces the file with what change makes of them, in one
    // rename through "ZahlenTX.dat~", all under the folder's lock: a crash leaves the old or the new file,
    // never a part of the change. change returning nullopt leaves the file untouched. Throws DrawFileError.
    using DrawsChange = std::function<std::optional<std::vector<Ziehung>>(const DrawFileContent&)>;
    void replaceWith(const DrawsChange& change) const;
    // The draws after the last record, through replaceWith: all of them are stored or none.
    void appendWhole(const std::vector<Ziehung>& draws) const;
    // Removes every record of that date, written and renamed the same way through "Zahlen.da~".
    void deleteByDate(DayNumber date) const;
    // At start-up: if there is no draw file but an older "Zahlen.dat", converts its 16-byte records.
    // Returns true when it migrated. Throws DrawFileError on an input/output failure.
    bool migrateOldFile() const;

    // Every change above holds the folder's FolderLock from its read to its replace. None of them writes a
    // date that is not later than the one before it (DrawFileError, the file untouched): the order and the
    // one draw per date are kept by the writer itself, whoever calls it. Pairs out of order that a file
    // held already are left as they are, so a file damaged earlier still reads and can be mended.

    // Replaces the rename step, so tests can make it fail.
    using RenameFunction = tombolix::RenameFunction;
    void setRenameFunction(RenameFunction rename) { rename_ = std::move(rename); }

private:
    void appendLocked(const std::vector<Ziehung>& draws, const DrawFileContent& content) const;
    void insertLocked(const Ziehung& draw, const DrawFileContent& content) const;
    void writeAndReplace(const std::filesystem::path& temp, const std::vector<Ziehung>& draws) const;

    std::filesystem::path folder_;
    std::filesystem::path path_;
    RenameFunction rename_;
};

// The whole records of a draw file's bytes (the reader without the file).
DrawFileContent parseDrawFile(std::string_view bytes);

// Synthetic history for the demo folder on the game's calendar: every Friday from 23.03.2012, and every
// Tuesday too from 25.03.2022, up to and including lastDay; five distinct ascending main numbers, Euro
// numbers 1–8 before 10.10.2014 and 1–10 from then on (made up: no draw with 11 or 12, so the program keeps
// the range it offers without a real history).
// Deterministic for a given seed.
std::vector<Ziehung> makeDemoHistory(DayNumber lastDay, std::uint32_t seed = 20120323u);

// Gives a draw file without draws (missing or empty) the demo history up to lastDay in one replace. Returns
// how many draws were written: none when the file holds draws, which are never touched. Throws DrawFileError.
std::size_t fillEmptyWithDemoHistory(const DrawFile& file, DayNumber lastDay);

}  // namespace tombolix
