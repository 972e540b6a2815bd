/*
 * Carries one GET at a time through a chain of steps. get resets the request state and starts the
 * overall clock, and connectTo opens a plain or TLS socket, directly or through the proxy, with a
 * fresh reader. sendRequest writes the request once the socket is connected or encrypted, and
 * readAnswer feeds every arrival to the reader. answerRead then either follows a redirect by
 * calling connectTo again or builds the answer. Every ending, success, failure, timeout or abort,
 * goes through deliver, which stops both timers, drops the socket and hands the answer to the one
 * stored callback.
 */
#include "net/http_client.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include "core/base/convert.h"
#include "core/settings/message_table.h"

namespace tombolix::net {

namespace {

std::string text(Msg id, std::initializer_list<std::string_view> arguments = {}) { return tombolix::message(id, arguments); }

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// "Sun, 06 Nov 1994 08:49:37 GMT" as seconds since 1970; 0 for anything else.
long long httpDateSeconds(const std::string& value) {
    // Example: "Sun, 06 Nov 1994 08:49:37 GMT" loses the weekday at the comma, then left(20) keeps
    // "06 Nov 1994 08:49:37" and drops the zone.
    QString date = QString::fromStdString(value).trimmed();
    const qsizetype comma = date.indexOf(QLatin1Char(','));
    if (comma >= 0) date = date.mid(comma + 1).trimmed();
    QDateTime parsed = QDateTime::fromString(date.left(20), QStringLiteral("dd MMM yyyy HH:mm:ss"));
    if (!parsed.isValid()) return 0;
    // The header's time is GMT, so the parsed wall time is marked UTC rather than read as local
    // time.
    parsed.setTimeSpec(Qt::UTC);
    return parsed.toSecsSinceEpoch();
}

}  // namespace

ProxyFromFields proxyFromFields(const QString& host, const QString& portText) {
    ProxyFromFields result;
    const std::string text = portText.toStdString();
    const std::optional<std::int32_t> port = toInt(text);
    // Port 0 passes this check; anything outside 0 … 65535 gets the same message as text that is
    // no number.
    if (!port || *port < 0 || *port > 65535) {
        result.error = QString::fromStdString(notAnIntegerMessage(text));
        return result;
    }
    // Trimmed, so a host of only spaces becomes empty, which every later check reads as no proxy.
    result.proxy.host = host.trimmed();
    result.proxy.port = static_cast<quint16>(*port);
    return result;
}

HttpClient::HttpClient(QObject* parent) : QObject(parent), silence_(new QTimer(this)), overall_(new QTimer(this)) {
    silence_->setSingleShot(true);
    overall_->setSingleShot(true);
    // A timer's failure names how much of the body had come, when any had.
    auto cutSoFar = [this] { return reader_ && reader_->headRead() ? ", " + reader_->shortfall() : std::string(); };
    connect(silence_, &QTimer::timeout, this, [this, cutSoFar] { fail(text(Msg::TimedOut) + cutSoFar()); });
    connect(overall_, &QTimer::timeout, this, [this, cutSoFar] {
        // The limit is shown in whole seconds: 60000 ms gives "60".
        fail(text(Msg::HttpTooSlow, {std::to_string(limits_.overallMs / 1000)}) + cutSoFar());
    });
}

HttpClient::~HttpClient() {
    // No answer is delivered into an object that is going away.
    done_ = nullptr;
    dropSocket();
}

void HttpClient::get(const QUrl& url, const Proxy& proxy, Done done, const RequestLimits& limits) {
    // The running request is ended first, so its old callback gets the aborted answer before done_
    // is replaced by the new one.
    abort();
    done_ = std::move(done);
    limits_ = limits;
    proxy_ = proxy;
    // Counted per get rather than per connection, so the limit covers the whole redirect chain.
    redirects_ = 0;
    // Our own clocks: the silence one starts anew with every byte, the overall one runs across redirects.
    overall_->start(limits_.overallMs);
    connectTo(url);
}

void HttpClient::connectTo(const QUrl& url) {
    dropSocket();
    url_ = url;
    // A new reader for each hop: a redirect's body is discarded and the body cap applies to each
    // connection.
    reader_ = std::make_unique<HttpAnswerReader>(static_cast<std::size_t>(limits_.maxBodyBytes));
    const bool secure = url.scheme() == QLatin1String("https");
    const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
    const bool viaProxy = !proxy_.host.isEmpty();
    QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    socket_ = socket;
    // http through the proxy asks it for the whole address; https goes through a tunnel it opens (CONNECT).
    socket->setProxy(secure && viaProxy ? QNetworkProxy(QNetworkProxy::HttpProxy, proxy_.host, proxy_.port)
                                        : QNetworkProxy(QNetworkProxy::NoProxy));
    connect(socket, &QTcpSocket::readyRead, this, &HttpClient::readAnswer);
    connect(socket, &QTcpSocket::disconnected, this, &HttpClient::connectionEnded);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (!socket_) return;
        switch (error) {
        // A server told "Connection: close" ends by closing, so this is the normal end of an
        // answer; connectionEnded lets the reader judge it.
        case QAbstractSocket::RemoteHostClosedError: connectionEnded(); return;
        case QAbstractSocket::ConnectionRefusedError: fail(text(Msg::HttpRefused)); return;
        case QAbstractSocket::HostNotFoundError: fail(text(Msg::HttpHostNotFound)); return;
        case QAbstractSocket::SslHandshakeFailedError:
            fail(text(Msg::HttpSecureFailed, {socket_->errorString().toStdString()}));
            return;
        default: fail(socket_->errorString().toStdString()); return;
        }
    });
    // Started here already, so a connect or handshake that stays silent also times out.
    silence_->start(limits_.silenceMs);
    if (secure) {
        auto* ssl = static_cast<QSslSocket*>(socket);
        // Certificate errors are never passed over: the answer would come from whoever is in between.
        connect(ssl, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
            fail(text(Msg::HttpSecureFailed, {errors.isEmpty() ? std::string() : errors.first().errorString().toStdString()}));
        });
        // The request waits for the finished handshake; on plain http it waits for the TCP
        // connect.
        connect(ssl, &QSslSocket::encrypted, this, &HttpClient::sendRequest);
        ssl->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QTcpSocket::connected, this, &HttpClient::sendRequest);
        if (viaProxy) socket->connectToHost(proxy_.host, proxy_.port);
        else socket->connectToHost(url.host(), port);
    }
}

void HttpClient::sendRequest() {
    if (!socket_) return;
    const bool secure = url_.scheme() == QLatin1String("https");
    QString target = url_.path(QUrl::FullyEncoded);
    if (target.isEmpty()) target = QStringLiteral("/");
    if (url_.hasQuery()) target += QLatin1Char('?') + url_.query(QUrl::FullyEncoded);
    // Plain http through a proxy sends the whole address as the target, without fragment and user
    // info; https through the tunnel uses the path as sent directly.
    if (!proxy_.host.isEmpty() && !secure)
        target = url_.adjusted(QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
    QString host = url_.host(QUrl::FullyEncoded);
    // An IPv6 address gets brackets, so "::1" becomes "[::1]"; a port is added only when not the
    // default, so "h:8080" stays but "h:80" is just "h".
    if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');
    if (url_.port() != -1 && url_.port() != (secure ? 443 : 80)) host += QLatin1Char(':') + QString::number(url_.port());
    const QString request = QStringLiteral("GET ") + target + QStringLiteral(" HTTP/1.1\r\nHost: ") + host +
                            QStringLiteral("\r\nUser-Agent: Tombolix\r\nAccept: */*\r\nConnection: close\r\n\r\n");
    socket_->write(request.toLatin1());
    // Restarted after writing, so the wait for the first answer byte gets the full silence limit.
    silence_->start(limits_.silenceMs);
}

void HttpClient::readAnswer() {
    if (!socket_) return;
    // Every arrival restarts the silence clock, so a server that trickles bytes is stopped only by
    // the overall limit.
    silence_->start(limits_.silenceMs);
    const QByteArray bytes = socket_->readAll();
    reader_->feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    switch (reader_->state()) {
    case HttpAnswerReader::State::Complete: answerRead(); return;
    // Empty reason: fail takes the reader's own failure text.
    case HttpAnswerReader::State::Failed: fail({}); return;
    case HttpAnswerReader::State::Body:
        // Progress only in the body; total is -1 when the head declared no length.
        emit progress(static_cast<qint64>(reader_->body().size()),
                      reader_->declaredLength() ? static_cast<qint64>(*reader_->declaredLength()) : -1);
        return;
    case HttpAnswerReader::State::Head: return;
    }
}

void HttpClient::connectionEnded() {
    if (!socket_) return;
    // Data may still be buffered when the disconnect arrives; reading it first can complete the
    // answer, and if that already delivered, socket_ is gone.
    if (socket_->bytesAvailable() > 0) {
        readAnswer();
        if (!socket_) return;
    }
    // The reader decides whether a close is a valid end (a body without declared length) or a cut.
    if (reader_->connectionClosed() == HttpAnswerReader::State::Complete) answerRead();
    else fail({});
}

void HttpClient::answerRead() {
    const int status = reader_->status();
    // A redirect status without Location falls through and is delivered as it is.
    if (isRedirect(status)) {
        if (const auto location = reader_->header("Location")) {
            // Counted before following: with a limit of 15, the sixteenth redirect fails.
            if (++redirects_ > kMaxRedirects) return fail(text(Msg::HttpTooManyRedirects, {std::to_string(kMaxRedirects)}));
            const QUrl next = url_.resolved(QUrl(QString::fromStdString(*location)));
            const QString scheme = next.scheme();
            if (!next.isValid() || next.host().isEmpty() ||
                (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
                return fail(text(Msg::HttpMalformed, {"Location"}));
            // Only a step down from https to http is refused; http to https is followed.
            if (url_.scheme() == QLatin1String("https") && scheme == QLatin1String("http"))
                return fail(text(Msg::HttpInsecureRedirect));
            // The overall timer keeps running across hops; connectTo restarts only the silence
            // one.
            connectTo(next);
            return;
        }
    }
    HttpAnswer answer;
    answer.received = true;
    answer.status = status;
    answer.reason = reader_->reason();
    answer.statusLine = statusLine();
    answer.body = reader_->body();
    // An unreadable Last-Modified gives 0.
    if (const auto modified = reader_->header("Last-Modified")) answer.lastModified = httpDateSeconds(*modified);
    deliver(std::move(answer));
}

std::string HttpClient::statusLine() const {
    return reader_->version() + " " + std::to_string(reader_->status()) +
           (reader_->reason().empty() ? "" : " " + reader_->reason());
}

void HttpClient::fail(const std::string& why) {
    // Nothing running and no callback waiting: a late failure does nothing, so done is called at
    // most once.
    if (!socket_ && !done_) return;
    HttpAnswer answer;
    const bool headed = reader_ && reader_->headRead();
    // Once the head was read the answer keeps its status, and the line reads as the status line, a
    // colon and the cause.
    answer.status = headed ? reader_->status() : 0;
    answer.reason = why.empty() && reader_ ? reader_->failure() : why;
    answer.statusLine = headed ? statusLine() + ": " + answer.reason : answer.reason;
    deliver(std::move(answer));
}

void HttpClient::deliver(HttpAnswer answer) {
    silence_->stop();
    overall_->stop();
    // Timers and socket go before the callback runs, and done_ is cleared first, so a callback
    // that calls get at once starts cleanly and keeps its new callback.
    dropSocket();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(answer);
}

void HttpClient::dropSocket() {
    if (!socket_) return;
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    // Disconnected first, so the abort emits no disconnected or error signal into this object;
    // deleted later because this may run inside one of the socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void HttpClient::abort() {
    // Without a socket nothing runs: no answer is delivered and no callback is called.
    if (socket_) fail(text(Msg::Aborted));
}

HttpAnswer HttpClient::getAndWait(const QUrl& url, const Proxy& proxy, const RequestLimits& limits) {
    HttpAnswer result;
    QEventLoop loop;
    bool answered = false;
    get(url, proxy, [&](const HttpAnswer& answer) {
        result = answer;
        answered = true;
        loop.quit();
    }, limits);
    // If the callback already ran during get, exec would wait for a quit that never comes.
    if (!answered) loop.exec();
    return result;
}

}  // namespace tombolix::net
