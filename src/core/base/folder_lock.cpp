#include "core/base/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

// One lock file, three bytes: byte 0 guards writes, byte 1 marks an open window, byte 2 a running update. Open-file-description
// locks belong to the open file, not the process, so two locks in one program exclude each other too.
constexpr off_t kWriteByte = 0;
constexpr off_t kInstanceByte = 1;
constexpr off_t kUpdateByte = 2;

int openLockFile(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FolderLock::kFileName;
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
}

bool busy(int error) { return error == EAGAIN || error == EACCES || error == EINTR; }

bool tryLock(int fd, off_t byte) {
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    fd_ = openLockFile(folder);
    if (fd_ < 0) throw FolderLockError(message(Msg::FolderCannotLock, {folder.string(), systemReason(errno)}));
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!tryLock(fd_, kWriteByte)) {
        const int why = errno;
        // A file system without such locks (ENOLCK, EINVAL) cannot be guarded; writing goes on unguarded.
        if (!busy(why)) return;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            throw FolderLockError(message(Msg::FolderBusy, {folder.string()}));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

FolderMark::FolderMark(const std::filesystem::path& folder, Kind kind) {
    fd_ = openLockFile(folder);
    if (fd_ < 0) return;
    ours_ = tryLock(fd_, kind == Kind::Window ? kInstanceByte : kUpdateByte) || !busy(errno);
}

FolderMark::~FolderMark() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tombolix
