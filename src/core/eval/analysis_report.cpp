#include "eval/analysis_report.h"

#include "app/folder_lock.h"
#include "app/text_codec.h"

namespace tombolix {

void writeAnalysisReport(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const FolderLock lock(folder);
    writeAnsiLines(folder / kAnalysisReportFile, lines);
}

}  // namespace tombolix
