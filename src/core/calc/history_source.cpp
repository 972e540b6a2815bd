#include "core/calc/history_source.h"

#include <system_error>

namespace tombolix {

namespace fs = std::filesystem;

const std::vector<Ziehung>& CachedHistory::read() {
    // Stat first: a change between this look and the read below shows up as a change next time.
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = fs::file_size(file_.path(), sizeError);
    const fs::file_time_type modified = fs::last_write_time(file_.path(), timeError);
    const bool known = !sizeError && !timeError;
    if (loaded_ && known && size == size_ && modified == modified_) {
        kept_ = true;
        return draws_;
    }

    // Throws when the file cannot be read; the cache is then forgotten, so the next call tries again.
    loaded_ = false;
    draws_ = file_.read().draws;
    size_ = size;
    modified_ = modified;
    loaded_ = known;
    kept_ = known;
    ++generation_;
    return draws_;
}

const std::vector<Ziehung>& RereadingHistory::read() {
    draws_ = file_.read().draws;
    ++generation_;
    return draws_;
}

}  // namespace tombolix
