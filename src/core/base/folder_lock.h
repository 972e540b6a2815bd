#pragma once
// The program folder is shared by every window and command line working on it. Whoever changes a file
// there holds the folder's write lock for the whole read-modify-replace, so two programs never interleave
// their changes. The lock is advisory, on the file ".tombolix.lock" in the folder, and released by the
// system when a program ends, even by a crash.
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace tombolix {

class FolderLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    static constexpr const char* kFileName = ".tombolix.lock";

    // Waits up to `patience` for another program to finish its change; throws FolderLockError when the
    // folder stays busy or the lock file cannot be made (then no file there could be written either).
    // Not to be nested on the same folder: the inner lock would wait for the outer one.
    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// A mark one program holds on the folder for as long as it lives (a byte of the lock file), released by the
// system when the program ends, even by a crash.
class FolderMark {
public:
    enum class Kind { Window, Update };
    FolderMark(const std::filesystem::path& folder, Kind kind);
    ~FolderMark();
    FolderMark(const FolderMark&) = delete;
    FolderMark& operator=(const FolderMark&) = delete;

    // False when another program holds the same mark on the folder. True also where the lock file cannot be
    // made (a read-only folder): then nobody can change anything there.
    bool ours() const { return ours_; }

private:
    int fd_ = -1;
    bool ours_ = true;
};

// Held by a window for as long as it is open on a folder, so a second window learns of the first.
class InstanceLock : public FolderMark {
public:
    explicit InstanceLock(const std::filesystem::path& folder) : FolderMark(folder, Kind::Window) {}
};

// Held for the whole of an online update of a folder's draws, so a second update (another window or command
// line) is refused at once instead of asking the same days and interleaving with the first.
class UpdateLock : public FolderMark {
public:
    explicit UpdateLock(const std::filesystem::path& folder) : FolderMark(folder, Kind::Update) {}
};

}  // namespace tombolix
