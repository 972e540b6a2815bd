#pragma once
// The twelve rows of the tip slate and the names of their controls.
// The field names are also the names under which the field texts are stored.
#include <array>
#include <string>
#include <vector>

namespace tombolix {

inline constexpr int kSlateRows = 12;

struct SlateRowControls {
    int firstMainEdit;      // Edit<first> … Edit<first + 4> hold the five main numbers
    int euro1Edit;
    int euro2Edit;
    const char* rowLabel;   // red caption = locked row
    const char* hitsLabel;
    const char* crossSumLabel;
    const char* editButton; // opens the row in the number-choice dialog
};

// Rows 1 … 12, index 0 = row 1.
const std::array<SlateRowControls, kSlateRows>& slateRows();

// The seven field names of a row (1-based) in screen order: five main numbers, Euro 1, Euro 2.
std::array<std::string, 7> slateRowFieldNames(int row);

// All 84 field names in stored order: Edit1–Edit36, Edit43–Edit54, Edit56–Edit79, Edit93–Edit104.
const std::vector<std::string>& slateFieldNames();

}  // namespace tombolix
