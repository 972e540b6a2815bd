#pragma once
// The numbers of a draw or a tip as outside text gives them, and how a message names them: the import, the
// online update and the cart's checks speak of a field alike.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tombolix {

// Field 0–6 of a draw or tip: "Zahl 1" … "Zahl 5", "Eurozahl 1", "Eurozahl 2" (in the current language).
std::string numberFieldName(std::size_t field);

// A number field: ASCII digits only (no sign, no blank); values beyond any range stop at 1000, however many
// digits follow. None for anything else, the empty text included.
std::optional<int> fieldNumber(std::string_view text);

// A field's text as a message shows it: control characters as "·", a long one only its first 24 bytes (cut
// at a character boundary) and "…".
std::string shownField(std::string_view text);

}  // namespace tombolix
