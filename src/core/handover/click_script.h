#pragma once
// The click script for the form filler: a template whose placeholders receive the tips of a tip file,
// the draw days to play and the tip file's path.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/dates.h"

namespace tombolix {

// The form filler fills at most twelve rows, so a template has placeholders for rows 1 to 12.
inline constexpr int kClickScriptRows = 12;

struct HandoverFlags {
    bool permanentPlay = false;  // [DAUER]; the program never plays permanently
    bool tuesday = false;        // [DI]
    bool friday = false;         // [FR]
};

// The next draw counts: from Saturday to Monday that is Tuesday's, from Tuesday to Friday Friday's.
HandoverFlags handoverFlagsOn(DayNumber today);

// Every occurrence of `placeholder`, left to right and not overlapping, replaced by `value`. The inserted
// values are not searched again. An empty placeholder leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value);

// The seven texts of a tip-file line as the script takes them: fields 1 to 6 are the texts before the next
// comma (a field without a comma after it stays empty, the rest of the line goes on), the seventh is the
// rest up to the next comma or the end of the line.
std::array<std::string, 7> clickScriptTipFields(const std::string& line);

// The template's text with every placeholder filled: each line's "[Z1_n]" … "[Z5_n]", "[S1_n]", "[S2_n]",
// then the rows after the last line up to 12 emptied, then "[DAUER]", "[FR]", "[DI]", "[DIFR]",
// "[MELDUNGFERTIG]" (the message ClickScriptReady, in the current language) and "[TIPPDATEI]". Each
// replacement runs once over the text as the ones before left it.
std::string fillClickScript(std::string text, const std::vector<std::string>& tipLines, const HandoverFlags& flags,
                            const std::string& tipFile);

// The tip file's path as a script can name it: well-formed UTF-8 without line breaks or other control
// characters, every character one that Windows-1252 holds, so that the script (Windows-1252 text, read as
// such) names exactly this file and its line stays one line. Throws std::runtime_error naming the path and
// the cause otherwise.
void checkScriptablePath(const std::string& path);

// The bytes of the click script: the template's bytes (byte-order mark: UTF-8 or UTF-16, else
// Windows-1252) as lines joined by CR LF, filled, then as Windows-1252 with CR LF after every line.
// A tip file path the script cannot name is refused (checkScriptablePath) before anything is filled.
std::string clickScriptBytes(std::string_view templateBytes, const std::vector<std::string>& tipLines,
                             const HandoverFlags& flags, const std::string& tipFile);

}  // namespace tombolix
