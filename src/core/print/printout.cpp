/*
 * Turns tips into the lines of the printout and writes them out. Both printoutLines overloads
 * share one heading and build each tip line with converted and tipLine; they differ only in where
 * the seven fields come from and how lines are labelled. The first field that is no whole number
 * throws TipConversionError, so no lines are returned at all, and writePrintout only ever gets
 * finished lines.
 */
#include "core/print/printout.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/base/folder_lock.h"
#include "core/base/text_codec.h"
#include "core/draws/euro_range.h"
#include "core/eval/list_evaluation.h"

namespace tombolix {

namespace {

constexpr const char* kRule = "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";

std::vector<std::string> heading(const AktuelleZiehung& draw, const MessageTable& messages, int eurozahlMax) {
    // The tips are for the draw after the current one.
    return {messages.text(Msg::PrintoutTitle) + formatDate(followingDrawDate(draw.date, eurozahlMax)), kRule, ""};
}

// Right-aligned in two places; wider numbers take the room they need.
std::string twoWide(std::int32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d", static_cast<int>(value));
    return buf;
}

// Converts fields 0 to 6 in order; the first that fails throws with its own text and the tip
// number, and the fields after it are not looked at.
template <class Fields>
std::array<std::int32_t, 7> converted(const Fields& fields, int tip) {
    std::array<std::int32_t, 7> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<std::int32_t> value = toInt(fields[i]);
        if (!value) throw TipConversionError(std::string(fields[i]), tip);
        values[i] = *value;
    }
    return values;
}

// Five main numbers three spaces apart, then the Euro text and both Euro numbers: for 3, 14, 22,
// 35, 48, 2, 9 the numbers read " 3   14   22   35   48", then after the Euro text and ": " come "
// 2    9".
std::string tipLine(std::string label, const std::array<std::int32_t, 7>& v, const MessageTable& messages) {
    std::string line = std::move(label) + messages.text(Msg::Tip) + ": ";
    for (std::size_t i = 0; i < 5; ++i) line += (i ? "   " : "") + twoWide(v[i]);
    line += "   " + messages.text(Msg::EuroNumber) + ": " + twoWide(v[5]) + "   " + twoWide(v[6]);
    return line;
}

std::string label(const char* format, int number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, number);
    return buf;
}

}  // namespace

// The base is built before text_, so the message is made from the text before it is moved into the
// member.
TipConversionError::TipConversionError(std::string text, int tip)
    : std::runtime_error(notAnIntegerMessage(text)), text_(std::move(text)), tip_(tip) {}

std::vector<std::string> printoutLines(const SlateTexts& slate, const AktuelleZiehung& draw,
                                       const MessageTable& messages, int eurozahlMax) {
    std::vector<std::string> lines = heading(draw, messages, eurozahlMax);
    for (std::size_t r = 0; r < slate.size(); ++r) {
        // The row number comes from the index, so gaps keep their place: with rows 1 and 3 filled,
        // the labels are " 1. " and " 3. ".
        if (slate[r][0].empty()) continue;
        const int row = static_cast<int>(r) + 1;
        lines.push_back(tipLine(label("%2d. ", row), converted(slate[r], row), messages));
    }
    return lines;
}

std::vector<std::string> printoutLines(std::span<const std::string> listEntries, const AktuelleZiehung& draw,
                                       const MessageTable& messages, int eurozahlMax) {
    std::vector<std::string> lines = heading(draw, messages, eurozahlMax);
    lines.reserve(lines.size() + listEntries.size());
    for (std::size_t e = 0; e < listEntries.size(); ++e) {
        const int position = static_cast<int>(e) + 1;
        // A missing tab leaves an empty field among the first six, and the empty text converts to nothing:
        // the short entry fails here like a field of letters.
        lines.push_back(tipLine(label("%3d. ", position), converted(splitListLine(listEntries[e]), position), messages));
    }
    return lines;
}

std::filesystem::path writePrintout(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const std::filesystem::path file = folder / kPrintoutFile;
    const FolderLock lock(folder);
    writeAnsiLines(file, lines);
    return file;
}

}  // namespace tombolix
