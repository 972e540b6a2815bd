/*
 * Keeps the draw file as a run of fixed-size Ziehung records, read in chunks and written back
 * either by appending in place or by replacing the whole file. Each public change takes the
 * folder's FolderLock, reads the current content, builds the new list of draws and passes it
 * through refuseNewOrderFaults before anything is written. appendLocked writes after the last
 * whole record with pwrite and fsync. Every other change goes through writeAndReplace, which
 * writes a temporary beside the file and renames it over the draw file. The demo history and the
 * migration of the old file reach the disk through the same replace path.
 */
#include "core/draws/draw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <map>
#include <system_error>
#include <utility>

#include "core/base/atomic_file.h"
#include "core/base/file_access.h"
#include "core/base/folder_lock.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/draws/euro_range.h"

namespace tombolix {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInsertTempSuffix = "~";

// Never returns: it always throws a DrawFileError whose text holds the path and the system's
// reason for the errno value.
[[noreturn]] void fail(Msg action, const fs::path& path, int error) {
    throw DrawFileError(message(action, {path.string(), systemReason(error)}));
}

// Reads count records of recordSize bytes each into a zeroed Bytes array. When recordSize is
// smaller than Ziehung::kSize, as for old records, the rest of the array stays zero.
void decodeRecords(const std::uint8_t* data, std::size_t count, std::size_t recordSize, DrawFileContent& content) {
    for (std::size_t i = 0; i < count; ++i) {
        Ziehung::Bytes record{};
        std::copy_n(data + i * recordSize, recordSize, record.begin());
        content.draws.push_back(Ziehung::fromBytes(record));
        if (!isCalendarDay(content.draws.back().date)) ++content.undatedDraws;
    }
}

// Reads a file of fixed-size records straight into draws, a chunk at a time, so the memory used is
// about the size of the draws themselves. A trailing partial record is counted, not read.
DrawFileContent readRecords(const fs::path& path, std::size_t recordSize) {
    // A FileAccessError from opening or reading becomes a DrawFileError, so callers handle only
    // one kind of error.
    try {
        ReadableFile file(path);
        DrawFileContent content;
        content.draws.reserve(file.size() / recordSize);
        // Each pass fills the chunk after the carried bytes and decodes the whole records. Example
        // with recordSize 10: 25 bytes filled give 2 records, and 5 bytes move to the front for
        // the next pass. When the file ends, those 5 bytes become strayBytes.
        std::vector<std::uint8_t> chunk(recordSize * 2048);
        std::size_t carried = 0;  // bytes of a record cut by the chunk's end
        for (;;) {
            const std::size_t n = file.read(chunk.data() + carried, chunk.size() - carried);
            const std::size_t filled = carried + n;
            const std::size_t whole = filled / recordSize;
            decodeRecords(chunk.data(), whole, recordSize, content);
            carried = filled - whole * recordSize;
            std::copy_n(chunk.data() + whole * recordSize, carried, chunk.data());
            // The loop ends only when a read returns nothing. At that point carried holds just the
            // bytes that never made a whole record.
            if (n == 0) break;
        }
        content.strayBytes = carried;
        return content;
    } catch (const FileAccessError& e) {
        throw DrawFileError(message(Msg::DrawFileUnreadable, {e.what()}));
    }
}

std::string serialise(const std::vector<Ziehung>& draws) {
    std::string bytes;
    bytes.reserve(draws.size() * Ziehung::kSize);
    for (const Ziehung& draw : draws) {
        const Ziehung::Bytes record = draw.toBytes();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

std::uint64_t bitsOf(DayNumber day) { return std::bit_cast<std::uint64_t>(day); }

// Equal dates also count as out of order, so a repeated date is refused like a backwards one.
bool outOfOrder(const Ziehung& earlier, const Ziehung& later) { return !(earlier.date < later.date); }

// The writer's own guard of the file's order: a new file may not hold a date that is not later than the one
// before it, unless the old file held that very pair already (a file damaged earlier still reads, and a
// change elsewhere in it goes on). Throws naming the first new fault.
void refuseNewOrderFaults(const std::vector<Ziehung>& before, const std::vector<Ziehung>& after) {
    // Holds a count for each out-of-order pair of dates in the old list, keyed by the dates' bit
    // patterns. Each stored pair excuses one matching pair in the new list. Example: old dates B,B
    // give {(B,B):1}; new dates B,B,B hold that pair twice, so the first is excused and the second
    // throws DrawDateRepeated.
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> known;
    for (std::size_t i = 1; i < before.size(); ++i)
        if (outOfOrder(before[i - 1], before[i])) ++known[{bitsOf(before[i - 1].date), bitsOf(before[i].date)}];
    for (std::size_t i = 1; i < after.size(); ++i) {
        if (!outOfOrder(after[i - 1], after[i])) continue;
        const auto it = known.find({bitsOf(after[i - 1].date), bitsOf(after[i].date)});
        if (it != known.end() && it->second > 0) {
            --it->second;
            continue;
        }
        if (after[i].date == after[i - 1].date) throw DrawFileError(message(Msg::DrawDateRepeated, {formatDate(after[i].date)}));
        throw DrawFileError(message(Msg::DrawOutOfOrder, {formatDate(after[i].date), formatDate(after[i - 1].date)}));
    }
}

}  // namespace

// Splits the bytes the same way readRecords splits a file. Example: if kSize were 10, 25 bytes
// would give 2 draws and 5 stray bytes.
DrawFileContent parseDrawFile(std::string_view bytes) {
    DrawFileContent content;
    const std::size_t whole = bytes.size() / Ziehung::kSize;
    content.strayBytes = bytes.size() % Ziehung::kSize;
    content.draws.reserve(whole);
    decodeRecords(reinterpret_cast<const std::uint8_t*>(bytes.data()), whole, Ziehung::kSize, content);
    return content;
}

// folder_ is declared before path_, so it is set first, and path_ can be built from it. The
// default rename calls fs::rename; setRenameFunction replaces it.
DrawFile::DrawFile(fs::path folder)
    : folder_(std::move(folder)),
      path_(folder_ / kFileName),
      rename_([](const fs::path& from, const fs::path& to) { fs::rename(from, to); }) {}

bool DrawFile::exists() const {
    std::error_code ec;
    return fs::is_regular_file(path_, ec);
}

// Uses symlink_status, so a dangling link or a file that cannot be read is not counted as missing.
// exists() follows links and asks for a regular file.
bool DrawFile::missing() const {
    std::error_code ec;
    return fs::symlink_status(path_, ec).type() == fs::file_type::not_found;
}

DrawFileContent DrawFile::read() const { return readRecords(path_, Ziehung::kSize); }

void DrawFile::createEmpty() const {
    const FolderLock lock(folder_);
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), {});
}

bool DrawFile::create(const std::vector<Ziehung>& draws) const {
    const FolderLock lock(folder_);
    std::error_code ec;
    // A dangling link also counts as an existing file, so create never writes through it. Any
    // check error other than "not found" throws.
    if (fs::exists(fs::symlink_status(path_, ec))) return false;
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw DrawFileError(message(Msg::DrawFileCannotCheck, {path_.string(), systemReason(ec)}));
    // Passing an empty old list means no pair is excused: the new file must be in strictly
    // ascending order.
    refuseNewOrderFaults({}, draws);
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), draws);
    return true;
}

void DrawFile::append(const std::vector<Ziehung>& draws) const {
    const FolderLock lock(folder_);
    // A missing file is treated as empty, and appendLocked then creates it. Anything else with the
    // name is read, so a file that is not regular makes the append throw.
    appendLocked(draws, missing() ? DrawFileContent{} : read());
}

void DrawFile::insertOrdered(const Ziehung& draw) const {
    const FolderLock lock(folder_);
    insertLocked(draw, read());
}

void DrawFile::store(const Ziehung& draw) const {
    const FolderLock lock(folder_);
    const DrawFileContent content = read();
    // Only a strictly later date is appended in place. An equal date goes to insertLocked, which
    // replaces the stored draw of that date.
    if (content.draws.empty() || draw.date > content.draws.back().date) appendLocked({draw}, content);
    else insertLocked(draw, content);
}

void DrawFile::appendLocked(const std::vector<Ziehung>& draws, const DrawFileContent& content) const {
    std::vector<Ziehung> tail;
    // Only the last stored draw is checked against the new ones, so an old fault earlier in the
    // file never blocks an append.
    if (!content.draws.empty()) tail.push_back(content.draws.back());
    tail.insert(tail.end(), draws.begin(), draws.end());
    refuseNewOrderFaults({}, tail);
    // Checked before open, because O_CREAT makes the file exist. A new file's directory entry is
    // synced at the end.
    const bool existed = exists();
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fail(Msg::DrawFileCannotOpen, path_, errno);
    auto failAndClose = [&](int error) {
        ::close(fd);
        fail(Msg::DrawFileCannotWrite, path_, error);
    };
    struct stat st{};
    if (::fstat(fd, &st) != 0) failAndClose(errno);
    if (!S_ISREG(st.st_mode)) failAndClose(EINVAL);
    // The user's read-only mark is kept even where the system would let the program write (root).
    if ((st.st_mode & 0222) == 0) {
        ::close(fd);
        throw DrawFileError(message(Msg::DrawFileCannotWrite, {path_.string(), message(Msg::ReadOnlyFile)}));
    }
    // Cut a damaged tail first, or every record after it would be read shifted.
    const off_t whole = st.st_size - st.st_size % static_cast<off_t>(Ziehung::kSize);
    if (whole != st.st_size && ::ftruncate(fd, whole) != 0) failAndClose(errno);

    const std::string bytes = serialise(draws);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Writes at an offset from the cut length rather than at the end of the file, so the new
        // records start on a record boundary.
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, whole + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            // Leave no partial record behind.
            [[maybe_unused]] const int ignored = ::ftruncate(fd, whole);
            failAndClose(error);
        }
        done += static_cast<std::size_t>(n);
    }
    // The newest draw must survive a power cut as soon as the user was told it is stored.
    if (::fsync(fd) != 0) failAndClose(errno);
    if (::close(fd) != 0) fail(Msg::DrawFileCannotWrite, path_, errno);
    // Syncs the folder that really holds the file, after following links, so the new name survives
    // a power cut.
    if (!existed) syncFolder(resolveLinks(path_).parent_path());
}

void DrawFile::insertLocked(const Ziehung& draw, const DrawFileContent& content) const {
    std::vector<Ziehung> draws;
    draws.reserve(content.draws.size() + 1);
    bool placed = false;
    for (const Ziehung& stored : content.draws) {
        // The new draw goes before the first stored draw whose date is not earlier. Every stored
        // draw of the same date is dropped. Example: stored dates 1,3,5 and a new 3 give 1,new,5.
        if (!placed && !(stored.date < draw.date)) {
            draws.push_back(draw);
            placed = true;
        }
        if (stored.date != draw.date) draws.push_back(stored);
    }
    if (!placed) draws.push_back(draw);
    // Compared with the old list, so faults the file already held are kept, while a new one throws
    // before the replace.
    refuseNewOrderFaults(content.draws, draws);
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), draws);
}

void DrawFile::replaceWith(const DrawsChange& change) const {
    const FolderLock lock(folder_);
    const DrawFileContent content = missing() ? DrawFileContent{} : read();
    const std::optional<std::vector<Ziehung>> changed = change(content);
    // nullopt writes nothing and skips the order check.
    if (!changed) return;
    refuseNewOrderFaults(content.draws, *changed);
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), *changed);
}

void DrawFile::appendWhole(const std::vector<Ziehung>& draws) const {
    // An empty list returns without taking the lock or reading the file.
    if (draws.empty()) return;
    replaceWith([&](const DrawFileContent& content) {
        std::vector<Ziehung> all = content.draws;
        all.insert(all.end(), draws.begin(), draws.end());
        return std::optional(std::move(all));
    });
}

void DrawFile::deleteByDate(DayNumber date) const {
    const FolderLock lock(folder_);
    std::vector<Ziehung> draws = read().draws;
    std::erase_if(draws, [date](const Ziehung& stored) { return stored.date == date; });
    // read() throws when there is no file, so deleting needs an existing draw file.
    writeAndReplace(folder_ / kDeleteTempName, draws);
}

bool DrawFile::migrateOldFile() const {
    std::error_code ec;
    // The first checks run without the lock, so a start-up that has nothing to migrate does not
    // take it. Once the lock is held, the new file is checked again.
    if (fs::exists(path_, ec)) return false;
    if (ec) throw DrawFileError(message(Msg::DrawFileCannotCheck, {path_.string(), systemReason(ec)}));
    const fs::path oldPath = folder_ / kOldFileName;
    if (!fs::exists(oldPath, ec)) {
        if (ec) throw DrawFileError(message(Msg::OldDrawFileCannotCheck, {oldPath.string(), systemReason(ec)}));
        return false;
    }

    const FolderLock lock(folder_);
    if (fs::exists(path_, ec)) return false;  // another program migrated meanwhile
    // A trailing partial record is ignored, as a sequential read would never reach it.
    const std::vector<Ziehung> draws = readRecords(oldPath, Ziehung::kOldSize).draws;
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), draws);
    return true;
}

// The draw file is only ever replaced by a complete, synced file in one rename: whatever fails, it stays whole.
void DrawFile::writeAndReplace(const fs::path& temp, const std::vector<Ziehung>& draws) const {
    std::string error;
    // The temporary's file name is passed to replaceFileAtomically along with rename_, so a test's
    // rename also replaces this step.
    if (!replaceFileAtomically(path_, serialise(draws), &error, temp.filename().string(), rename_))
        throw DrawFileError(message(Msg::DrawFileCannotReplace, {path_.string(), error}));
}

std::vector<Ziehung> makeDemoHistory(DayNumber lastDay, std::uint32_t seed) {
    const DayNumber firstDay = dayNumber(2012, 3, 23);
    const DayNumber tenEuroNumbersFrom = dayNumber(2014, 10, 10);
    Zufall random(seed);
    std::vector<Ziehung> draws;
    // On the game's calendar: Fridays, and Tuesdays too from 25.03.2022 on.
    for (DayNumber date = firstDay; date <= lastDay; date = nextDrawDay(date)) {
        Ziehung draw;
        draw.date = date;
        std::array<std::uint8_t, 5> mains{};
        for (std::size_t i = 0; i < mains.size(); ++i) {
            std::uint8_t number;
            // Draws again until the number is not among the first i already chosen, which gives
            // five distinct main numbers before sorting.
            do {
                number = static_cast<std::uint8_t>(random.next(50) + 1);
            } while (std::find(mains.begin(), mains.begin() + static_cast<std::ptrdiff_t>(i), number) !=
                     mains.begin() + static_cast<std::ptrdiff_t>(i));
            mains[i] = number;
        }
        std::sort(mains.begin(), mains.end());
        std::copy(mains.begin(), mains.end(), draw.numbers.begin());

        // The Euro range depends on the draw's own date: at most 8 before the change day, 10 from
        // then on.
        const std::uint32_t euroMax = date < tenEuroNumbersFrom ? 8 : 10;
        draw.numbers[6] = static_cast<std::uint8_t>(random.next(euroMax) + 1);
        // The second Euro number is drawn again until it differs from the first.
        do {
            draw.numbers[7] = static_cast<std::uint8_t>(random.next(euroMax) + 1);
        } while (draw.numbers[7] == draw.numbers[6]);
        draws.push_back(draw);
    }
    return draws;
}

std::size_t fillEmptyWithDemoHistory(const DrawFile& file, DayNumber lastDay) {
    std::size_t written = 0;
    file.replaceWith([&](const DrawFileContent& content) -> std::optional<std::vector<Ziehung>> {
        // A file with stray bytes is left alone as well, so a damaged file is never covered by
        // demo draws. written stays 0 in that case.
        if (!content.draws.empty() || content.strayBytes > 0) return std::nullopt;
        std::vector<Ziehung> demo = makeDemoHistory(lastDay);
        written = demo.size();
        return demo;
    });
    return written;
}

}  // namespace tombolix
