// Fuzz target: a tip list as the list view and the command line read it. The first eight bytes are a
// draw (date ignored, five main numbers, two Euro numbers); the rest is the list file.
#include <string>
#include <vector>

#include "core/base/text_codec.h"
#include "core/eval/list_evaluation.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tombolix::fuzz::ByteReader reader(data, size);
    AktuelleZiehung draw;
    draw.date = dayNumber(2015, 6, 5);
    for (std::size_t i = 0; i < 8; ++i) draw.numbers[i] = reader.byte();
    const std::size_t skip = size < 8 ? size : 8;
    const std::vector<std::string> lines =
        listLinesFromTipFile(splitLines(decodeText(tombolix::fuzz::asText(data + skip, size - skip))));

    std::vector<ListTip> tips;
    for (const std::string& line : lines) tips.push_back(parseListTip(line));
    const ListEvaluation result = evaluateList(tips, draw);
    require(result.codes.size() == lines.size());
    int best = 0;
    int counted = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The fast evaluation gives what the field-by-field comparison gives.
        const std::array<std::string, 7> fields = splitListLine(lines[i]);
        const TipTexts texts{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
        const Trefferbild expected = Zettelcheck(texts, draw);
        require(listTipHits(tips[i], draw) == expected);
        require(result.codes[i] == bewertungscode(expected));
        best = std::max(best, bewertungscode(expected));
        require(!listResultText(result.codes[i]).empty());
    }
    require(result.bestCode == best);
    for (const auto& row : result.counts.cells)
        for (int cell : row) counted += cell;
    require(counted <= static_cast<int>(lines.size()));
    return 0;
}
