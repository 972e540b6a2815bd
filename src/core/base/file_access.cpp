/*
 * Opens outside files only as regular files and reads them whole under a size limit. ReadableFile
 * checks type and size with fstat on the open descriptor, and its read loops until the buffer is
 * full or the file ends. readRegularFile uses both to refuse an oversized file before allocating
 * for it. Every failure throws FileAccessError with the path and the reason in its text.
 */
#include "core/base/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& why) {
    throw FileAccessError(path.string() + ": " + why);
}

std::string megabytes(std::size_t bytes) {
    // Whole megabytes, rounded down: a limit of 64 × 1024 × 1024 bytes shows as 64, kNoBreakSpace
    // and MB.
    return std::to_string(bytes / (1024 * 1024)) + std::string(kNoBreakSpace) + "MB";
}

}  // namespace

ReadableFile::ReadableFile(const std::filesystem::path& path) : path_(path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) fail(path, systemReason(errno));
    struct stat st{};
    // The type is checked on the open descriptor itself. Before each throw the descriptor is
    // closed here, since a constructor that throws gets no destructor call.
    if (::fstat(fd_, &st) != 0) {
        // errno is saved first, as close may change it.
        const int error = errno;
        ::close(fd_);
        fail(path, systemReason(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        fail(path, message(S_ISDIR(st.st_mode) ? Msg::IsAFolder : Msg::NotARegularFile));
    }
    size_ = static_cast<std::size_t>(st.st_size);
}

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t ReadableFile::read(void* buffer, std::size_t length) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        // Short reads repeat until length bytes or end of file; an interrupted call is simply
        // tried again.
        const ssize_t n = ::read(fd_, out + done, length - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(path_, message(Msg::ReadFailed, {systemReason(errno)}));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void ReadableFile::rewind() {
    // lseek returns the new offset, which must be 0.
    if (::lseek(fd_, 0, SEEK_SET) != 0) fail(path_, message(Msg::ReadFailed, {systemReason(errno)}));
}

std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadableFile file(path);
    const std::string limitText = message(Msg::FileTooLarge, {megabytes(maxBytes)});
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    if (file.size() > maxBytes) fail(path, limitText);
    std::string bytes(file.size(), '\0');
    // Trimmed to what was really read, in case the file shrank.
    bytes.resize(file.read(bytes.data(), bytes.size()));
    // The file may have grown since it was measured.
    char chunk[65536];
    // Reading on to the end catches growth, and each chunk is checked against maxBytes.
    for (std::size_t n; (n = file.read(chunk, sizeof chunk)) > 0;) {
        if (bytes.size() + n > maxBytes) fail(path, limitText);
        bytes.append(chunk, n);
    }
    return bytes;
}

}  // namespace tombolix
