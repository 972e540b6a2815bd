#include "draw_updater.h"

#include <QTimer>

#include "app/draw_server.h"

namespace tombolix::net {

DrawUpdater::DrawUpdater(QObject* parent) : QObject(parent), client_(new HttpClient(this)) {}

std::optional<QString> DrawUpdater::start(const DrawUpdateSetup& setup) {
    if (running_) return std::nullopt;
    const DrawServerAddress address = drawServerAddress(setup.server.toStdString(), "/");
    if (!address.problem.empty()) return QString::fromStdString(address.problem);
    const ProxyFromFields proxy = proxyFromFields(setup.proxyHost, setup.proxyPort);
    if (proxy.error) return proxy.error;

    setup_ = setup;
    proxy_ = proxy.proxy;
    file_.emplace(setup.folder);
    DayNumber last = 0;
    try {
        if (file_->missing()) file_->createEmpty();
        const DrawFileContent content = file_->read();
        if (!content.draws.empty()) last = content.draws.back().date;
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    plan_.emplace(last, setup.chooserDate, setup.today);
    running_ = true;
    // The first request goes out from the event loop, so the caller has connected and shown its state.
    QTimer::singleShot(0, this, &DrawUpdater::requestNext);
    return std::nullopt;
}

void DrawUpdater::stop() {
    if (!running_) return;
    plan_->stop();
    client_->abort();
}

void DrawUpdater::requestNext() {
    if (!plan_->due()) {
        end();
        return;
    }
    const DayNumber date = plan_->date();
    const QUrl url(QString::fromStdString(drawServerAddress(setup_.server.toStdString(), drawRequestPath(date)).url));
    emit requesting(date);
    client_->get(url, proxy_, [this](const HttpAnswer& answer) { take(answer); });
}

void DrawUpdater::take(const HttpAnswer& answer) {
    if (plan_->stopped()) {
        end();
        return;
    }
    emit answered(QString::fromStdString(answer.statusLine));
    if (answer.received && answer.status < 400) {
        std::string refusal;
        const auto draws = parseDrawAnswer(answer.body, plan_->date(), &refusal);
        if (!draws) {
            // The answer as the server sent it; a Euro number its date's era did not have is named below.
            emit unreadable(QString::fromStdString(refusal.empty() ? answer.body : answer.body + "\n\n" + refusal));
            end();
            return;
        }
        if (!draws->empty()) {
            try {
                file_->appendWhole(*draws);
            } catch (const std::exception& e) {
                emit fileFailed(QString::fromStdString(e.what()));
                end();
                return;
            }
            emit stored(*draws);
        }
    }
    plan_->next();
    // From the event loop, so a long update never deepens the stack and a stop in between is seen.
    QTimer::singleShot(0, this, &DrawUpdater::requestNext);
}

void DrawUpdater::end() {
    running_ = false;
    emit finished(plan_->date());
}

}  // namespace tombolix::net
