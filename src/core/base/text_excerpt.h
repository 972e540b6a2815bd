#pragma once
// Outside text (a server's answer) shown in a message: only its first lines, each cut to a sensible width,
// and its size, so a huge or binary answer never makes a message box taller than the screen. The whole text
// goes elsewhere (the box's details, a file).
#include <cstddef>
#include <string>
#include <string_view>

namespace tombolix {

struct TextExcerpt {
    std::string text;  // the first lines, with "… gekürzt: N Zeilen, M Bytes …" when anything was left out
    bool shortened = false;
};

// Control characters other than line breaks and tabs are shown as "·"; invalid UTF-8 as Windows-1252.
TextExcerpt excerptOf(std::string_view text, std::size_t maxLines = 6, std::size_t maxLineChars = 120);

}  // namespace tombolix
