#include "core/draws/draw_csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/base/dates.h"
#include "core/base/file_access.h"
#include "core/settings/message_table.h"
#include "core/base/text_codec.h"
#include "core/draws/euro_range.h"
#include "core/draws/number_fields.h"

namespace tombolix {

namespace {

// Column slots: the date, five main numbers, two Euro numbers.
constexpr int kDateSlot = 0;
constexpr int kFirstMainSlot = 1;
constexpr int kFirstEuroSlot = 6;
constexpr int kSlots = 8;
using Columns = std::array<int, kSlots>;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view trimmedField(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits a line at sep; a field that starts with a quote runs to the closing one, "" standing for a quote.
// sep ' ' splits at runs of white space.
void splitFields(std::string_view line, char sep, std::vector<std::string>& fields) {
    fields.clear();
    if (sep == ' ') {
        std::size_t pos = 0;
        while (pos < line.size()) {
            while (pos < line.size() && isSpace(line[pos])) ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && !isSpace(line[pos])) ++pos;
            if (pos > start) fields.emplace_back(line.substr(start, pos - start));
        }
        return;
    }
    std::size_t pos = 0;
    for (;;) {
        std::string field;
        while (pos < line.size() && line[pos] != sep && isSpace(line[pos])) ++pos;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (pos < line.size()) {
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
        }
        // Unquoted text, or whatever follows a closing quote, up to the separator.
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != sep) ++pos;
        field += line.substr(start, pos - start);
        fields.emplace_back(trimmedField(field));
        if (pos >= line.size()) break;
        ++pos;
    }
}

// The separator the first line holds most of, quoted text not counted; ties go to tab, then semicolon.
char separatorOf(std::string_view line) {
    std::size_t tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        else if (!quoted && c == '\t') ++tabs;
        else if (!quoted && c == ';') ++semicolons;
        else if (!quoted && c == ',') ++commas;
    }
    if (tabs == 0 && semicolons == 0 && commas == 0) return ' ';
    if (tabs >= semicolons && tabs >= commas) return '\t';
    return semicolons >= commas ? ';' : ',';
}

bool allEmpty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

// Reads minDigits…maxDigits digits at pos; a further digit makes it no number of that size.
std::optional<int> digitsAt(std::string_view s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
    int value = 0;
    std::size_t count = 0;
    while (pos < s.size() && count < maxDigits && isDigit(s[pos])) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits || (pos < s.size() && isDigit(s[pos]))) return std::nullopt;
    return value;
}

struct TableDate {
    bool looksLikeDate = false;  // one of the forms, whether or not the day exists
    std::optional<DayNumber> day;
};

// dd.mm.yyyy, d.m.yyyy, dd.mm.yy (20yy) or yyyy-mm-dd. A weekday in front ("Fr. ", "Freitag, ") and a time behind
// ("20:00", "T00:00:00") are passed over, as results sites write them.
TableDate parseTableDate(std::string_view text) {
    std::size_t letters = 0;
    while (letters < text.size() && isAsciiLetter(text[letters])) ++letters;
    if (letters > 0 && letters <= 10) {
        std::size_t pos = letters;
        if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) ++pos;
        if (pos < text.size() && isSpace(text[pos])) text = trimmedField(text.substr(pos));
    }
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0;
    const std::size_t firstEnd = [&] {
        std::size_t p = 0;
        while (p < text.size() && isDigit(text[p])) ++p;
        return p;
    }();
    if (firstEnd == 4 && firstEnd < text.size() && text[firstEnd] == '-') {
        year = *digitsAt(text, pos, 4, 4);
        ++pos;
        const auto m = digitsAt(text, pos, 1, 2);
        if (!m || pos >= text.size() || text[pos] != '-') return {};
        ++pos;
        const auto d = digitsAt(text, pos, 1, 2);
        if (!d) return {};
        month = *m;
        day = *d;
    } else {
        const auto d = digitsAt(text, pos, 1, 2);
        if (!d || pos >= text.size() || text[pos] != '.') return {};
        ++pos;
        const auto m = digitsAt(text, pos, 1, 2);
        if (!m || pos >= text.size() || text[pos] != '.') return {};
        ++pos;
        const std::size_t yearStart = pos;
        const auto y = digitsAt(text, pos, 2, 4);
        if (!y || (pos - yearStart != 2 && pos - yearStart != 4)) return {};
        year = pos - yearStart == 2 ? 2000 + *y : *y;
        month = *m;
        day = *d;
    }
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return {};
        const std::string_view time = trimmedField(text.substr(pos + 1));
        if (!std::all_of(time.begin(), time.end(), [](char c) { return isDigit(c) || c == ':'; })) return {};
    }
    TableDate result;
    result.looksLikeDate = true;
    if (isValidCivilDate(year, month, day)) result.day = dayNumber(year, month, day);
    return result;
}

// "Zahl 3", "N3", "3. Zahl" → base "zahl"/"n", index 3. Letters are compared in lower case; spaces,
// dots, dashes and the like are dropped.
struct HeaderName {
    std::string base;
    int index = 0;  // 0: none
};

HeaderName headerName(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') folded += static_cast<char>(c - 'A' + 'a');
        else if (isAsciiLetter(c) || isDigit(c) || static_cast<unsigned char>(c) >= 0x80) folded += c;
    }
    HeaderName name;
    std::size_t digitsFrom = folded.size();
    while (digitsFrom > 0 && isDigit(folded[digitsFrom - 1])) --digitsFrom;
    std::size_t leading = 0;
    while (leading < folded.size() && isDigit(folded[leading])) ++leading;
    if (digitsFrom < folded.size() && folded.size() - digitsFrom <= 2 && digitsFrom > 0) {
        name.index = std::stoi(folded.substr(digitsFrom));
        name.base = folded.substr(0, digitsFrom);
    } else if (leading > 0 && leading <= 2 && leading < folded.size()) {
        name.index = std::stoi(folded.substr(0, leading));
        name.base = folded.substr(leading);
    } else {
        name.base = folded;
    }
    return name;
}

template <std::size_t N>
bool oneOf(const std::string& base, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), base) != names.end();
}

constexpr std::array<std::string_view, 8> kDateNames = {"datum",    "date",        "ziehungsdatum",   "ziehungstag",
                                                        "drawdate", "drawingdate", "datumderziehung", "ziehungam"};
constexpr std::array<std::string_view, 13> kMainNames = {
    "zahl",      "z",         "n",    "number",     "num",           "ball",  "gewinnzahl",
    "lottozahl", "hauptzahl", "main", "mainnumber", "winningnumber", "zahlnr"};
constexpr std::array<std::string_view, 11> kEuroNames = {
    "euro", "eurozahl", "e", "ez", "euronumber", "star", "luckystar", "stern", "zusatzzahl", "ls", "eurozahlnr"};
constexpr std::array<std::string_view, 9> kMainGroups = {"gewinnzahlen", "zahlen",         "numbers",
                                                         "mainnumbers",  "balls",          "lottozahlen",
                                                         "hauptzahlen",  "winningnumbers", "ziehungszahlen"};
constexpr std::array<std::string_view, 7> kEuroGroups = {"eurozahlen", "euros",  "euronumbers", "stars",
                                                         "luckystars", "sterne", "zusatzzahlen"};

// What a header line says: the columns it names for a slot, and every column whose name sounds like a date.
struct HeaderColumns {
    Columns named;                 // -1 for a slot it names no column for
    std::vector<int> dateColumns;  // in header order; "Ziehungstag" may hold the weekday
};

// The header's columns; nullopt when it names none of them.
std::optional<HeaderColumns> columnsOfHeader(const std::vector<std::string>& header) {
    HeaderColumns result;
    Columns& columns = result.named;
    columns.fill(-1);
    bool named = false;
    auto take = [&](int slot, std::size_t column) {
        if (columns[static_cast<std::size_t>(slot)] < 0) {
            columns[static_cast<std::size_t>(slot)] = static_cast<int>(column);
            named = true;
        }
    };
    for (std::size_t column = 0; column < header.size(); ++column) {
        const HeaderName name = headerName(header[column]);
        if (name.index == 0) {
            if (oneOf(name.base, kDateNames)) {
                take(kDateSlot, column);
                result.dateColumns.push_back(static_cast<int>(column));
            } else if (oneOf(name.base, kMainGroups)) {
                take(kFirstMainSlot, column);
            } else if (oneOf(name.base, kEuroGroups)) {
                take(kFirstEuroSlot, column);
            }
        } else if (name.index <= 5 && oneOf(name.base, kMainNames)) {
            take(kFirstMainSlot + name.index - 1, column);
        } else if (name.index <= 2 && oneOf(name.base, kEuroNames)) {
            take(kFirstEuroSlot + name.index - 1, column);
        }
    }
    if (!named) return std::nullopt;
    return result;
}

// The header's columns with the date in dateColumn; a column without a name of its own follows the one
// before: "Datum;Gewinnzahlen;;;;;Eurozahlen;".
Columns withDateIn(Columns columns, int dateColumn) {
    columns[kDateSlot] = dateColumn;
    for (std::size_t slot = 1; slot < columns.size(); ++slot)
        if (columns[slot] < 0) columns[slot] = columns[slot - 1] + 1;
    return columns;
}

// The date column of a draw line: the first column named like a date that holds one, else the first other
// column no number is named for that holds one, so a weekday under "Ziehungstag" gives way to the dates
// beside it. Nullopt when no column holds a date (the line is refused, the next one decides).
std::optional<Columns> columnsOfDrawLine(const HeaderColumns& header, const std::vector<std::string>& fields) {
    const auto holdsDate = [&](int column) {
        return column < static_cast<int>(fields.size()) &&
               parseTableDate(fields[static_cast<std::size_t>(column)]).looksLikeDate;
    };
    for (const int column : header.dateColumns)
        if (holdsDate(column)) return withDateIn(header.named, column);
    for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
        const bool namedForNumber =
            std::find(header.named.begin() + kFirstMainSlot, header.named.end(), column) != header.named.end();
        if (!namedForNumber && holdsDate(column)) return withDateIn(header.named, column);
    }
    return std::nullopt;
}

// Without a date in any column: the first column named like a date, else the first.
Columns columnsWithoutDate(const HeaderColumns& header) {
    return withDateIn(header.named, header.dateColumns.empty() ? 0 : header.dateColumns.front());
}

constexpr Columns kPlainColumns = {0, 1, 2, 3, 4, 5, 6, 7};

std::string slotName(int slot) { return numberFieldName(static_cast<std::size_t>(slot - kFirstMainSlot)); }

// The draw of one line, or the reason it is none (without the "Zeile N: ").
std::optional<std::string> readLine(const std::vector<std::string>& fields, const Columns& columns, DayNumber today,
                                    Ziehung& draw) {
    auto field = [&](int slot) -> std::string_view {
        const auto column = static_cast<std::size_t>(columns[static_cast<std::size_t>(slot)]);
        return column < fields.size() ? std::string_view(fields[column]) : std::string_view();
    };
    const std::string_view dateText = field(kDateSlot);
    if (dateText.empty()) return message(Msg::ImportDateMissing);
    const TableDate date = parseTableDate(dateText);
    if (!date.looksLikeDate) return message(Msg::ImportNoDate, {shownField(dateText)});
    if (!date.day) return message(Msg::ImportNoSuchDate, {shownField(dateText)});
    if (*date.day < kFirstDrawDay)
        return message(Msg::ImportBeforeFirstDraw, {shownField(dateText), formatDate(kFirstDrawDay)});
    if (!isDrawDay(*date.day))
        return message(*date.day < twelveEuroNumbersFrom() ? Msg::ImportNoDrawDayFridays : Msg::ImportNoDrawDayTwice,
                       {shownField(dateText)});
    if (*date.day > today) return message(Msg::ImportAfterToday, {shownField(dateText), formatDate(today)});

    std::array<int, kSlots> numbers{};
    for (int slot = kFirstMainSlot; slot < kSlots; ++slot) {
        const std::string_view text = field(slot);
        if (text.empty()) return message(Msg::ImportFieldMissing, {slotName(slot)});
        const auto number = fieldNumber(text);
        if (!number) return message(Msg::ImportNoNumber, {slotName(slot), shownField(text)});
        numbers[static_cast<std::size_t>(slot)] = *number;
    }
    std::array<int, 7> drawNumbers{};
    std::copy(numbers.begin() + kFirstMainSlot, numbers.end(), drawNumbers.begin());
    if (const auto problem = drawNumbersProblem(drawNumbers, *date.day)) {
        const int slot = kFirstMainSlot + static_cast<int>(problem->field);
        switch (problem->kind) {
            case DrawNumbersProblem::Kind::MainRange:
                return message(Msg::ImportMainRange, {slotName(slot), shownField(field(slot))});
            case DrawNumbersProblem::Kind::MainTwice:
                return message(Msg::ImportTwice, {std::to_string(problem->number)});
            case DrawNumbersProblem::Kind::EuroRange:
                return message(Msg::ImportEuroRange, {slotName(slot), shownField(field(slot)), formatDate(*date.day),
                                                      std::to_string(problem->euroMax)}) +
                       " (" + euroEraText(*date.day) + ")";
            case DrawNumbersProblem::Kind::SameEuros:
                return message(Msg::ImportSameEuros, {std::to_string(problem->number)});
        }
    }

    draw = Ziehung{};
    draw.date = *date.day;
    std::array<int, 5> mains{};
    std::copy_n(numbers.begin() + kFirstMainSlot, 5, mains.begin());
    std::sort(mains.begin(), mains.end());
    for (std::size_t i = 0; i < 5; ++i) draw.numbers[i] = static_cast<std::uint8_t>(mains[i]);
    draw.numbers[6] = static_cast<std::uint8_t>(numbers[kFirstEuroSlot]);
    draw.numbers[7] = static_cast<std::uint8_t>(numbers[kFirstEuroSlot + 1]);
    return std::nullopt;
}

}  // namespace

std::string numbersText(const Ziehung& draw) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += std::to_string(draw.main(i)) + (i < 4 ? " " : " + ");
    return text + std::to_string(draw.euro(0)) + " " + std::to_string(draw.euro(1));
}

namespace {

// How the bytes of a table are text; decided once for the whole file, as decodeText would.
struct TableEncoding {
    enum class Kind { Utf8, RepairedUtf8, Utf16Le, Utf16Be, Cp1252 } kind = Kind::Utf8;
    std::size_t markBytes = 0;  // the byte-order mark in front, not read
};

// head: the first (up to) three bytes; restValid: whether the bytes after a UTF-8 mark, or all of them
// when there is none, are valid UTF-8.
TableEncoding encodingOf(std::string_view head, bool restValid) {
    using Kind = TableEncoding::Kind;
    if (head.starts_with("\xEF\xBB\xBF")) return {restValid ? Kind::Utf8 : Kind::RepairedUtf8, 3};
    if (head.starts_with("\xFF\xFE")) return {Kind::Utf16Le, 2};
    if (head.starts_with("\xFE\xFF")) return {Kind::Utf16Be, 2};
    return {restValid ? Kind::Utf8 : Kind::Cp1252, 0};
}

// The lines of a table, fed in pieces split anywhere: the one reader of both the text and the file.
class TableReader {
public:
    TableReader(TableEncoding encoding, DayNumber today) : encoding_(encoding), today_(today), skip_(encoding.markBytes) {
        if (encoding.kind == TableEncoding::Kind::Utf16Le || encoding.kind == TableEncoding::Kind::Utf16Be)
            utf16_.emplace(encoding.kind == TableEncoding::Kind::Utf16Be);
    }

    void add(std::string_view piece) {
        const std::size_t skipped = std::min(skip_, piece.size());
        piece.remove_prefix(skipped);
        skip_ -= skipped;
        if (!utf16_) {
            split(piece);
            return;
        }
        decoded_.clear();
        utf16_->add(piece, decoded_);
        split(decoded_);
    }

    DrawTable finish() {
        if (utf16_) {
            decoded_.clear();
            utf16_->finish(decoded_);
            split(decoded_);
        }
        if (!pending_.empty() || pendingLong_) endPending();
        return std::move(table_);
    }

private:
    // Lines end with LF, CR LF or a lone CR, as splitLines counts them; a line the piece's end cuts off
    // waits in pending_, only up to kMaxTableLineBytes.
    void split(std::string_view text) {
        std::size_t pos = 0;
        if (afterCr_ && !text.empty()) {
            if (text.front() == '\n') pos = 1;
            afterCr_ = false;
        }
        while (pos < text.size()) {
            const std::size_t end = text.find_first_of("\r\n", pos);
            if (end == std::string_view::npos) {
                keep(text.substr(pos));
                return;
            }
            if (pending_.empty() && !pendingLong_) {
                const std::string_view whole = text.substr(pos, end - pos);
                line(whole, whole.size() > kMaxTableLineBytes);
            } else {
                keep(text.substr(pos, end - pos));
                endPending();
            }
            if (text[end] == '\r' && end + 1 == text.size()) afterCr_ = true;
            pos = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        }
    }

    void keep(std::string_view part) {
        if (pendingLong_) return;
        if (pending_.size() + part.size() > kMaxTableLineBytes) {
            pendingLong_ = true;
            pending_.clear();
            return;
        }
        pending_ += part;
    }

    void endPending() {
        line(pending_, pendingLong_);
        pending_.clear();
        pendingLong_ = false;
    }

    void line(std::string_view bytes, bool tooLong) {
        ++lineNumber_;
        if (tooLong) {
            refuse(message(Msg::ImportLineTooLong, {std::to_string(kMaxTableLineBytes)}));
            return;
        }
        // Line ends are never part of a character in these encodings, so a line decodes as in the whole.
        std::string decoded;
        std::string_view text = bytes;
        if (encoding_.kind == TableEncoding::Kind::Cp1252) {
            decoded = cp1252ToUtf8(bytes);
            text = decoded;
        } else if (encoding_.kind == TableEncoding::Kind::RepairedUtf8) {
            decoded = sanitizeUtf8(bytes);
            text = decoded;
        }

        if (trimmedField(text).empty()) return;
        if (sep_ == 0) sep_ = separatorOf(text);
        splitFields(text, sep_, fields_);
        if (allEmpty(fields_)) return;
        if (!columns_ && !header_) {
            if (!fields_.empty() && parseTableDate(fields_.front()).looksLikeDate) {
                columns_ = kPlainColumns;
            } else {
                header_ = columnsOfHeader(fields_);
                if (!header_) columns_ = kPlainColumns;
                return;
            }
        }
        // After a header, the first line with a date fixes the columns.
        if (!columns_) columns_ = columnsOfDrawLine(*header_, fields_);
        const Columns columns = columns_ ? *columns_ : columnsWithoutDate(*header_);
        Ziehung draw;
        if (const auto problem = readLine(fields_, columns, today_, draw)) refuse(*problem);
        else table_.draws.push_back({lineNumber_, draw});
    }

    void refuse(const std::string& problem) {
        if (table_.refused.size() < kListedProblems)
            table_.refused.push_back({lineNumber_, message(Msg::ImportLine, {std::to_string(lineNumber_), problem})});
        else ++table_.unlisted;
    }

    TableEncoding encoding_;
    DayNumber today_;
    std::size_t skip_;
    std::optional<Utf16Decoder> utf16_;
    std::string decoded_;
    std::string pending_;
    bool pendingLong_ = false;
    bool afterCr_ = false;

    DrawTable table_;
    char sep_ = 0;
    std::optional<HeaderColumns> header_;
    std::optional<Columns> columns_;
    std::vector<std::string> fields_;
    std::size_t lineNumber_ = 0;
};

[[noreturn]] void tooLarge() {
    throw DrawTableError(message(Msg::ImportTooLarge, {std::to_string(kMaxTextFileBytes / (1024 * 1024))}));
}

}  // namespace

DrawTable readDrawTable(std::string_view bytes, DayNumber today) {
    if (bytes.size() > kMaxTextFileBytes) tooLarge();
    const std::string_view head = bytes.substr(0, 3);
    TableReader reader(encodingOf(head, isValidUtf8(bytes.substr(head == "\xEF\xBB\xBF" ? 3 : 0))), today);
    reader.add(bytes);
    return reader.finish();
}

DrawTable readDrawTableFile(const std::filesystem::path& path, DayNumber today, std::size_t pieceBytes) {
    ReadableFile file(path);
    if (file.size() > kMaxTextFileBytes) tooLarge();
    std::string piece(std::max<std::size_t>(pieceBytes, 1), '\0');
    pieceBytes = piece.size();

    // First pass: is the text after a UTF-8 mark, or all of it, valid UTF-8?
    std::string head(3, '\0');
    head.resize(file.read(head.data(), head.size()));
    std::size_t total = head.size();
    Utf8Check check;
    if (head != "\xEF\xBB\xBF") check.add(head);
    if (!head.starts_with("\xFF\xFE") && !head.starts_with("\xFE\xFF")) {
        for (std::size_t n; (n = file.read(piece.data(), pieceBytes)) > 0;) {
            // The file may have grown since it was measured.
            if ((total += n) > kMaxTextFileBytes) tooLarge();
            check.add(std::string_view(piece.data(), n));
        }
    }

    // Second pass: the lines.
    file.rewind();
    TableReader reader(encodingOf(head, check.valid()), today);
    total = 0;
    for (std::size_t n; (n = file.read(piece.data(), pieceBytes)) > 0;) {
        if ((total += n) > kMaxTextFileBytes) tooLarge();
        reader.add(std::string_view(piece.data(), n));
    }
    return reader.finish();
}

std::string writeDrawTable(const std::vector<Ziehung>& draws) {
    std::string text(kDrawTableHeader);
    text += '\n';
    text.reserve(text.size() + draws.size() * 30);
    for (const Ziehung& draw : draws) {
        text += formatDate(draw.date);
        for (int i = 0; i < 5; ++i) text += ';' + std::to_string(draw.main(i));
        text += ';' + std::to_string(draw.euro(0)) + ';' + std::to_string(draw.euro(1)) + '\n';
    }
    return text;
}

}  // namespace tombolix
