#include "http_client.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "app/convert.h"
#include "app/message_table.h"

namespace tombolix::net {

namespace {

std::string text(Msg id, std::initializer_list<std::string_view> arguments = {}) { return tombolix::message(id, arguments); }

// Errors that only report the answer's status (404, 500 …): the answer itself arrived.
bool isStatusError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

std::string megabytes(qint64 bytes) { return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)); }

}  // namespace

ProxyFromFields proxyFromFields(const QString& host, const QString& portText) {
    ProxyFromFields result;
    const std::string text = portText.toStdString();
    const std::optional<std::int32_t> port = toInt(text);
    if (!port || *port < 0 || *port > 65535) {
        result.error = QString::fromStdString(notAnIntegerMessage(text));
        return result;
    }
    result.proxy.host = host.trimmed();
    result.proxy.port = static_cast<quint16>(*port);
    return result;
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), silence_(new QTimer(this)), overall_(new QTimer(this)) {
    silence_->setSingleShot(true);
    overall_->setSingleShot(true);
    connect(silence_, &QTimer::timeout, this, [this] { cutOff(Cut::Silent); });
    connect(overall_, &QTimer::timeout, this, [this] { cutOff(Cut::Overall); });
}

HttpClient::~HttpClient() {
    // No answer is delivered into an object that is going away.
    done_ = nullptr;
    if (reply_) reply_->abort();
}

void HttpClient::get(const QUrl& url, const Proxy& proxy, Done done, const RequestLimits& limits) {
    abort();
    manager_->setProxy(proxy.host.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy)
                                            : QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.port));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tombolix"));

    body_.clear();
    cut_ = Cut::None;
    limits_ = limits;
    done_ = std::move(done);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    // Our own clocks: they run across redirects, where the transfer time-out of Qt starts anew.
    silence_->start(limits_.silenceMs);
    overall_->start(limits_.overallMs);
    auto heard = [this, reply] {
        if (reply == reply_) silence_->start(limits_.silenceMs);
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, heard);
    connect(reply, &QNetworkReply::redirected, this, heard);
    // The body is taken as it comes, so an answer that is too large is cut off before it fills the memory.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { take(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void HttpClient::take(QNetworkReply* reply) {
    if (reply != reply_ || cut_ != Cut::None) return;
    silence_->start(limits_.silenceMs);
    body_ += reply->read(limits_.maxBodyBytes + 1 - body_.size());
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (body_.size() > limits_.maxBodyBytes || (length.isValid() && length.toLongLong() > limits_.maxBodyBytes)) {
        cutOff(Cut::TooLarge);
        return;
    }
    emit progress(body_.size(), length.isValid() ? length.toLongLong() : -1);
}

void HttpClient::cutOff(Cut why) {
    if (!reply_ || cut_ != Cut::None) return;
    cut_ = why;
    reply_->abort();  // finished() follows at once and delivers the answer
}

void HttpClient::abort() { cutOff(Cut::Stopped); }

void HttpClient::finish(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != reply_) return;
    silence_->stop();
    overall_->stop();
    if (cut_ == Cut::None && reply->isOpen()) take(reply);
    const HttpAnswer answer = answerOf(reply);
    reply_.clear();
    body_.clear();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(answer);
}

HttpAnswer HttpClient::answerOf(QNetworkReply* reply) const {
    HttpAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool headed = status.isValid();
    std::string head;
    if (headed) {
        answer.status = status.toInt();
        const std::string reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        const bool http2 = reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
        head = std::string(http2 ? "HTTP/2 " : "HTTP/1.1 ") + std::to_string(answer.status) +
               (reason.empty() ? "" : " " + reason);
        answer.reason = reason;
    }
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 got = body_.size();
    auto cutText = [&] {
        return declared.isValid() ? text(Msg::HttpCutOff, {std::to_string(got), std::to_string(declared.toLongLong())})
                                  : text(Msg::HttpCutOffUnknownLength, {std::to_string(got)});
    };

    std::string failure;
    const QNetworkReply::NetworkError error = reply->error();
    switch (cut_) {
    case Cut::Stopped: failure = text(Msg::Aborted); break;
    case Cut::TooLarge: failure = text(Msg::AnswerTooLarge, {megabytes(limits_.maxBodyBytes)}); break;
    case Cut::Silent:
        failure = text(Msg::TimedOut);
        if (headed) failure += ", " + cutText();
        break;
    case Cut::Overall:
        failure = text(Msg::HttpTooSlow, {std::to_string(limits_.overallMs / 1000)});
        if (headed) failure += ", " + cutText();
        break;
    case Cut::None:
        if (error == QNetworkReply::NoError || (headed && isStatusError(error))) {
            // Whatever Qt says, a body shorter or longer than declared is no whole answer.
            if (declared.isValid() && declared.toLongLong() != got) failure = cutText();
        } else if (error == QNetworkReply::TooManyRedirectsError) {
            failure = text(Msg::HttpTooManyRedirects, {std::to_string(kMaxRedirects)});
        } else if (error == QNetworkReply::InsecureRedirectError) {
            failure = text(Msg::HttpInsecureRedirect);
        } else if (error == QNetworkReply::ConnectionRefusedError) {
            failure = text(Msg::HttpRefused);
        } else if (error == QNetworkReply::HostNotFoundError) {
            failure = text(Msg::HttpHostNotFound);
        } else if (headed) {
            failure = cutText();  // the answer began and the connection ended before its end
        } else {
            failure = reply->errorString().toStdString();
        }
        break;
    }
    if (failure.empty()) {
        answer.received = true;
        answer.statusLine = head;
        answer.body = body_.toStdString();
        const QDateTime modified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
        if (modified.isValid()) answer.lastModified = modified.toSecsSinceEpoch();
    } else {
        answer.reason = failure;
        answer.statusLine = headed ? head + ": " + failure : failure;
    }
    return answer;
}

HttpAnswer HttpClient::getAndWait(const QUrl& url, const Proxy& proxy, const RequestLimits& limits) {
    HttpAnswer result;
    QEventLoop loop;
    get(url, proxy, [&](const HttpAnswer& answer) {
        result = answer;
        loop.quit();
    }, limits);
    if (busy()) loop.exec();
    return result;
}

}  // namespace tombolix::net
