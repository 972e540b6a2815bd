#include "ui/draws/update_controller.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/settings/message_table.h"
#include "core/base/text_excerpt.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "net/draw_updater.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/draw_history.h"
#include "core/eval/matching.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/widgets/date_picker.h"

UpdateController::UpdateController(const UpdateWidgets& widgets, const UpdateParts& parts, QWidget* window)
    : QObject(window), w_(widgets), parts_(parts), window_(window), updater_(new tombolix::net::DrawUpdater(this)) {
    w_.stop->hide();
    w_.menuItem->setEnabled(true);
    connect(w_.update, &QPushButton::clicked, this, &UpdateController::start);
    connect(w_.updateTop, &QToolButton::clicked, this, &UpdateController::start);
    connect(w_.menuItem, &QAction::triggered, this, &UpdateController::start);
    connect(w_.stop, &QToolButton::clicked, this, &UpdateController::stop);

    using tombolix::net::DrawUpdater;
    connect(updater_, &DrawUpdater::requesting, this, [this](tombolix::DayNumber date, int index, int count) {
        loadingShown_ = true;
        w_.requestStatus->setText(messageText(tombolix::Msg::Loading) + QStringLiteral(" %1 (%2/%3)")
                                      .arg(QString::fromStdString(tombolix::formatDate(date)))
                                      .arg(index)
                                      .arg(count));
    });
    connect(updater_, &DrawUpdater::downloading, this, [this](qint64 received, qint64) {
        loadingShown_ = true;
        w_.requestStatus->setText(messageText(tombolix::Msg::ResultsLoading, received / 1024));
    });
    connect(updater_, &DrawUpdater::answered, this, [this](const QString& statusLine) {
        loadingShown_ = false;
        w_.requestStatus->setText(statusLine);
        w_.requestStatus->setToolTip(statusLine);  // an error text may be wider than the panel
    });
    connect(updater_, &DrawUpdater::stored, this, [this](const std::vector<tombolix::Ziehung>& draws) {
        // Said once numbers came, not for any answer: a refusal or an error brought none.
        w_.notice->setText(QString::fromStdString(parts_.messages.text(tombolix::Msg::NoGuarantee)));
        parts_.draws.forget();
        w_.drawText->setText(QString::fromStdString(tombolix::formatWeekdayDate(draws.back().date, tombolix::weekdayNames(parts_.messages))) + QStringLiteral("   "));
    });
    // Each day that failed is named in the status bar at once and in one box when the update has ended.
    connect(updater_, &DrawUpdater::failed, this, [this](const QString& message, const QString& details) {
        w_.notice->setText(message.section(QLatin1Char('\n'), 0, 0));
        w_.notice->setToolTip(message);
        failures_.append({message, details});
    });
    connect(updater_, &DrawUpdater::finished, this, [this](tombolix::DayNumber chooserDate, bool) {
        // Ended with no answer after "Laden …" (stopped, or failed or done before any request): the panel
        // must not claim a loading that is over.
        if (loadingShown_) {
            w_.requestStatus->setText(
                stopRequested_ ? QString::fromStdString(parts_.messages.text(tombolix::Msg::Aborted)) : QString());
            w_.requestStatus->setToolTip({});
            loadingShown_ = false;
        }
        setRunning(false);
        showFailures();
        showNewest(chooserDate);
        emit finished();
    });
}

bool UpdateController::running() const { return updater_->running(); }

void UpdateController::setRunning(bool running) {
    w_.update->setEnabled(!running);
    w_.updateTop->setEnabled(!running);
    w_.menuItem->setEnabled(!running);
    w_.stop->setVisible(running);
    for (QWidget* changer : w_.drawChangers) changer->setEnabled(!running);
    for (QAction* changer : w_.drawChangerItems) changer->setEnabled(!running);
}

void UpdateController::start() {
    if (updater_->running()) return;
    tombolix::net::DrawUpdateSetup setup;
    setup.folder = parts_.folder.toStdString();
    setup.server = w_.server->text();
    if (w_.resultsFile) setup.resultsUrl = w_.resultsFile->text().trimmed();
    setup.proxyHost = w_.proxyHost->text();
    setup.proxyPort = w_.proxyPort->text();
    setup.chooserDate = parts_.currentDraw.picker()->day();
    setup.today = parts_.today;
    if (const auto problem = updater_->start(setup)) {
        parts_.seam.message(window_, window_->windowTitle(), *problem, MessageKind::Error);
        return;
    }
    failures_.clear();
    setRunning(true);
    stopRequested_ = false;
    loadingShown_ = true;
    w_.requestStatus->setText(messageText(tombolix::Msg::Loading));
    w_.notice->clear();
}

// The causes, and of a server's answer only its first lines in the box: the whole of it under "Details".
void UpdateController::showFailures() {
    if (failures_.isEmpty()) return;
    QStringList texts;
    QStringList answers;
    for (const auto& [message, details] : std::as_const(failures_)) {
        if (details.isEmpty()) {
            texts << message;
            continue;
        }
        texts << message + QStringLiteral("\n") + QString::fromStdString(tombolix::excerptOf(details.toStdString()).text);
        answers << details;
    }
    failures_.clear();
    const QString text = texts.join(QStringLiteral("\n\n"));
    if (answers.isEmpty()) parts_.seam.message(window_, window_->windowTitle(), text, MessageKind::Error);
    else parts_.seam.messageWithDetails(window_, window_->windowTitle(), text, answers.join(QStringLiteral("\n\n")), MessageKind::Error);
}

void UpdateController::stop() {
    stopRequested_ = true;
    w_.stop->hide();
    updater_->stop();
}

// The date chooser stands after every stored draw, so the newest draw becomes current and is evaluated; in
// the list view a win opens the winnings at once.
void UpdateController::showNewest(tombolix::DayNumber chooserDate) {
    parts_.currentDraw.picker()->setDay(chooserDate);
    parts_.currentDraw.selectByDate();
    int code = parts_.slate.evaluate();
    const bool listView = parts_.listView.isShown();
    if (listView) code = parts_.listView.evaluate();
    if (listView && tombolix::codeWins(code) && parts_.showWinnings) parts_.showWinnings();
}
