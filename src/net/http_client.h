#pragma once
// One HTTP/1.1 GET at a time over Qt's sockets. A download is complete or it failed: an answer counts only
// with no transport error and its whole body (the declared length, the chunked end), which the core's
// HttpAnswerReader decides byte by byte. Every request gives up after 5 s without a byte (connecting,
// reading, across redirects) and after an overall limit, follows at most 15 redirects and never from https
// to http, and refuses a body over its cap.
// Asynchronous: the window goes on while a request runs; the command line waits for it with getAndWait.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "core/http/http_answer.h"
#include "core/http/http_reader.h"

class QTcpSocket;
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
    bool busy() const { return socket_ != nullptr; }

    // The same, waiting in a local event loop (for the command line).
    HttpAnswer getAndWait(const QUrl& url, const Proxy& proxy, const RequestLimits& limits = {});

signals:
    // Body bytes so far, and the declared length (-1 when unknown).
    void progress(qint64 received, qint64 total);

private:
    void connectTo(const QUrl& url);
    void sendRequest();
    void readAnswer();
    void connectionEnded();
    void answerRead();
    // Ends the request with this failure, or with what the reader says when it is empty.
    void fail(const std::string& why);
    void deliver(HttpAnswer answer);
    void dropSocket();
    std::string statusLine() const;

    QTimer* silence_;
    QTimer* overall_;
    QTcpSocket* socket_ = nullptr;
    std::unique_ptr<HttpAnswerReader> reader_;
    QUrl url_;
    Proxy proxy_;
    Done done_;
    RequestLimits limits_;
    int redirects_ = 0;
};

}  // namespace tombolix::net
