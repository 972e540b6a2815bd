#pragma once
// Every file the program writes is replaced in one step, so a failure or a crash at any moment leaves
// either the old or the new file whole, never an empty or half-written one.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace tombolix {

// Replaces std::filesystem::rename (tests make it fail); it reports failure by throwing.
using RenameFunction = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

// Writes `bytes` as the new content of `target`:
// - a symbolic link is followed to its final file, which is replaced; the link itself stays;
// - the complete content goes to a temporary file beside that file (named `tempName`, or a unique name
//   when it is empty), is flushed to the disk, gets the old file's permissions (and owner where allowed),
//   and is renamed over the file; then the folder is flushed so the rename survives a power cut.
// Callers writing into the program folder hold its FolderLock, which also makes a fixed tempName safe.
// An existing file that is no regular file (a folder, a FIFO, a device) or has no write permission at all
// (the user's mark "read-only", respected even where the system would let the program write) is refused
// before anything is written.
// On failure the temporary file is removed, the target is untouched and the reason is put in `error`.
bool replaceFileAtomically(const std::filesystem::path& target, const std::string& bytes,
                           std::string* error = nullptr, const std::string& tempName = {},
                           const RenameFunction& rename = {});

// The file a path finally names after following symbolic links (relative ones from their own folder).
// The last one may name a file that does not exist yet. Stops after 40 links, as the system does.
std::filesystem::path resolveLinks(const std::filesystem::path& path);

// Flushes a folder's entries to the disk, after a file in it was created or renamed. False on failure.
bool syncFolder(const std::filesystem::path& folder);

// The temporary files of writes that were killed before their rename, removed from the program folder and
// its "Tipps" folder under the folder's FolderLock: the draw file's fixed ones ("ZahlenTX.dat~",
// "Zahlen.da~", program folder only) and the unique ones ".NAME.PID.N.tmp" whose process has ended. Only
// regular files of exactly these names; nothing below those folders. Returns how many were removed.
// Throws FolderLockError when the folder cannot be locked.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

}  // namespace tombolix
