/*
 * Converts text between cp1252, UTF-16 and UTF-8, with UTF-8 as the form the program works in.
 * decodeText picks the source encoding from a byte order mark and falls back to cp1252. nextUtf8
 * and appendUtf8 are the shared decode and encode steps, with U+FFFD for anything undecodable.
 * Utf8Check and Utf16Decoder take input in pieces and keep a cut character in carry_ until the
 * next piece; Utf16Decoder needs finish after its last piece. readTextLines and writeAnsiLines are
 * the file side: a size-limited read, decoding and line splitting on the way in, cp1252 with CR LF
 * line ends and an atomic replace on the way out.
 */
#include "core/base/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/base/atomic_file.h"
#include "core/base/file_access.h"
#include "core/settings/message_table.h"

namespace tombolix {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of the bytes 0x80–0x9F; 0 marks the five bytes the code page leaves unassigned.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80–87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88–8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90–97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98–9F
};

void appendUtf8(std::string& out, char32_t cp) {
    // One to four bytes, chosen by the code point's range; U+00E9, for instance, gives 0xC3 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the UTF-8 sequence at pos and advances pos past it. An invalid sequence (stray continuation
// byte, overlong form, surrogate, beyond U+10FFFF, cut short) yields kReplacement and is skipped as
// far as its longest valid beginning, so the next character is not swallowed.
char32_t nextUtf8(std::string_view s, std::size_t& pos) {
    // pos must be below s.size() on entry.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;

    std::size_t length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they are refused, like
    // continuation bytes and 0xF5 and above; each consumes just that one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return kReplacement;
    }

    for (std::size_t i = 1; i < length; ++i) {
        if (pos >= s.size()) return kReplacement;
        const auto c = static_cast<unsigned char>(s[pos]);
        // A bad or missing continuation byte is not consumed, so it is decoded again as the next
        // lead: "\xE2\x82A" gives U+FFFD and then 'A'.
        if (c < low || c > high) return kReplacement;
        // Only the first continuation byte has a narrowed range; the rest take 0x80 … 0xBF.
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
        ++pos;
    }
    return cp;
}

char cp1252FromCodePoint(char32_t cp) {
    // ASCII and 0xA0 … 0xFF are the same byte in the code page; other code points are searched in
    // the table, and any not found, U+FFFD included, become '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < std::size(kCp1252High); ++i) {
        if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) out += cp1252FromCodePoint(nextUtf8(utf8, pos));
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Only 0x80 … 0x9F differ from their code point; an unassigned one becomes U+FFFD.
        if (b >= 0x80 && b <= 0x9F) {
            const char32_t cp = kCp1252High[b - 0x80];
            appendUtf8(out, cp != 0 ? cp : kReplacement);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string sanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Valid text comes out byte for byte the same; each invalid sequence becomes the three bytes
    // of U+FFFD.
    for (std::size_t pos = 0; pos < bytes.size();) appendUtf8(out, nextUtf8(bytes, pos));
    return out;
}

std::string decodeText(std::string_view bytes) {
    // A byte order mark chooses the encoding and is dropped; text without one is read as cp1252.
    if (bytes.starts_with("\xEF\xBB\xBF")) return sanitizeUtf8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // A first byte of 0xFE means big-endian, 0xFF little-endian.
        Utf16Decoder decoder(bytes[0] == '\xFE');
        std::string out;
        out.reserve(bytes.size());
        decoder.add(bytes.substr(2), out);
        // finish turns an unpaired trailing surrogate or odd byte into U+FFFD.
        decoder.finish(out);
        return out;
    }
    return cp1252ToUtf8(bytes);
}

namespace {

// The length a lead byte announces; 0 for a byte no character starts with.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

void Utf8Check::add(std::string_view piece) {
    // Once invalid, the check stays invalid and ignores later pieces.
    if (!valid_) return;
    if (!carry_.empty()) {
        // Complete the cut character from the piece's start and check it alone.
        const std::size_t wanted = utf8Length(static_cast<unsigned char>(carry_.front())) - carry_.size();
        const std::size_t taken = std::min(wanted, piece.size());
        carry_.append(piece.substr(0, taken));
        piece.remove_prefix(taken);
        // A piece too short to complete the character keeps it waiting, with the new bytes added.
        if (taken < wanted) return;
        valid_ = isValidUtf8(carry_);
        carry_.clear();
        if (!valid_) return;
    }
    // A character the piece's end cuts off waits for the next piece.
    std::size_t cut = piece.size();
    for (std::size_t back = 1; back <= 3 && back <= piece.size(); ++back) {
        const auto c = static_cast<unsigned char>(piece[piece.size() - back]);
        if ((c & 0xC0) == 0x80) continue;
        // Looks back over at most three continuation bytes to the last lead; if that lead
        // announces more bytes than remain, the piece is cut before it. A complete character, or a
        // lead of length 0, leaves cut at the end, so the whole piece is checked.
        if (utf8Length(c) > back) cut = piece.size() - back;
        break;
    }
    valid_ = isValidUtf8(piece.substr(0, cut));
    // carry_ is kept only while the text so far is valid.
    if (valid_) carry_.assign(piece.substr(cut));
}

void Utf16Decoder::add(std::string_view piece, std::string& out) {
    if (carry_.empty()) {
        decodePart(piece, out);
        return;
    }
    // The waiting bytes go in front of the new piece, so units and surrogate pairs split across
    // pieces are joined.
    const std::string joined = carry_ + std::string(piece);
    carry_.clear();
    decodePart(joined, out);
}

void Utf16Decoder::decodePart(std::string_view bytes, std::string& out) {
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian_ ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            // A high surrogate needs four bytes here; with fewer, it and everything after it wait
            // in carry_.
            if (i + 3 >= bytes.size()) break;  // its partner may follow in the next piece
            const char32_t next = unit(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A lone low surrogate, or a high one not followed by a low one, becomes U+FFFD; in the
        // second case the following unit is decoded on its own in the next round.
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    // Zero to three bytes remain: an odd byte, a waiting high surrogate, or both.
    carry_.assign(bytes.substr(i));
}

void Utf16Decoder::finish(std::string& out) {
    // What waits has no partner any more: a lone high surrogate, an odd byte, or both.
    if (carry_.size() >= 2) appendUtf8(out, kReplacement);
    // Three waiting bytes give two replacements, one waiting byte gives one.
    if (carry_.size() % 2 == 1) appendUtf8(out, kReplacement);
    carry_.clear();
}

// Same acceptance rules as nextUtf8, but the first fault ends the check; a sequence cut off by the
// end of the text is invalid, and empty text is valid.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < low || c > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        i += length;
    }
    return true;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, pos - start));
            // CR, LF and CRLF each end a line, and CRLF counts as one break: "a\r\nb" gives two
            // lines, "a\n\rb" three with an empty middle one.
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    // Text ending in a break gets no empty last line; empty text gives no lines.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> readTextLines(const std::filesystem::path& path) {
    try {
        // The whole file is read under the size limit, then decoded and split.
        return splitLines(decodeText(readRegularFile(path)));
    } catch (const FileAccessError& e) {
        // File errors are rethrown as runtime_error, with the original reason inside the message
        // text.
        throw std::runtime_error(message(Msg::FileUnreadable, {e.what()}));
    }
}

std::string encodeAnsiLines(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const std::string& line : utf8Lines) {
        bytes += utf8ToCp1252(line);
        // Every line, the last included, ends with CR LF.
        bytes += "\r\n";
    }
    return bytes;
}

void writeAnsiLines(const std::filesystem::path& path, const std::vector<std::string>& utf8Lines) {
    std::string error;
    // The error text that replaceFileAtomically fills in goes into the thrown message.
    if (!replaceFileAtomically(path, encodeAnsiLines(utf8Lines), &error))
        throw std::runtime_error(message(Msg::FileUnwritable, {error}));
}

}  // namespace tombolix
