/*
 * Fills a click-script template with a tip file's tips, the draw-day flags and the tip file's
 * path, then returns it as Windows-1252 bytes with CR LF line ends. clickScriptBytes checks the
 * path first, decodes and joins the template's lines, and then runs fillClickScript.
 * fillClickScript handles the row placeholders row by row before the flag, message and path
 * placeholders, each through replaceAll.
 */
#include "core/handover/click_script.h"

#include <algorithm>
#include <stdexcept>

#include "core/settings/message_table.h"
#include "core/base/text_codec.h"
#include "core/slate/tip_file.h"

namespace tombolix {

namespace {

const char* yesNo(bool on) { return on ? "JA" : "NEIN"; }

// Example: field 5 in row 3 gives "[S1_3]".
std::string rowPlaceholder(int field, int row) {
    // Fields 0…4 are Z1…Z5, 5 and 6 are S1 and S2.
    const std::string name = field < 5 ? "Z" + std::to_string(field + 1) : "S" + std::to_string(field - 4);
    return "[" + name + "_" + std::to_string(row) + "]";
}

void fillRow(std::string& text, int row, const std::array<std::string, 7>& fields) {
    for (int i = 0; i < 7; ++i) text = replaceAll(text, rowPlaceholder(i, row), fields[static_cast<std::size_t>(i)]);
}

}  // namespace

HandoverFlags handoverFlagsOn(DayNumber today) {
    const int day = weekday(today);  // 0 = Sunday … 6 = Saturday
    HandoverFlags flags;
    // Saturday, Sunday and Monday set tuesday, and Tuesday to Friday set friday, so from this
    // function the two never hold together and "[DIFR]" comes out "NEIN".
    flags.tuesday = day == 6 || day == 0 || day == 1;
    flags.friday = day >= 2 && day <= 5;
    return flags;
}

std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // Searching goes on in the original text after each match, so an inserted value is never
    // searched again.
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        out.append(text.substr(from, at - from));
        out.append(value);
        from = at + placeholder.size();
    }
    out.append(text.substr(from));
    return out;
}

std::array<std::string, 7> clickScriptTipFields(const std::string& line) {
    std::array<std::string, 7> fields = splitTipLine(line);
    // The script takes the second Euro number only up to a further comma.
    fields[6].resize(std::min(fields[6].find(','), fields[6].size()));
    return fields;
}

std::string fillClickScript(std::string text, const std::vector<std::string>& tipLines, const HandoverFlags& flags,
                            const std::string& tipFile) {
    int row = 0;
    for (const std::string& line : tipLines) fillRow(text, ++row, clickScriptTipFields(line));
    // Row numbers go on after the last tip line, and the rows up to 12 are emptied.
    for (++row; row <= kClickScriptRows; ++row) fillRow(text, row, {});
    text = replaceAll(text, "[DAUER]", yesNo(flags.permanentPlay));
    text = replaceAll(text, "[FR]", yesNo(flags.friday));
    text = replaceAll(text, "[DI]", yesNo(flags.tuesday));
    text = replaceAll(text, "[DIFR]", yesNo(flags.tuesday && flags.friday));
    text = replaceAll(text, "[MELDUNGFERTIG]", message(Msg::ClickScriptReady));
    return replaceAll(text, "[TIPPDATEI]", tipFile);
}

void checkScriptablePath(const std::string& path) {
    auto refuse = [&path](const std::string& cause) {
        throw std::runtime_error(message(Msg::ScriptPathRefused, {path, cause}));
    };
    if (!isValidUtf8(path)) refuse(message(Msg::PathNotText));
    for (std::size_t at = 0; at < path.size();) {
        const auto lead = static_cast<unsigned char>(path[at]);
        // The sequence length comes from the lead byte alone, which holds because the whole path
        // was checked as UTF-8 first.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = path.substr(at, length);
        // C1 controls U+0080 to U+009F are encoded as C2 80 to C2 9F.
        const bool c1Control = lead == 0xC2 && static_cast<unsigned char>(path[at + 1]) < 0xA0;
        if (lead < 0x20 || lead == 0x7F || c1Control) refuse(message(Msg::PathHasControlCharacter));
        // A character that does not come back unchanged from Windows-1252 and back is one the
        // script cannot hold.
        if (cp1252ToUtf8(utf8ToCp1252(character)) != character) refuse(message(Msg::PathCharacterNotInScript, {character}));
        at += length;
    }
}

std::string clickScriptBytes(std::string_view templateBytes, const std::vector<std::string>& tipLines,
                             const HandoverFlags& flags, const std::string& tipFile) {
    // The check comes first, so a bad path is refused even when the template is empty.
    checkScriptablePath(tipFile);
    const std::vector<std::string> lines = splitLines(decodeText(templateBytes));
    if (lines.empty()) return {};
    std::string text;
    // Lines are joined with CR LF whatever line ends the template had.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    // Joined and then ended once more: every line, the last one too, ends in CR LF.
    return utf8ToCp1252(fillClickScript(std::move(text), tipLines, flags, tipFile) + "\r\n");
}

}  // namespace tombolix
