#pragma once
// Where the engine gets the draw history from. The engine asks for it at every rule and statistic that
// reads the history; a cached source makes that free, a re-reading source reads the file each time.
#include <filesystem>
#include <vector>

#include "draws/draw_file.h"

namespace tombolix {

class HistorySource {
public:
    virtual ~HistorySource() = default;
    // The draws in file order. Throws DrawFileError when the file cannot be read.
    virtual const std::vector<Ziehung>& draws() = 0;
    // Counts every change of the content, so derived tables know when to rebuild.
    virtual std::uint64_t generation() const = 0;
};

// Reads the file once. After recheck() the next call looks at the file again and reads it anew when its
// size or modification time changed. Between two rechecks (one run) no file system call is made.
class CachedHistory : public HistorySource {
public:
    explicit CachedHistory(DrawFile file) : file_(std::move(file)) {}
    const std::vector<Ziehung>& draws() override;
    void recheck() { recheck_ = true; }
    std::uint64_t generation() const override { return generation_; }

private:
    DrawFile file_;
    std::vector<Ziehung> draws_;
    std::uintmax_t size_ = 0;
    std::filesystem::file_time_type modified_{};
    bool loaded_ = false;
    bool recheck_ = false;
    std::uint64_t generation_ = 0;
};

// Reads the whole file on every call, as a plain sequential reader does.
class RereadingHistory : public HistorySource {
public:
    explicit RereadingHistory(DrawFile file) : file_(std::move(file)) {}
    const std::vector<Ziehung>& draws() override;
    std::uint64_t generation() const override { return generation_; }

private:
    DrawFile file_;
    std::vector<Ziehung> draws_;
    std::uint64_t generation_ = 0;
};

// A fixed list, for tests and for callers that already hold the draws.
class FixedHistory : public HistorySource {
public:
    explicit FixedHistory(std::vector<Ziehung> draws) : draws_(std::move(draws)) {}
    const std::vector<Ziehung>& draws() override { return draws_; }
    std::uint64_t generation() const override { return 0; }

private:
    std::vector<Ziehung> draws_;
};

}  // namespace tombolix
