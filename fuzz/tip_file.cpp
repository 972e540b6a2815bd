// Fuzz target: tip files and number lists, from the bytes of a file as readTextLines gives its lines.
#include <algorithm>
#include <string>
#include <vector>

#include "core/base/convert.h"
#include "core/base/text_codec.h"
#include "fuzz_support.h"
#include "core/slate/slate_rules.h"
#include "core/slate/tip_file.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace {

// The seven fields are the line cut at its first six commas; what lacks a comma is empty.
void checkSplit(const std::string& line) {
    const std::array<std::string, 7> fields = splitTipLine(line);
    const auto commas = static_cast<std::size_t>(std::min<std::ptrdiff_t>(std::count(line.begin(), line.end(), ','), 6));
    std::string joined;
    for (std::size_t i = 0; i < commas; ++i) {
        require(fields[i].find(',') == std::string::npos);
        joined += fields[i] + ",";
    }
    for (std::size_t i = commas; i < 6; ++i) require(fields[i].empty());
    require(joined + fields[6] == line);
}

void checkSlate(const std::vector<std::string>& lines, int euroMax) {
    const SlateFieldTexts slate = slateFromTipLines(lines, euroMax);
    for (const auto& row : slate) {
        for (std::size_t i = 0; i < 7; ++i) {
            if (row[i].empty()) continue;
            const auto value = toInt(row[i]);
            require(value && *value >= 1 && *value <= (i < 5 ? 50 : euroMax) && std::to_string(*value) == row[i]);
        }
    }
    // Saved and loaded again, the slate keeps its saved lines.
    const std::vector<std::string> saved = slateTipFileLines(slate);
    require(slateTipFileLines(slateFromTipLines(saved, euroMax)) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = splitLines(decodeText(tombolix::fuzz::asText(data, size)));
    for (std::size_t r = 0; r < lines.size() && r < 12; ++r) checkSplit(lines[r]);
    checkSlate(lines, 8);
    checkSlate(lines, 10);

    const std::array<NumberChoice, kNumberRange> numbers = numberListFromLines(lines);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const bool filled = i < lines.size() && !lines[i].empty();
        require(numbers[i].checked == filled && !numbers[i].weight.empty());
        if (filled) require(numbers[i].weight == lines[i]);
    }
    return 0;
}
