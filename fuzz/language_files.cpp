// Fuzz target: the base file and a language file as the loader reads them, then a sequence of window
// components through the cursor. First byte: bit 0 = a language file is there. Then the base file's length
// (two bytes) and bytes, the same for the language file when there is one, then three bytes per component
// (record it names or raw names, kind and padding, tag).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/language_cursor.h"
#include "core/settings/language_files.h"
#include "core/base/text_codec.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::isValidUtf8;
using tombolix::fuzz::require;

namespace {

std::vector<std::string> fileLines(tombolix::fuzz::ByteReader& reader) {
    std::string bytes;
    for (std::size_t length = reader.u16(); length > 0 && reader.remaining() > 0; --length)
        bytes += static_cast<char>(reader.byte());
    return splitLines(decodeText(bytes));
}

std::string rawName(tombolix::fuzz::ByteReader& reader) {
    std::string name;
    for (int length = reader.inRange(0, 4); length > 0; --length) name += static_cast<char>(reader.byte());
    return name;
}

bool matches(const BaseRecord& record, const ComponentKey& key) {
    return record.window == trimName(key.window) && record.component == trimName(key.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tombolix::fuzz::ByteReader reader(data, size);
    const bool withLanguage = (reader.byte() & 1) != 0;
    const std::vector<std::string> base = fileLines(reader);
    LanguageFiles files;
    files.records = parseBaseRecords(base);
    if (withLanguage) files.languageLines = fileLines(reader);
    require(files.records.size() == (base.size() + 4) / 5);

    LanguageCursor cursor(files);
    const std::vector<BaseRecord>& records = files.records;
    while (reader.remaining() > 0) {
        const std::uint8_t choice = reader.byte();
        const std::uint8_t kindByte = reader.byte();
        const int tag = reader.byte() % 16;
        std::string window;
        std::string name;
        if (choice >= 0xF0 || records.empty()) {
            window = rawName(reader);
            name = rawName(reader);
        } else {
            const BaseRecord& record = records[choice % records.size()];
            const std::string pad = (kindByte & 4) ? " \t\x01" : "";
            window = pad + record.window + pad;
            name = record.component + pad;
        }
        const ComponentKey key{window, name, static_cast<ComponentKind>(kindByte % 3), tag};

        const std::size_t before = cursor.position();
        const std::optional<ComponentTexts> texts = cursor.next(key);
        const std::size_t after = cursor.position();
        require(after >= before && after - before <= LanguageCursor::kLookAhead);
        require(after < records.size() || (after == 0 && records.empty()));
        // The record found is the first that matches from the cursor on; without one the cursor stays.
        const std::size_t reach = std::min(records.size(), before + LanguageCursor::kLookAhead + 1);
        const bool found = after != before || (before < records.size() && matches(records[before], key));
        for (std::size_t r = before; r < (found ? after : reach); ++r) require(!matches(records[r], key));
        if (found) require(matches(records[after], key));
        require(texts.has_value() == (found && tag != LanguageCursor::kKeepTextsTag));
        if (!texts) continue;

        const BaseRecord& record = records[after];
        require(texts->caption.has_value() == (key.kind != ComponentKind::EditField));
        if (withLanguage) {
            require(!texts->charset);
        } else {
            require(texts->hint == record.hint);
            require(texts->charset == (key.kind == ComponentKind::MenuItem ? std::nullopt : record.charset));
            if (texts->caption) require(*texts->caption == record.caption);
        }
        require(isValidUtf8(texts->hint) && (!texts->caption || isValidUtf8(*texts->caption)));
    }
    return 0;
}
