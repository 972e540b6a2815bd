// Fuzz target: a message file, its bytes decoded and split as MessageTable::load reads them, and the
// same bytes split undecoded. Every index reads; a line is kept up to its 4096th character.
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/base/text_codec.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::isValidUtf8;
using tombolix::fuzz::require;

namespace {

constexpr std::size_t kMaxCharacters = 4096;

std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

void checkTable(const std::vector<std::string>& lines) {
    MessageTable table;
    table.replace(lines);
    require(table.size() == lines.size());
    for (std::size_t i = 0; i < lines.size() + 80; ++i) {
        const std::string& text = table.text(i);
        if (i >= lines.size()) {
            require(text.empty());
            continue;
        }
        const std::string& line = lines[i];
        require(line.compare(0, text.size(), text) == 0);
        require(characters(text) <= kMaxCharacters);
        if (text.size() < line.size()) require(characters(text) == kMaxCharacters);
        if (isValidUtf8(line)) require(isValidUtf8(text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = tombolix::fuzz::asText(data, size);
    checkTable(splitLines(decodeText(bytes)));
    checkTable(splitLines(bytes));
    return 0;
}
