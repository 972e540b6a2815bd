#include "core/base/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "core/base/folder_lock.h"
#include "core/settings/message_table.h"

namespace tombolix {

namespace fs = std::filesystem;

namespace {

std::string reason(const fs::path& path, int error) { return path.string() + ": " + systemReason(error); }

bool fail(int fd, const fs::path& temp, const std::string& what, std::string* error) {
    if (error) *error = what;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
}

// A name nobody else is using: two programs saving the same file never share a temporary file.
int createUniqueTemp(const fs::path& folder, const std::string& base, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / ("." + base + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The writer's process id in a name createUniqueTemp makes, ".NAME.PID.N.tmp"; 0 for any other name.
long pidOfTemporary(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(".tmp")) return 0;
    name.remove_suffix(4);
    auto lastNumber = [&name]() -> std::string_view {
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos) return {};
        const std::string_view digits = name.substr(dot + 1);
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        name = name.substr(0, dot);
        return digits;
    };
    if (lastNumber().empty()) return 0;
    const std::string_view pid = lastNumber();
    if (pid.empty() || name.size() < 2) return 0;  // name is now ".NAME"
    long value = 0;
    for (const char c : pid) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

fs::path resolveLinks(const fs::path& path) {
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
        const fs::path link = fs::read_symlink(current, ec);
        if (ec) return current;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current;
}

bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot flush a folder at all; that is no failure of the save.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
    const int why = errno;
    ::close(fd);
    errno = why;
    return ok;
}

bool replaceFileAtomically(const fs::path& target, const std::string& bytes, std::string* error,
                           const std::string& tempName, const RenameFunction& rename) {
    const fs::path file = resolveLinks(target);
    const fs::path folder = file.parent_path();

    // The rename would put a regular file where a FIFO or device was, and write over what the user
    // marked read-only. Checked by the mode bits: a program run as root could write it all the same.
    struct stat existing{};
    if (::stat(file.c_str(), &existing) == 0) {
        std::string why;
        if (S_ISDIR(existing.st_mode)) why = message(Msg::IsAFolder);
        else if (!S_ISREG(existing.st_mode)) why = message(Msg::NotARegularFile);
        else if ((existing.st_mode & 0222) == 0) why = message(Msg::ReadOnlyFile);
        if (!why.empty()) {
            if (error) *error = file.string() + ": " + why;
            return false;
        }
    }

    fs::path temp;
    int fd = -1;
    if (tempName.empty()) {
        fd = createUniqueTemp(folder, file.filename().string(), temp);
    } else {
        temp = folder / tempName;
        ::unlink(temp.c_str());  // a leftover of an interrupted save; the folder lock keeps others out
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    }
    if (fd < 0) {
        const int why = errno;
        if (error) *error = reason(temp, why);
        return false;
    }

    if (!writeAll(fd, bytes)) return fail(fd, temp, reason(temp, errno), error);

    // The new file keeps what the owner gave the old one: a private file stays private.
    struct stat old{};
    if (::stat(file.c_str(), &old) == 0) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(fd, temp, reason(temp, errno), error);
        struct stat now{};
        if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);  // only where allowed
        }
    }

    if (::fsync(fd) != 0) return fail(fd, temp, reason(temp, errno), error);
    if (::close(fd) != 0) return fail(-1, temp, reason(temp, errno), error);

    try {
        if (rename) rename(temp, file);
        else fs::rename(temp, file);
    } catch (const fs::filesystem_error& e) {
        return fail(-1, temp, file.string() + ": " + systemReason(e.code()), error);
    } catch (const std::exception& e) {
        return fail(-1, temp, file.string() + ": " + e.what(), error);
    }
    if (!syncFolder(folder)) {
        // The new content is in place; only its durability after a power cut is in doubt.
        if (error) *error = reason(folder, errno);
        return false;
    }
    return true;
}

std::size_t removeStaleTemporaries(const fs::path& folder) {
    // The fixed names are only written under the lock, so while it is held they belong to nobody.
    static constexpr std::string_view kFixedTemporaries[] = {"ZahlenTX.dat~", "Zahlen.da~"};
    const FolderLock lock(folder);
    std::size_t removed = 0;
    auto sweep = [&removed](const fs::path& dir, bool withFixed) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code statError;
            if (!fs::is_regular_file(it->symlink_status(statError))) continue;
            const std::string name = it->path().filename().string();
            bool stale = withFixed && std::find(std::begin(kFixedTemporaries), std::end(kFixedTemporaries), name) !=
                                          std::end(kFixedTemporaries);
            if (!stale) {
                // A unique one may be written right now without the lock (a tip file saved from the window):
                // only a writer that no longer runs has left it.
                const long pid = pidOfTemporary(name);
                stale = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
            }
            if (stale && ::unlink(it->path().c_str()) == 0) ++removed;
        }
    };
    sweep(folder, true);
    sweep(folder / "Tipps", false);
    return removed;
}

}  // namespace tombolix
