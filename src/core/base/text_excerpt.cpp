/*
 * Builds the excerpt of outside text that a message shows. One pass counts every line, split at CR
 * LF, LF or CR, but only the first maxLines are decoded (as UTF-8 when valid, otherwise as
 * Windows-1252) and cut to maxLineChars characters by cutLine. When a line was cut or lines were
 * left out, a note with the total line and byte counts is appended.
 */
#include "core/base/text_excerpt.h"

#include "core/settings/message_table.h"
#include "core/base/text_codec.h"

namespace tombolix {

namespace {

// Cuts after maxChars characters, never inside one.
std::string cutLine(std::string_view line, std::size_t maxChars, bool& cut) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const bool continuation = (byte & 0xC0) == 0x80;
        // Only lead bytes count as characters. With maxChars 3 and "abcd", 'd' makes the count 4,
        // so the result is "abc…".
        if (!continuation && ++characters > maxChars) {
            cut = true;
            return out + "…";
        }
        // Continuation bytes are at least 0x80, so a multibyte character is never replaced.
        out += (byte < 0x20 && byte != '\t') || byte == 0x7f ? std::string("·") : std::string(1, line[i]);
    }
    return out;
}

}  // namespace

TextExcerpt excerptOf(std::string_view text, std::size_t maxLines, std::size_t maxLineChars) {
    std::size_t lines = 0;
    bool cut = false;
    std::string shown;
    std::size_t pos = 0;
    // Counting the lines of a large answer is one pass; only the first few are decoded.
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        ++lines;
        if (lines <= maxLines) {
            std::string_view line = text.substr(pos, end - pos);
            const std::string decoded = isValidUtf8(line) ? std::string(line) : cp1252ToUtf8(line);
            if (!shown.empty()) shown += '\n';
            shown += cutLine(decoded, maxLineChars, cut);
        }
        // CR LF skips two bytes and a lone CR or LF skips one, so a final line end ends the loop
        // without adding a line.
        pos = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    if (lines > maxLines) cut = true;
    TextExcerpt excerpt;
    excerpt.text = shown;
    excerpt.shortened = cut;
    // N counts every line, shown or not, and M is the size of the raw input in bytes.
    if (cut) excerpt.text += "\n" + message(Msg::TextShortened, {std::to_string(lines), std::to_string(text.size())});
    return excerpt;
}

}  // namespace tombolix
