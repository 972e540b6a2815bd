/*
 * Binds every option control of the catalogue to the engine's option record in both directions.
 * The constructor connects each check box, spin and radio group so that a user change sets the
 * record at once, and it hooks the record's engine-change callback so the record's own changes are
 * written back to the controls. readControls fills the whole record, spin ranges included, in one
 * pass. Spin presses and releases go through the event filter, where the spin-limit rules adjust
 * related spins. The lucky-number button reseeds the shared random generator.
 */
#include "ui/calc/options_binding.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "core/base/convert.h"
#include "core/settings/message_table.h"
#include "ui/base/modal_seam.h"
#include "ui/draws/draw_history.h"
#include "core/base/random.h"
#include "core/calc/spin_limits.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"

OptionsBinding::OptionsBinding(const OptionBindingWidgets& widgets, ModalSeam& seam,
                               const tombolix::MessageTable& messages, const DrawHistory& history, QWidget* window)
    : QObject(window), w_(widgets), seam_(seam), messages_(messages), history_(history), window_(window) {
    // An option id may have a check box, a spin and a radio group in any combination, and each one
    // present gets its own connection to the same setter.
    for (std::size_t i = 0; i < tombolix::optionCatalogue().size(); ++i) {
        const tombolix::OptionId id(i);
        auto set = [this, id](int value) { options_.setValue(id, value); };
        if (QCheckBox* box = w_.options.check(id)) connect(box, &QCheckBox::toggled, this, set);
        if (UpDown* spin = w_.options.spin(id)) {
            connect(spin, &QSpinBox::valueChanged, this, set);
            // The filter sees this spin's mouse presses and releases, which eventFilter turns into
            // spin-limit adjustments.
            spin->installEventFilter(this);
        }
        if (RadioGroup* group = w_.options.choice(id)) connect(group, &RadioGroup::itemIndexChanged, this, set);
    }
    connect(w_.startDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { options_.startDate = dayOfDate(date); });
    connect(w_.endDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { options_.endDate = dayOfDate(date); });
    connect(w_.luckyNumber, &QToolButton::clicked, this, &OptionsBinding::chooseLuckyNumber);
    // The record reports values it changes itself through this callback, so the controls follow
    // them.
    options_.onEngineChange = [this](tombolix::OptionId id) { showEngineChange(id); };
}

void OptionsBinding::readControls() {
    for (std::size_t i = 0; i < tombolix::optionCatalogue().size(); ++i) {
        const tombolix::OptionId id(i);
        if (QCheckBox* box = w_.options.check(id)) options_.setValue(id, box->isChecked() ? 1 : 0);
        if (UpDown* spin = w_.options.spin(id)) {
            // The spin's range goes into the record before its value.
            options_.setRange(id, spin->minimum(), spin->maximum());
            options_.setValue(id, spin->position());
        }
        if (RadioGroup* group = w_.options.choice(id)) options_.setValue(id, group->itemIndex());
    }
    options_.startDate = w_.startDate->day();
    options_.endDate = w_.endDate->day();
    // The Euro maximum has no control: it comes from the draw history, so every read refreshes it.
    options_.eurozahlMax = history_.eurozahlMax();
}

// Only check boxes and spins are written back; a radio group keeps what it shows.
void OptionsBinding::showEngineChange(tombolix::OptionId id) {
    if (QCheckBox* box = w_.options.check(id)) box->setChecked(options_.value(id) != 0);
    if (UpDown* spin = w_.options.spin(id)) spin->setPosition(options_.value(id));
}

// Pressing and releasing the spin buttons keeps related limits consistent.
bool OptionsBinding::eventFilter(QObject* watched, QEvent* event) {
    // Only press and release matter, and every event is still handed on to QObject's filter, so it
    // reaches the spin as usual.
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release) return QObject::eventFilter(watched, event);
    for (int n = 1; n <= tombolix::kSpinCount; ++n) {
        const auto pressed = static_cast<tombolix::Spin>(n);
        if (watched != w_.options.spin(pressed)) continue;
        // The limit rules change the record and return the spins they touched. Only those are
        // refreshed, range first, so that the new position fits the new limits.
        const auto limited = tombolix::applySpinLimits(
            options_, pressed, press ? tombolix::SpinEvent::Press : tombolix::SpinEvent::Release);
        for (tombolix::Spin spin : limited) {
            w_.options.spin(spin)->setRange(options_.minimum(spin), options_.maximum(spin));
            w_.options.spin(spin)->setPosition(options_.position(spin));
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
    // An answer that toInt rejects reseeds from the clock and leaves the status panel as it was.
    if (!number) {
        tombolix::zufall().seedFromClock();
        return;
    }
    // A negative number wraps in the unsigned cast, e.g. -1 becomes 4294967295, while the panel
    // shows -1 as typed.
    tombolix::zufall().setSeed(static_cast<std::uint32_t>(*number));
    w_.statusPanel->setText(QStringLiteral("%1 %2 %3")
                                .arg(QString::fromStdString(messages_.text(tombolix::Msg::LuckyNumber)))
                                .arg(*number)
                                .arg(QString::fromStdString(messages_.text(tombolix::Msg::LuckyNumberSet))));
}
