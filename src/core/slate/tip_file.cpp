#include "slate/tip_file.h"

#include "app/folder_lock.h"
#include "app/text_codec.h"
#include "slate/slate_rules.h"

namespace tombolix {

std::vector<std::string> slateTipFileLines(const SlateFieldTexts& slate) {
    std::vector<std::string> lines;
    for (const auto& row : slate) {
        if (row[0].empty()) continue;
        std::string line = row[0];
        for (std::size_t i = 1; i < row.size(); ++i) line += "," + row[i];
        lines.push_back(line);
    }
    return lines;
}

std::array<std::string, 7> splitTipLine(const std::string& line) {
    std::array<std::string, 7> fields;
    std::string rest = line;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto comma = rest.find(',');
        if (comma == std::string::npos) continue;
        fields[i] = rest.substr(0, comma);
        rest.erase(0, comma + 1);
    }
    fields[6] = rest;
    return fields;
}

SlateFieldTexts loadSlateTipFile(const std::filesystem::path& file, int euroMax) {
    return slateFromTipLines(readTextLines(file), euroMax);
}

SlateFieldTexts slateFromTipLines(const std::vector<std::string>& lines, int euroMax) {
    SlateFieldTexts slate;
    for (std::size_t r = 0; r < slate.size(); ++r) {
        const auto fields = splitTipLine(r < lines.size() ? lines[r] : std::string());
        for (std::size_t i = 0; i < 7; ++i) slate[r][i] = normaliseField(fields[i], i < 5 ? 50 : euroMax);
    }
    return slate;
}

void saveTipList(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const FolderLock lock(folder);
    for (const char* name : {kTipListTextFile, kTipListTipFile}) writeAnsiLines(folder / name, lines);
}

void saveTipListText(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const FolderLock lock(folder);
    writeAnsiLines(folder / kTipListTextFile, lines);
}

}  // namespace tombolix
