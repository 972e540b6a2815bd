/*
 * Status bar progress for a long operation running on the user-interface thread. begin() resets
 * the stop flag, the range and both timers. Each step() is throttled to one update every 40 ms; it
 * shows the panel once 300 ms have passed since begin(), moves the bar, and runs pending events. A
 * click on the stop button can therefore set stop_, which step() returns. end() only hides the
 * panel.
 */
#include "ui/widgets/progress_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace {
constexpr qint64 kShowAfterMs = 300;  // shorter operations never flash the panel
constexpr qint64 kEventsEveryMs = 40;
}  // namespace

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Fortschritt"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    bar_ = new QProgressBar(this);
    bar_->setMaximumWidth(200);
    stopButton_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    stopButton_->setObjectName(QStringLiteral("FortschrittAbbrechen"));
    layout->addWidget(bar_);
    layout->addWidget(stopButton_);
    // This is the only place stop_ is set; during an operation the click arrives through
    // processEvents() in step().
    connect(stopButton_, &QPushButton::clicked, this, [this] { stop_ = true; });
    hide();
}

void ProgressPanel::begin(qint64 total) {
    stop_ = false;
    // The bar takes an int, so totals above 1 << 30 are capped there, and the values shown are
    // clamped to that maximum.
    bar_->setRange(0, static_cast<int>(std::min<qint64>(total, 1 << 30)));
    bar_->setValue(0);
    started_.start();
    lastEvents_.invalidate();  // the first step lets the window take its events at once
}

bool ProgressPanel::step(qint64 done) {
    // A call within 40 ms of the last one touches neither the bar nor the event queue; it only
    // reports the stop flag.
    if (lastEvents_.isValid() && lastEvents_.elapsed() < kEventsEveryMs) return stop_;
    lastEvents_.start();
    if (isHidden() && started_.elapsed() >= kShowAfterMs) show();
    bar_->setValue(static_cast<int>(std::min<qint64>(done, bar_->maximum())));
    QCoreApplication::processEvents();
    return stop_;
}

bool ProgressPanel::step(qint64 done, qint64 total) {
    const int maximum = static_cast<int>(std::min<qint64>(total, 1 << 30));
    // The maximum is reset only when the capped total has changed.
    if (maximum != bar_->maximum()) bar_->setMaximum(maximum);
    return step(done);
}

void ProgressPanel::setDone(qint64 done) {
    bar_->setValue(static_cast<int>(std::min<qint64>(done, bar_->maximum())));
    // Shows the panel at once, without the 300 ms delay and without running events.
    show();
}

void ProgressPanel::end() { hide(); }
