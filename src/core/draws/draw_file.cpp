#include "draws/draw_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "app/atomic_file.h"
#include "app/random.h"

namespace tombolix {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInsertTempSuffix = "~";

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

[[noreturn]] void fail(const std::string& action, const fs::path& path, int error) {
    throw DrawFileError(action + " " + path.string() + ": " + errnoText(error));
}

// A stdio file whose close is checked where it matters; the destructor only cleans up after an error.
class CFile {
public:
    CFile(const fs::path& path, const char* mode) {
        errno = 0;
        file_ = std::fopen(path.string().c_str(), mode);
    }
    ~CFile() {
        if (file_) std::fclose(file_);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    explicit operator bool() const { return file_ != nullptr; }
    std::FILE* get() const { return file_; }

    // Returns 0 or the errno of the failed close.
    int close() {
        std::FILE* f = std::exchange(file_, nullptr);
        errno = 0;
        if (std::fclose(f) != 0) return errno ? errno : EIO;
        return 0;
    }

private:
    std::FILE* file_ = nullptr;
};

int currentErrno() { return errno ? errno : EIO; }

std::vector<std::uint8_t> readAllBytes(const fs::path& path, const char* what) {
    CFile file(path, "rb");
    if (!file) fail(std::string("cannot open ") + what, path, currentErrno());
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        errno = 0;
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (n < sizeof buffer) {
            if (std::ferror(file.get())) fail(std::string("cannot read ") + what, path, currentErrno());
            break;
        }
    }
    if (const int error = file.close()) fail(std::string("cannot close ") + what, path, error);
    return bytes;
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

void writeBytes(CFile& file, const fs::path& path, const std::string& bytes) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        fail("cannot write draw file", path, currentErrno());
    errno = 0;
    if (std::fflush(file.get()) != 0) fail("cannot write draw file", path, currentErrno());
}

}  // namespace

DrawFile::DrawFile(fs::path folder)
    : folder_(std::move(folder)),
      path_(folder_ / kFileName),
      rename_([](const fs::path& from, const fs::path& to) { fs::rename(from, to); }) {}

bool DrawFile::exists() const {
    std::error_code ec;
    return fs::is_regular_file(path_, ec);
}

DrawFileContent DrawFile::read() const {
    const std::vector<std::uint8_t> bytes = readAllBytes(path_, "draw file");
    DrawFileContent content;
    const std::size_t whole = bytes.size() / Ziehung::kSize;
    content.strayBytes = bytes.size() % Ziehung::kSize;
    content.draws.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        Ziehung::Bytes record;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * Ziehung::kSize), Ziehung::kSize, record.begin());
        content.draws.push_back(Ziehung::fromBytes(record));
    }
    return content;
}

void DrawFile::createEmpty() const {
    CFile file(path_, "wb");
    if (!file) fail("cannot create draw file", path_, currentErrno());
    if (const int error = file.close()) fail("cannot create draw file", path_, error);
}

void DrawFile::append(const std::vector<Ziehung>& draws) const {
    // Cut a damaged tail first, or every record after it would be read shifted.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_, ec);
    if (!ec && size % Ziehung::kSize != 0) {
        fs::resize_file(path_, size - size % Ziehung::kSize, ec);
        if (ec) throw DrawFileError("cannot write draw file " + path_.string() + ": " + ec.message());
    }
    CFile file(path_, "ab");
    if (!file) fail("cannot open draw file", path_, currentErrno());
    writeBytes(file, path_, serialise(draws));
    if (const int error = file.close()) fail("cannot write draw file", path_, error);
}

void DrawFile::insertOrdered(const Ziehung& draw) const {
    const DrawFileContent content = read();
    std::vector<Ziehung> draws;
    draws.reserve(content.draws.size() + 1);
    bool placed = false;
    for (const Ziehung& stored : content.draws) {
        if (!placed && !(stored.date < draw.date)) {
            draws.push_back(draw);
            placed = true;
        }
        if (stored.date != draw.date) draws.push_back(stored);
    }
    if (!placed) draws.push_back(draw);
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), draws);
}

void DrawFile::deleteByDate(DayNumber date) const {
    std::vector<Ziehung> draws = read().draws;
    std::erase_if(draws, [date](const Ziehung& stored) { return stored.date == date; });
    writeAndReplace(folder_ / kDeleteTempName, draws);
}

bool DrawFile::migrateOldFile() const {
    std::error_code ec;
    if (fs::exists(path_, ec)) return false;
    if (ec) throw DrawFileError("cannot check draw file " + path_.string() + ": " + ec.message());
    const fs::path oldPath = folder_ / kOldFileName;
    if (!fs::exists(oldPath, ec)) {
        if (ec) throw DrawFileError("cannot check old draw file " + oldPath.string() + ": " + ec.message());
        return false;
    }

    // A trailing partial record is ignored, as a sequential read would never reach it.
    const std::vector<std::uint8_t> bytes = readAllBytes(oldPath, "old draw file");
    std::vector<Ziehung> draws;
    draws.reserve(bytes.size() / Ziehung::kOldSize);
    for (std::size_t offset = 0; offset + Ziehung::kOldSize <= bytes.size(); offset += Ziehung::kOldSize) {
        Ziehung::Bytes record{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), Ziehung::kOldSize, record.begin());
        draws.push_back(Ziehung::fromBytes(record));
    }
    writeAndReplace(folder_ / (std::string(kFileName) + kInsertTempSuffix), draws);
    return true;
}

// The draw file is only ever replaced by a complete, synced file in one rename: whatever fails, it stays whole.
void DrawFile::writeAndReplace(const fs::path& temp, const std::vector<Ziehung>& draws) const {
    std::string error;
    if (!replaceFileAtomically(path_, temp, serialise(draws), &error, rename_))
        throw DrawFileError("cannot replace draw file " + path_.string() + ": " + error);
}

std::vector<Ziehung> makeDemoHistory(DayNumber lastDay, std::uint32_t seed) {
    const DayNumber firstDay = dayNumber(2012, 3, 23);
    const DayNumber tenEuroNumbersFrom = dayNumber(2014, 10, 10);
    Zufall random(seed);
    std::vector<Ziehung> draws;
    for (DayNumber date = firstDay; date <= lastDay; date += 7) {
        Ziehung draw;
        draw.date = date;
        std::array<std::uint8_t, 5> mains{};
        for (std::size_t i = 0; i < mains.size(); ++i) {
            std::uint8_t number;
            do {
                number = static_cast<std::uint8_t>(random.next(50) + 1);
            } while (std::find(mains.begin(), mains.begin() + static_cast<std::ptrdiff_t>(i), number) !=
                     mains.begin() + static_cast<std::ptrdiff_t>(i));
            mains[i] = number;
        }
        std::sort(mains.begin(), mains.end());
        std::copy(mains.begin(), mains.end(), draw.numbers.begin());

        const std::uint32_t euroMax = date < tenEuroNumbersFrom ? 8 : 10;
        draw.numbers[6] = static_cast<std::uint8_t>(random.next(euroMax) + 1);
        do {
            draw.numbers[7] = static_cast<std::uint8_t>(random.next(euroMax) + 1);
        } while (draw.numbers[7] == draw.numbers[6]);
        draws.push_back(draw);
    }
    return draws;
}

}  // namespace tombolix
