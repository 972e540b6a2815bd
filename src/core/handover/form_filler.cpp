/*
 * Locates the form-filler program by trying, in order, a stored folder, a folder cut from the
 * program folder's path, and the search path. Only regular files count, and on the search path a
 * file also needs an execute bit. Filesystem errors are read as "not there" rather than thrown.
 */
#include "core/handover/form_filler.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace tombolix {

namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) return false;
    using std::filesystem::perms;
    return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

std::string vendorFormFiller(const std::string& programFolder) {
    static constexpr std::string_view kVendor = "VARNHOLT";
    const auto at = std::search(programFolder.begin(), programFolder.end(), kVendor.begin(), kVendor.end(),
                                [](char a, char b) { return upper(a) == b; });
    if (at == programFolder.end()) return {};
    // When the name starts at index 8, 8 + 8 + 1 = 17 keeps the name and the separator after it.
    // The min guards a name that ends the path.
    const std::size_t end = std::min(programFolder.size(), static_cast<std::size_t>(at - programFolder.begin()) + kVendor.size() + 1);
    return programFolder.substr(0, end) + "Tastler/tastler.exe";
}

std::filesystem::path findFormFiller(const FormFillerPlaces& places) {
    if (!places.storedFolder.empty()) {
        const std::filesystem::path folder(places.storedFolder);
        for (const char* name : {"tastler", "Tastler", "Tastler.exe"})
            if (isFile(folder / name)) return folder / name;
        return folder / "Tastler.exe";
    }
    const std::string vendor = vendorFormFiller(places.programFolder);
    if (!vendor.empty() && isFile(vendor)) return vendor;
    std::string_view rest = places.searchPath;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        // For example, "/usr/bin::/opt" yields "/usr/bin", then an empty entry that is skipped,
        // then "/opt". Without a further colon the rest is emptied, which ends the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry is the working folder, which a program should not pick a program from.
        if (entry.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(entry) / "tastler";
        if (isExecutableFile(candidate)) return candidate;
    }
    return {};
}

}  // namespace tombolix
