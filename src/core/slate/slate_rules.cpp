/*
 * Applies the slate's input rules and reads and writes the number-choice list. normaliseField and
 * completeEuroNumbers serve field entry. saveNumberList writes one line per number, and
 * loadNumberList reads the lines back through numberListFromLines, so loading files and
 * already-read lines share one rule.
 */
#include "core/slate/slate_rules.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/base/convert.h"
#include "core/base/text_codec.h"

namespace tombolix {

std::string normaliseField(std::string_view text, int maximum) {
    const std::optional<std::int32_t> value = toInt(text);
    // Example with maximum 50: "07" gives "7", and "51" gives an empty text.
    if (!value || *value < 1 || *value > maximum) return {};
    return std::to_string(*value);
}

std::array<int, 2> completeEuroNumbers(Zufall& rng) {
    // The draw order matters: the shared generator must give the same numbers as before.
    const int first = static_cast<int>(rng.next(8)) + 1;
    int second = 0;
    // Redraws until the second number differs; each draw repeats the first with probability 1/8,
    // so the loop soon ends.
    do {
        second = static_cast<int>(rng.next(8)) + 1;
    } while (second == first);
    // Example: draws 6, then 6, then 2 give {2, 6}.
    if (second < first) return {second, first};
    return {first, second};
}

void saveNumberList(const std::filesystem::path& file, const std::array<NumberChoice, kNumberRange>& numbers) {
    std::vector<std::string> lines;
    lines.reserve(numbers.size());
    for (const NumberChoice& n : numbers) {
        // A checked number with an empty weight is written as "1", so on loading it is not read
        // back as an unchecked empty line.
        if (!n.checked)
            lines.emplace_back();
        else
            lines.push_back(n.weight.empty() ? std::string("1") : n.weight);
    }
    writeAnsiLines(file, lines);
}

std::array<NumberChoice, kNumberRange> loadNumberList(const std::filesystem::path& file) {
    return numberListFromLines(readTextLines(file));
}

std::array<NumberChoice, kNumberRange> numberListFromLines(const std::vector<std::string>& lines) {
    std::array<NumberChoice, kNumberRange> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Lines missing past the file's end count as empty, so a short file unchecks the remaining
        // numbers; the loop bound drops lines past the fiftieth.
        const std::string line = i < lines.size() ? lines[i] : std::string();
        numbers[i].checked = !line.empty();
        numbers[i].weight = line.empty() ? std::string("1") : line;
    }
    return numbers;
}

}  // namespace tombolix
