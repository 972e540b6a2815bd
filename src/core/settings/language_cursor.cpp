/*
 * Matches window components to base records by moving a cursor forward through the records. next
 * searches only a short stretch from the cursor, and seekWindow jumps the cursor when a new window
 * starts.
 */
#include "core/settings/language_cursor.h"

#include <algorithm>

namespace tombolix {

namespace {

const std::string& lineOrEmpty(const std::vector<std::string>& lines, std::size_t index) {
    static const std::string kEmpty;
    return index < lines.size() ? lines[index] : kEmpty;
}

}  // namespace

std::optional<ComponentTexts> LanguageCursor::next(const ComponentKey& key) {
    const std::vector<BaseRecord>& records = files_.records;
    const std::string_view window = trimName(key.window);
    const std::string_view name = trimName(key.name);
    // From position 5 among 20 records, end is 16: records 5 to 15 are checked, the cursor's own
    // included, so one record can match twice.
    const std::size_t end = std::min(records.size(), position_ + kLookAhead + 1);
    std::size_t found = position_;
    while (found < end && (records[found].window != window || records[found].component != name)) ++found;
    if (found >= end) return std::nullopt;
    position_ = found;
    // A keep-texts component still moves the cursor.
    if (key.tag == kKeepTextsTag) return std::nullopt;

    const BaseRecord& record = records[found];
    ComponentTexts texts;
    std::string caption;
    if (files_.languageLines) {
        // Two language lines per record, caption then hint; lines beyond the file read as empty.
        caption = lineOrEmpty(*files_.languageLines, 2 * found);
        texts.hint = lineOrEmpty(*files_.languageLines, 2 * found + 1);
    } else {
        caption = record.caption;
        texts.hint = record.hint;
        // A language file has no character-set lines: only the base file's own texts bring theirs.
        if (key.kind != ComponentKind::MenuItem) texts.charset = record.charset;
    }
    if (key.kind != ComponentKind::EditField) texts.caption = std::move(caption);
    return texts;
}

void LanguageCursor::seekWindow(std::string_view window) {
    window = trimName(window);
    const std::vector<BaseRecord>& records = files_.records;
    for (std::size_t r = 0; r < records.size(); ++r)
        if (records[r].window == window) {
            position_ = r;
            return;
        }
}

}  // namespace tombolix
