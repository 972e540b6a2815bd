#pragma once
// What one HTTP request brought back, as the window's network side hands it to the core.
#include <string>

namespace tombolix {

struct HttpAnswer {
    bool received = false;   // an HTTP answer arrived, whatever its status
    int status = 0;          // 0 when none arrived
    std::string reason;      // the reason phrase, or the error text when no answer arrived
    std::string statusLine;  // "HTTP/1.1 200 OK"
    std::string body;
    long long lastModified = 0;  // the Last-Modified header as seconds since 1970 (UTC), 0 without one
};

}  // namespace tombolix
