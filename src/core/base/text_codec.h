#pragma once
// Text files: the program works in UTF-8; files written for other programs are Windows-1252 with CR LF.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tombolix {

// UTF-8 → Windows-1252; characters the code page lacks become '?'.
std::string utf8ToCp1252(std::string_view utf8);
// Windows-1252 → UTF-8; the five unassigned bytes map to U+FFFD.
std::string cp1252ToUtf8(std::string_view bytes);

// Bytes of a text file → UTF-8: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects that encoding,
// otherwise the bytes are Windows-1252.
std::string decodeText(std::string_view bytes);
// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view text);
// UTF-8 with every ill-formed sequence replaced by U+FFFD, as decodeText reads a file with a UTF-8 mark.
// Never takes in a line end: bytes split at CR and LF give the same lines as the whole.
std::string sanitizeUtf8(std::string_view bytes);

// isValidUtf8 over text that arrives in pieces, split anywhere: a character cut between two pieces is
// checked as a whole.
class Utf8Check {
public:
    void add(std::string_view piece);
    // At the end of the text: false when a piece was not valid or the text ends inside a character.
    bool valid() const { return valid_ && carry_.empty(); }

private:
    bool valid_ = true;
    std::string carry_;  // the start of a character the last piece cut off, at most 3 bytes
};

// UTF-16 (without its mark) that arrives in pieces, split anywhere, decoded to UTF-8 as decodeText decodes
// it whole.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}
    // Appends the UTF-8 of the piece to out; a cut unit or surrogate pair waits for the next piece.
    void add(std::string_view piece, std::string& out);
    // Appends what is left at the end of the text: U+FFFD for an odd byte or a lone surrogate.
    void finish(std::string& out);

private:
    void decodePart(std::string_view bytes, std::string& out);

    bool bigEndian_;
    std::string carry_;
};
// Splits at CR LF, LF or CR; a final line end does not add an empty line.
std::vector<std::string> splitLines(std::string_view text);

// Reads a regular text file of at most kMaxTextFileBytes as lines (decodeText + splitLines).
// Throws std::runtime_error when it cannot be read.
std::vector<std::string> readTextLines(const std::filesystem::path& path);
// Lines as Windows-1252 with CR LF after every line.
std::string encodeAnsiLines(const std::vector<std::string>& utf8Lines);
// Replaces the file atomically with encodeAnsiLines. Throws std::runtime_error on failure.
void writeAnsiLines(const std::filesystem::path& path, const std::vector<std::string>& utf8Lines);

}  // namespace tombolix
