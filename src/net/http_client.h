#pragma once
// One HTTP GET at a time over Qt Network. A download is complete or it failed: an answer counts only with
// no transport error and its whole body (the declared length, the chunked end). Every request gives up
// after 5 s without a byte (connecting, reading, across redirects) and after an overall limit, follows at
// most 15 redirects and never from https to http, and refuses a body over its cap.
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
class QTimer;

namespace tombolix::net {

inline constexpr int kTimeoutMs = 5000;
inline constexpr int kMaxRedirects = 15;
inline constexpr qint64 kMaxBodyBytes = 1024 * 1024;

// What one request may take. A slow server that keeps sending is not cut off by the silence limit, only
// by the overall one.
struct RequestLimits {
    int silenceMs = kTimeoutMs;          // no byte for this long, connecting or reading
    int overallMs = 60 * 1000;           // the whole request, redirects included
    qint64 maxBodyBytes = kMaxBodyBytes;
};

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
    void get(const QUrl& url, const Proxy& proxy, Done done, const RequestLimits& limits = {});
    // Ends the request in flight at once; its answer says it was stopped.
    void abort();
    bool busy() const { return !reply_.isNull(); }

    // The same, waiting in a local event loop (for the command line).
    HttpAnswer getAndWait(const QUrl& url, const Proxy& proxy, const RequestLimits& limits = {});

signals:
    // Body bytes so far, and the declared length (-1 when unknown).
    void progress(qint64 received, qint64 total);

private:
    enum class Cut { None, Stopped, Silent, Overall, TooLarge };
    void take(QNetworkReply* reply);
    void cutOff(Cut why);
    void finish(QNetworkReply* reply);
    HttpAnswer answerOf(QNetworkReply* reply) const;

    QNetworkAccessManager* manager_;
    QTimer* silence_;
    QTimer* overall_;
    QPointer<QNetworkReply> reply_;
    Done done_;
    RequestLimits limits_;
    QByteArray body_;
    Cut cut_ = Cut::None;
};

}  // namespace tombolix::net
