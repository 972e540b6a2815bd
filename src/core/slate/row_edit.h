#pragma once
// The row edit: a row's main numbers go into the number-choice dialog and the chosen ones come back.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/slate/slate_rules.h"

namespace tombolix {

// The numbers to tick (and mark) before the dialog opens: the fields are read in order and the first one
// that is not a number 1 … 50 (as toInt reads it) ends the reading, so a gap leaves the fields after it out.
// Each number once, in field order.
std::vector<int> numbersToTick(const std::vector<std::string>& fieldTexts);

// The fields' texts after an accepted dialog: the ticked numbers in ascending order, one per field from the
// first, as many as fit. nullopt: the field keeps its text (there were fewer ticks than fields).
// ticked[i] is number i + 1.
std::vector<std::optional<std::string>> fieldsAfterChoice(const std::array<bool, kNumberRange>& ticked,
                                                          std::size_t fieldCount);

}  // namespace tombolix
