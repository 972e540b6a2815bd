#include "http_client.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "app/convert.h"
#include "app/message_table.h"

namespace tombolix::net {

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

HttpClient::HttpClient(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() {
    // No answer is delivered into an object that is going away.
    done_ = nullptr;
    if (reply_) reply_->abort();
}

void HttpClient::get(const QUrl& url, const Proxy& proxy, Done done) {
    abort();
    manager_->setProxy(proxy.host.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy)
                                            : QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.port));
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tombolix"));

    body_.clear();
    tooLarge_ = false;
    aborted_ = false;
    done_ = std::move(done);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    // The body is taken as it comes, so an answer that is too large is cut off before it fills the memory.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != reply_ || tooLarge_) return;
        body_ += reply->read(kMaxBodyBytes + 1 - body_.size());
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (body_.size() > kMaxBodyBytes || (length.isValid() && length.toLongLong() > kMaxBodyBytes)) {
            tooLarge_ = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void HttpClient::abort() {
    if (!reply_) return;
    aborted_ = true;
    reply_->abort();  // finished() follows at once and delivers the answer
}

void HttpClient::finish(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != reply_) return;
    reply_.clear();
    if (!tooLarge_) body_ += reply->readAll();

    HttpAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (tooLarge_) {
        answer.reason = tombolix::message(tombolix::Msg::AnswerTooLarge);
    } else if (aborted_) {
        answer.reason = tombolix::message(tombolix::Msg::Aborted);
    } else if (status.isValid() && reply->error() != QNetworkReply::TooManyRedirectsError &&
               reply->error() != QNetworkReply::InsecureRedirectError) {
        answer.received = true;
        answer.status = status.toInt();
        answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        answer.body = body_.toStdString();
        const QDateTime modified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
        if (modified.isValid()) answer.lastModified = modified.toSecsSinceEpoch();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        answer.reason = tombolix::message(tombolix::Msg::TimedOut);  // the transfer time-out cancels the request
    } else {
        answer.reason = reply->errorString().toStdString();
    }
    if (answer.received) {
        const bool http2 = reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
        answer.statusLine = std::string(http2 ? "HTTP/2 " : "HTTP/1.1 ") + std::to_string(answer.status) +
                            (answer.reason.empty() ? "" : " " + answer.reason);
    } else {
        answer.statusLine = answer.reason;
    }
    body_.clear();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(answer);
}

HttpAnswer HttpClient::getAndWait(const QUrl& url, const Proxy& proxy) {
    HttpAnswer result;
    QEventLoop loop;
    get(url, proxy, [&](const HttpAnswer& answer) {
        result = answer;
        loop.quit();
    });
    if (busy()) loop.exec();
    return result;
}

}  // namespace tombolix::net
