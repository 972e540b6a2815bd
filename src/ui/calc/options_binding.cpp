#include "ui/draws/draw_history.h"
#include "ui/calc/options_binding.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "core/base/convert.h"
#include "core/settings/message_table.h"
#include "ui/base/modal_seam.h"
#include "core/base/random.h"
#include "core/calc/spin_limits.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"

OptionsBinding::OptionsBinding(const OptionBindingWidgets& widgets, ModalSeam& seam,
                               const tombolix::MessageTable& messages, const DrawHistory& history, QWidget* window)
    : QObject(window), w_(widgets), seam_(seam), messages_(messages), history_(history), window_(window) {
    for (int n = 1; n <= tombolix::kCheckBoxCount; ++n)
        connect(w_.options.checkBoxes[static_cast<std::size_t>(n)], &QCheckBox::toggled, this,
                [this, n](bool on) { options_.setChecked(n, on); });
    for (int n = 1; n <= tombolix::kSpinCount; ++n) {
        UpDown* spin = upDown(n);
        connect(spin, &QSpinBox::valueChanged, this, [this, n](int value) { options_.setPosition(n, value); });
        spin->installEventFilter(this);
    }
    for (int group = 1; group <= 2; ++group)
        connect(w_.options.euroOptions[static_cast<std::size_t>(group - 1)], &RadioGroup::itemIndexChanged, this,
                [this, group](int index) { options_.setRadio(group, index); });
    connect(w_.startDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { options_.startDate = dayOfDate(date); });
    connect(w_.endDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { options_.endDate = dayOfDate(date); });
    connect(w_.luckyNumber, &QToolButton::clicked, this, &OptionsBinding::chooseLuckyNumber);
    options_.onEngineChange = [this](const tombolix::OptionControl& control) { showEngineChange(control); };
}

void OptionsBinding::readControls() {
    for (int n = 1; n <= tombolix::kCheckBoxCount; ++n)
        options_.setChecked(n, w_.options.checkBoxes[static_cast<std::size_t>(n)]->isChecked());
    for (int n = 1; n <= tombolix::kSpinCount; ++n) {
        UpDown* spin = upDown(n);
        options_.setRange(n, spin->minimum(), spin->maximum());
        options_.setPosition(n, spin->position());
    }
    for (int group = 1; group <= 2; ++group)
        options_.setRadio(group, w_.options.euroOptions[static_cast<std::size_t>(group - 1)]->itemIndex());
    options_.startDate = w_.startDate->day();
    options_.endDate = w_.endDate->day();
    options_.eurozahlMax = history_.eurozahlMax();
}

void OptionsBinding::showEngineChange(const tombolix::OptionControl& control) {
    if (control.checkBox)
        w_.options.checkBoxes[static_cast<std::size_t>(control.number)]->setChecked(options_.checked(control.number));
    else upDown(control.number)->setPosition(options_.position(control.number));
}

// Pressing and releasing the spin buttons keeps related limits consistent.
bool OptionsBinding::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release) return QObject::eventFilter(watched, event);
    for (int n = 1; n <= tombolix::kSpinCount; ++n) {
        if (watched != upDown(n)) continue;
        const auto limited =
            tombolix::applySpinLimits(options_, static_cast<tombolix::Spin>(n),
                                      press ? tombolix::SpinEvent::Press : tombolix::SpinEvent::Release);
        for (tombolix::Spin spin : limited) {
            const int k = static_cast<int>(spin);
            upDown(k)->setRange(options_.minimum(k), options_.maximum(k));
            upDown(k)->setPosition(options_.position(k));
        }
    }
    return QObject::eventFilter(watched, event);
}

void OptionsBinding::chooseLuckyNumber() {
    const QString proposed = QString::number(tombolix::Zufallszahl(99999));
    const QString answer =
        seam_.inputBox(window_, QString::fromStdString(messages_.text(tombolix::Msg::LuckyNumberCaption)),
                       QString::fromStdString(messages_.text(tombolix::Msg::LuckyNumberPrompt)), proposed);
    const auto number = tombolix::toInt(answer.toStdString());
    if (!number) {
        tombolix::zufall().seedFromClock();
        return;
    }
    tombolix::zufall().setSeed(static_cast<std::uint32_t>(*number));
    w_.statusPanel->setText(QStringLiteral("%1 %2 %3")
                                .arg(QString::fromStdString(messages_.text(tombolix::Msg::LuckyNumber)))
                                .arg(*number)
                                .arg(QString::fromStdString(messages_.text(tombolix::Msg::LuckyNumberSet))));
}
