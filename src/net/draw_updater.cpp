#include "net/draw_updater.h"

#include <QTimer>

#include "core/http/draw_server.h"
#include "core/settings/message_table.h"
#include "core/draws/published_results.h"

namespace tombolix::net {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A failed answer in words: a whole answer that is no success is named by its status line.
std::string failureOf(const HttpAnswer& answer) {
    return answer.received ? message(Msg::HttpNotSuccessful, {answer.statusLine}) : answer.statusLine;
}

}  // namespace

DrawUpdater::DrawUpdater(QObject* parent) : QObject(parent), client_(new HttpClient(this)) {
    connect(client_, &HttpClient::progress, this, [this](qint64 received, qint64 total) {
        if (running_ && !setup_.resultsUrl.isEmpty()) emit downloading(received, total);
    });
}

DrawUpdater::~DrawUpdater() = default;

std::optional<QString> DrawUpdater::start(const DrawUpdateSetup& setup) {
    if (running_) return std::nullopt;
    if (setup.resultsUrl.isEmpty()) {
        const DrawServerAddress address = drawServerAddress(setup.server.toStdString(), "/");
        if (!address.problem.empty()) return qt(address.problem);
    } else if (const DrawServerAddress address = resultsFileAddress(setup.resultsUrl.toStdString());
               !address.problem.empty()) {
        return qt(address.problem);
    }
    const ProxyFromFields proxy = proxyFromFields(setup.proxyHost, setup.proxyPort);
    if (proxy.error) return proxy.error;

    auto lock = std::make_unique<UpdateLock>(setup.folder);
    if (!lock->ours()) return qt(message(Msg::UpdateBusy));
    setup_ = setup;
    proxy_ = proxy.proxy;
    file_.emplace(setup.folder);
    std::vector<Ziehung> stored;
    try {
        if (!file_->missing()) stored = file_->read().draws;
    } catch (const std::exception& e) {
        return qt(e.what());
    }
    // Today as the clock says when the update starts, not when the program started.
    plan_.emplace(stored, setup.chooserDate, setup.today());
    lock_ = std::move(lock);
    running_ = true;
    failed_ = false;
    done_ = false;
    clock_.start();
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
    if (!running_) return;
    if (plan_->stopped()) {
        end();
        return;
    }
    const qint64 left = setup_.limitMs - clock_.elapsed();
    if (!setup_.resultsUrl.isEmpty()) {
        RequestLimits limits;
        limits.maxBodyBytes = kMaxResultsFileBytes;
        limits.overallMs = static_cast<int>(std::max<qint64>(1, left));
        const QUrl url(qt(resultsFileAddress(setup_.resultsUrl.toStdString()).url));
        client_->get(url, proxy_, [this](const HttpAnswer& answer) { takeResults(answer); }, limits);
        return;
    }
    if (!plan_->due()) {
        done_ = true;
        end();
        return;
    }
    if (left <= 0) {
        fail(qt(message(Msg::UpdateOverallLimit, {std::to_string(setup_.limitMs / 60000)})));
        return;
    }
    const DayNumber date = plan_->date();
    const QUrl url(qt(drawServerAddress(setup_.server.toStdString(), drawRequestPath(date)).url));
    emit requesting(date, static_cast<int>(plan_->done() + 1), static_cast<int>(plan_->count()));
    RequestLimits limits;
    limits.overallMs = static_cast<int>(std::min<qint64>(limits.overallMs, left));
    client_->get(url, proxy_, [this](const HttpAnswer& answer) { takeDraw(answer); }, limits);
}

void DrawUpdater::takeDraw(const HttpAnswer& answer) {
    if (plan_->stopped()) {
        end();
        return;
    }
    emit answered(qt(answer.statusLine));
    const DayNumber date = plan_->date();
    // A day that fails is never skipped: a new day ends the update, so the next one asks for it again. A
    // gap of the look-back stays a gap and is asked again anyway, so the days after it still come, as long
    // as the server answers at all.
    const bool goOn = plan_->fillsGap() && answer.received;
    auto dayFailed = [&](const std::string& why, const QString& details = {}) {
        if (!goOn) return fail(qt(why), details);
        report(qt(why), details);
        plan_->next();
        QTimer::singleShot(0, this, &DrawUpdater::requestNext);
    };
    if (!answer.ok()) return dayFailed(message(Msg::UpdateDateFailed, {formatDate(date), failureOf(answer)}));
    const DrawAnswer read = readDrawAnswer(answer.body, date);
    if (read.refused()) return dayFailed(read.refusal, qt(answer.body));
    if (read.draw) {
        try {
            const std::string refusal = storeFetchedDraw(*file_, *read.draw);
            if (!refusal.empty()) return dayFailed(refusal);
        } catch (const std::exception& e) {
            fail(qt(e.what()));
            return;
        }
        emit stored({*read.draw});
    }
    plan_->next();
    // From the event loop, so a long update never deepens the stack and a stop in between is seen.
    QTimer::singleShot(0, this, &DrawUpdater::requestNext);
}

void DrawUpdater::takeResults(const HttpAnswer& answer) {
    if (plan_->stopped()) {
        end();
        return;
    }
    emit answered(qt(answer.statusLine));
    if (!answer.ok()) {
        fail(qt(message(Msg::ResultsStored, {failureOf(answer)})));
        return;
    }
    try {
        const PublishedResultsOutcome outcome = updateFromPublishedResults(*file_, answer.body, setup_.today());
        if (!outcome.added.empty()) emit stored(outcome.added);
        const std::vector<std::string> report = publishedResultsReport(outcome);
        if (!outcome.complete()) {
            QString text;
            for (const std::string& line : report) text += (text.isEmpty() ? "" : "\n") + qt(line);
            fail(text);
            return;
        }
    } catch (const std::exception& e) {
        fail(qt(e.what()));
        return;
    }
    done_ = true;  // one download is the whole update
    end();
}

void DrawUpdater::report(const QString& message, const QString& details) {
    failed_ = true;
    emit failed(message, details);
}

void DrawUpdater::fail(const QString& message, const QString& details) {
    report(message, details);
    end();
}

void DrawUpdater::end() {
    if (!running_) return;
    running_ = false;
    lock_.reset();
    emit finished(plan_->chooserDate(), done_ && !failed_);
}

}  // namespace tombolix::net
