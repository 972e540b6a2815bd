#pragma once
// A request to the draw server as the Internet page names it: the server's address with the path, and
// the proxy from the page's two fields. The window's winnings quotes and the command line's quote
// download both ask through it, so both refuse the same addresses and ports with the same words.
#include <QString>
#include <QUrl>
#include <string>

#include "net/http_client.h"

namespace tombolix::net {

struct ServerRequest {
    QUrl url;
    Proxy proxy;
    QString problem;  // why no request can be made (the address first, then the proxy port); empty: none
};

ServerRequest serverRequest(const QString& server, const std::string& pathAndQuery, const QString& proxyHost,
                            const QString& proxyPort);

}  // namespace tombolix::net
