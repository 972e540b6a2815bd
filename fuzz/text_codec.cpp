// Fuzz target: text decoding, code-page conversion and line splitting over arbitrary bytes.
#include <string>
#include <vector>

#include "core/base/text_codec.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::isValidUtf8;
using tombolix::fuzz::require;

namespace {

bool isUnassignedCp1252(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// Every line end (CR LF, LF, CR) as LF.
std::string unifyLineEnds(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void checkLines(std::string_view text) {
    const std::vector<std::string> lines = splitLines(text);
    std::string joined;
    for (const std::string& line : lines) {
        require(line.find_first_of("\r\n") == std::string::npos);
        joined += line;
        joined += '\n';
    }
    // Nothing is lost but the line ends; a final line end adds no empty line.
    const std::string unified = unifyLineEnds(text);
    if (!unified.empty() && unified.back() != '\n') joined.pop_back();
    require(joined == unified);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = tombolix::fuzz::asText(data, size);

    const std::string decoded = decodeText(bytes);
    require(isValidUtf8(decoded));

    // Windows-1252 → UTF-8 → Windows-1252 gives the bytes back, the five unassigned ones as '?'.
    const std::string utf8 = cp1252ToUtf8(bytes);
    require(isValidUtf8(utf8));
    std::string expected(bytes);
    for (char& c : expected)
        if (isUnassignedCp1252(static_cast<unsigned char>(c))) c = '?';
    require(utf8ToCp1252(utf8) == expected);

    // At most one byte per character or per broken sequence.
    require(utf8ToCp1252(bytes).size() <= bytes.size());
    require(utf8ToCp1252(decoded).size() <= decoded.size());

    checkLines(bytes);
    checkLines(decoded);

    // Lines written as ANSI read back as the same lines, in their Windows-1252 form.
    const std::vector<std::string> lines = splitLines(decoded);
    const std::vector<std::string> back = splitLines(cp1252ToUtf8(encodeAnsiLines(lines)));
    require(back.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) require(back[i] == cp1252ToUtf8(utf8ToCp1252(lines[i])));
    return 0;
}
