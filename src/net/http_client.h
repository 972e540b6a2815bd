#pragma once
// One HTTP GET at a time over Qt Network, with the limits every request of the program has: 5 s without a
// byte (connecting or reading), at most 15 redirects and never from https to http, at most 1 MB of body.
// Asynchronous: the window goes on while a request runs; the command line waits for it with getAndWait.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "app/http_answer.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace tombolix::net {

inline constexpr int kTimeoutMs = 5000;
inline constexpr int kMaxRedirects = 15;
inline constexpr qint64 kMaxBodyBytes = 1024 * 1024;

// The proxy of the Internet page: an empty host means none (the system's proxy is not used either).
struct Proxy {
    QString host;
    quint16 port = 0;
};

// The proxy from the two fields' texts, or the conversion error of a port that is no whole number (the
// operation then ends before any request). A port outside 0 … 65535 is refused the same way.
struct ProxyFromFields {
    Proxy proxy;
    std::optional<QString> error;
};
ProxyFromFields proxyFromFields(const QString& host, const QString& portText);

class HttpClient : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const HttpAnswer&)>;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // Starts a GET; done is called exactly once from the event loop, also after abort(). A client runs one
    // request at a time: a new get while one runs aborts the old one first.
    void get(const QUrl& url, const Proxy& proxy, Done done);
    // Ends the request in flight at once; its answer says it was stopped.
    void abort();
    bool busy() const { return !reply_.isNull(); }

    // The same, waiting in a local event loop (for the command line).
    HttpAnswer getAndWait(const QUrl& url, const Proxy& proxy);

private:
    void finish(QNetworkReply* reply);

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    Done done_;
    QByteArray body_;
    bool tooLarge_ = false;
    bool aborted_ = false;
};

}  // namespace tombolix::net
