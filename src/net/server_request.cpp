/*
 * Combines the draw server's address check and the proxy fields' check into one request, or into
 * the first problem found, with the address checked before the port.
 */
#include "net/server_request.h"

#include "core/http/draw_server.h"

namespace tombolix::net {

ServerRequest serverRequest(const QString& server, const std::string& pathAndQuery, const QString& proxyHost,
                            const QString& proxyPort) {
    const DrawServerAddress address = drawServerAddress(server.toStdString(), pathAndQuery);
    const ProxyFromFields proxy = proxyFromFields(proxyHost, proxyPort);
    ServerRequest request;
    // With a problem, url and proxy keep their defaults and must not be used.
    if (!address.problem.empty()) request.problem = QString::fromStdString(address.problem);
    else if (proxy.error) request.problem = *proxy.error;
    if (!request.problem.isEmpty()) return request;
    request.url = QUrl(QString::fromStdString(address.url));
    request.proxy = proxy.proxy;
    return request;
}

}  // namespace tombolix::net
