#pragma once
// Reading outside files safely: only regular files, and text files only up to a size no real one reaches,
// so a FIFO, a device or a runaway file gives a clear message instead of a hang or an exhausted memory.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tombolix {

class FileAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Settings, tip files, number lists, language and message files are a few kilobytes at most.
inline constexpr std::size_t kMaxTextFileBytes = 64u * 1024u * 1024u;

// A regular file opened for reading: never blocks on a FIFO, refuses everything but a regular file.
class ReadableFile {
public:
    // Throws FileAccessError naming the path and the reason (missing, no permission, not a regular file).
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    std::size_t size() const { return size_; }
    // Reads up to `length` bytes; fewer only at the end of the file. Throws FileAccessError.
    std::size_t read(void* buffer, std::size_t length);
    // Back to the first byte, for a second pass over the same file. Throws FileAccessError.
    void rewind();

private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

// The whole content of a regular file of at most maxBytes. Throws FileAccessError.
std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxTextFileBytes);

}  // namespace tombolix
