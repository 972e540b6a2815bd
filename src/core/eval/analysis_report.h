#pragma once
// The report of both back-tests: "Test.txt" in the program folder, which the desktop then opens.
#include <filesystem>
#include <string>
#include <vector>

namespace tombolix {

inline constexpr const char* kAnalysisReportFile = "Test.txt";

// Windows-1252, CR LF after every line, replaced atomically under the folder's lock.
// Throws std::runtime_error when it cannot be written; the old report stays then.
void writeAnalysisReport(const std::filesystem::path& folder, const std::vector<std::string>& lines);

}  // namespace tombolix
