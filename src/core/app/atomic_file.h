#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace tombolix {

// Writes bytes to `temp`, flushes them to the disk and renames `temp` over `target` in one step,
// so a failure or crash at any moment leaves either the old or the new file whole.
// On failure the temp file is removed and the error is returned in `error`.
// `rename` replaces std::filesystem::rename (tests make it fail); it reports failure by throwing.
using RenameFunction = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;
bool replaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                           const std::string& bytes, std::string* error = nullptr,
                           const RenameFunction& rename = {});

}  // namespace tombolix
