/*
 * Writes the report lines while holding the folder's lock, which is released when the function
 * returns.
 */
#include "core/eval/analysis_report.h"

#include "core/base/folder_lock.h"
#include "core/base/text_codec.h"

namespace tombolix {

void writeAnalysisReport(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const FolderLock lock(folder);
    writeAnsiLines(folder / kAnalysisReportFile, lines);
}

}  // namespace tombolix
