#pragma once
// The "winnings" command: a tip file evaluated as "eval" does it, then the winnings sheet of the window's
// winnings dialog for its class counts, with the average quotes or a quote server's answer.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/base/dates.h"

namespace tombolix::cli {

struct WinningsRequest {
    std::string folder;
    std::optional<std::string> slate;  // a slate-form tip file (commas)
    std::optional<std::string> list;   // a list-form tip file (tabs)
    std::optional<std::string> date;   // dd.mm.yyyy; without it the last draw of the file
    bool json = false;
};

// Where the quotes come from: given the draw's date, the server's answer (from a file or a download).
using QuoteAnswerSource = std::function<std::string(DayNumber drawDate)>;

// Prints the twelve rows as the dialog shows them, class 12 first, one a line: label, count, quote and
// sum joined by tabs; then "Summe", tab, the total. With a quote answer source its answer's caption line
// "Spieleinsatz: …" comes first and its quotes are written into the sheet as the dialog writes them; a
// recompute that stops is reported on err and the sheet printed as it stands. Without one, the average
// quotes. The last line says what one tip returns on average at these quotes. With json, the same as one JSON
// object. Bad input throws std::invalid_argument (exit code 2), a file problem FileProblem (exit code 1);
// an answer without a semicolon is a FileProblem too.
int showWinnings(const WinningsRequest& request, const QuoteAnswerSource& quoteAnswer, std::ostream& out,
                 std::ostream& err);

// The bytes of a file holding a quote answer. Throws FileProblem, named after the option.
std::string readQuoteAnswerFile(const std::string& option, const std::string& file);

}  // namespace tombolix::cli
