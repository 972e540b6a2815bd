#pragma once
// What one HTTP request brought back, as the window's network side hands it to the core.
#include <string>

namespace tombolix {

struct HttpAnswer {
    // The whole answer arrived: status line, headers and the complete body (the declared length, or the
    // chunked end, or the end of a connection that declared neither). A cut-off answer is never received.
    bool received = false;
    int status = 0;          // the status code once a status line arrived (also of a cut-off answer), else 0
    std::string reason;      // the reason phrase when received, else what went wrong
    std::string statusLine;  // "HTTP/1.1 200 OK", or what went wrong
    std::string body;        // only when received
    long long lastModified = 0;  // the Last-Modified header as seconds since 1970 (UTC), 0 without one

    // Complete and successful: the only answer whose body may be taken as data.
    bool ok() const { return received && status >= 200 && status < 300; }
};

}  // namespace tombolix
