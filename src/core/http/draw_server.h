#pragma once
// The address of the draw server, as the user enters it on the Internet page: a bare host name (asked over
// http), or a base address with http:// or https://, a port and a path the request paths are put after.
#include <string>
#include <string_view>

namespace tombolix {

struct DrawServerAddress {
    std::string url;      // the full address of the request, empty when there is a problem
    std::string problem;  // what the user is told instead, naming the field
};

// The address of a request (pathAndQuery starts with "/") on that server.
DrawServerAddress drawServerAddress(std::string_view server, std::string_view pathAndQuery);

// The address of a published results file: http:// or https://, a host, a path and query as they stand;
// no blanks, control characters, backslashes or user names. A fragment is dropped.
DrawServerAddress resultsFileAddress(std::string_view url);

}  // namespace tombolix
