/*
 * Turns what the user typed into a request address, or into a message naming the field. Both
 * functions trim blanks, accept only http and https, lowercase the scheme and require a host after
 * it. The draw-server form also takes a bare host and appends the request path. The results-file
 * form requires a scheme, keeps path and query, and refuses user names.
 */
#include "core/http/draw_server.h"

#include <algorithm>
#include <cctype>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view trimmedAddressPart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

DrawServerAddress drawServerAddress(std::string_view server, std::string_view pathAndQuery) {
    server = trimmedAddressPart(server);
    const std::string hint = message(Msg::ServerFieldHint);
    if (server.empty()) return {{}, message(Msg::ServerMissing, {hint})};

    std::string base;
    const auto scheme = server.find("://");
    if (scheme == std::string_view::npos) {
        base = "http://" + std::string(server);
    } else {
        const std::string name = lower(server.substr(0, scheme));
        if (name != "http" && name != "https") return {{}, message(Msg::ServerNotHttp, {server, hint})};
        base = name + std::string(server.substr(scheme));
    }
    // A host must follow the scheme; blanks, a query or a fragment have no place in a base address.
    const std::size_t hostStart = base.find("://") + 3;
    const bool noHost = hostStart >= base.size() || base[hostStart] == '/' || base[hostStart] == ':';
    const bool stray = base.find_first_of(" \t?#\\") != std::string::npos;
    if (noHost || stray) return {{}, message(Msg::ServerInvalid, {server, hint})};
    while (base.size() > hostStart && base.back() == '/') base.pop_back();
    return {base + std::string(pathAndQuery), {}};
}

DrawServerAddress resultsFileAddress(std::string_view url) {
    url = trimmedAddressPart(url);
    const std::string hint = message(Msg::ResultsFieldHint);
    if (url.empty()) return {{}, message(Msg::ServerMissing, {hint})};
    if (const auto fragment = url.find('#'); fragment != std::string_view::npos) url = url.substr(0, fragment);
    const auto scheme = url.find("://");
    // A text without a scheme gives an empty name, so here a bare host is refused.
    const std::string name = scheme == std::string_view::npos ? std::string() : lower(url.substr(0, scheme));
    if (name != "http" && name != "https") return {{}, message(Msg::ServerNotHttp, {url, hint})};
    const std::string rest(url.substr(scheme + 3));
    const std::size_t hostEnd = std::min(rest.find_first_of("/?"), rest.size());
    const std::string authority = rest.substr(0, hostEnd);
    const bool badByte = std::any_of(rest.begin(), rest.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f || c == '\\';
    });
    if (authority.empty() || authority.front() == ':' || authority.find('@') != std::string::npos || badByte)
        return {{}, message(Msg::ServerInvalid, {url, hint})};
    return {name + "://" + rest, {}};
}

}  // namespace tombolix
