/*
 * Writes a replacement for a file to a caller-named temporary path, flushes it with fsync, closes
 * it and renames it over the target. Every failing step goes through fail, which records the
 * reason and deletes the temporary file. Because of O_TRUNC, a leftover file of the same name is
 * reused and emptied.
 */
#include "app/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tombolix {

namespace {

// The removal's error code is ignored, so cleanup never throws and a missing temporary file is no
// second failure; returning false lets callers return its result directly.
bool fail(const std::filesystem::path& temp, const std::string& what, std::string* error) {
    if (error) *error = what;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
}

}  // namespace

bool replaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                           const std::string& bytes, std::string* error, const RenameFunction& rename) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(temp, temp.string() + ": " + std::strerror(errno), error);

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // An interrupted write retries the same chunk; a partial write advances data and
            // shrinks left until every byte is written.
            if (errno == EINTR) continue;
            // The errno text is taken before close, which could change errno.
            const std::string why = temp.string() + ": " + std::strerror(errno);
            ::close(fd);
            return fail(temp, why, error);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string why = temp.string() + ": " + std::strerror(errno);
        ::close(fd);
        return fail(temp, why, error);
    }
    if (::close(fd) != 0) return fail(temp, temp.string() + ": " + std::strerror(errno), error);

    try {
        // The rename comes only after fsync and close succeeded, so the renamed file already holds
        // the complete content.
        if (rename) rename(temp, target);
        else std::filesystem::rename(temp, target);
    } catch (const std::filesystem::filesystem_error& e) {
        return fail(temp, target.string() + ": " + e.code().message(), error);
    } catch (const std::exception& e) {
        return fail(temp, target.string() + ": " + e.what(), error);
    }
    return true;
}

}  // namespace tombolix
