#pragma once
// "winnings --download": the quote answer for a draw, fetched from the draw server as the winnings dialog
// fetches it (needs the network module).
#include <iosfwd>
#include <optional>
#include <string>

#include "core/base/dates.h"

namespace tombolix::cli {

struct QuoteDownloadRequest {
    std::string settings;               // the proxy and the stored draw server come from here
    std::optional<std::string> server;  // instead of the stored draw server
};

// The body of a good answer; the status texts on err. Throws FileProblem when there is no server, the proxy
// port is no number, or the answer failed ("Fehlgeschlagen: 404 Not Found" and "konnte Quote nicht laden").
std::string downloadQuoteAnswer(const QuoteDownloadRequest& request, DayNumber drawDate, std::ostream& err);

}  // namespace tombolix::cli
