/*
 * Moves a row's main numbers into and out of the number-choice dialog. numbersToTick turns field
 * texts into distinct numbers to tick, and fieldsAfterChoice turns the accepted tick array back
 * into field texts.
 */
#include "core/slate/row_edit.h"

#include <algorithm>

#include "core/base/convert.h"

namespace tombolix {

std::vector<int> numbersToTick(const std::vector<std::string>& fieldTexts) {
    std::vector<int> numbers;
    for (const std::string& text : fieldTexts) {
        const auto number = toInt(text);
        // Example: {"3","51","7"} gives {3}, because the out-of-range 51 ends the reading before
        // 7.
        if (!number || *number < 1 || *number > kNumberRange) break;
        if (std::find(numbers.begin(), numbers.end(), *number) == numbers.end()) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::optional<std::string>> fieldsAfterChoice(const std::array<bool, kNumberRange>& ticked,
                                                          std::size_t fieldCount) {
    std::vector<std::optional<std::string>> fields(fieldCount);
    std::size_t target = 0;
    for (int number = 1; number <= kNumberRange && target < fieldCount; ++number)
        if (ticked[static_cast<std::size_t>(number - 1)]) fields[target++] = std::to_string(number);
    return fields;
}

}  // namespace tombolix
