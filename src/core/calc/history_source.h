#pragma once
// Where the engine gets the draw history from. The engine asks for it at every rule and statistic that
// reads the history; a cached source makes that free, a re-reading source reads the file each time.
#include <filesystem>
#include <vector>

#include "core/draws/draw_file.h"

namespace tombolix {

class HistorySource {
public:
    virtual ~HistorySource() = default;
    // The draws in file order. Throws DrawFileError when the file cannot be read. A source whose draws
    // stay as they are answers without a call, so the engine can ask at every rule.
    const std::vector<Ziehung>& draws() { return kept_ ? draws_ : read(); }
    // Counts every change of the content, so derived tables know when to rebuild.
    std::uint64_t generation() const { return generation_; }

protected:
    // Reads the draws (into draws_, unless the source holds them elsewhere) and counts a change in
    // generation_; sets kept_ when draws_ stays unchanged until the source is told to look again.
    virtual const std::vector<Ziehung>& read() = 0;

    std::vector<Ziehung> draws_;
    std::uint64_t generation_ = 0;
    bool kept_ = false;
};

// Reads the file once. After recheck() the next call looks at the file again and reads it anew when its
// size or modification time changed. Between two rechecks (one run) no file system call is made.
class CachedHistory : public HistorySource {
public:
    explicit CachedHistory(DrawFile file) : file_(std::move(file)) {}
    void recheck() { kept_ = false; }

protected:
    const std::vector<Ziehung>& read() override;

private:
    DrawFile file_;
    std::uintmax_t size_ = 0;
    std::filesystem::file_time_type modified_{};
    bool loaded_ = false;
};

// Reads the whole file on every call, as a plain sequential reader does.
class RereadingHistory : public HistorySource {
public:
    explicit RereadingHistory(DrawFile file) : file_(std::move(file)) {}

protected:
    const std::vector<Ziehung>& read() override;

private:
    DrawFile file_;
};

// A fixed list, for tests and for callers that already hold the draws.
class FixedHistory : public HistorySource {
public:
    explicit FixedHistory(std::vector<Ziehung> draws) {
        draws_ = std::move(draws);
        kept_ = true;
    }

protected:
    const std::vector<Ziehung>& read() override { return draws_; }
};

}  // namespace tombolix
