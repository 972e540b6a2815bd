#include "calc/options_binding.h"

#include <QCheckBox>
#include <QEvent>
#include <QToolButton>

#include "app/convert.h"
#include "app/main_window.h"
#include "app/modal_seam.h"
#include "app/random.h"
#include "calc/calculation_run.h"
#include "widgets/date_picker.h"
#include "widgets/radio_group.h"
#include "widgets/up_down.h"

OptionsBinding::OptionsBinding(TForm1& window) : QObject(&window), window_(window) {
    for (int n = 1; n <= tombolix::kCheckBoxCount; ++n) {
        if (auto* box = window.control<QCheckBox>(QString::fromStdString(tombolix::checkBoxName(n))))
            connect(box, &QCheckBox::toggled, this, [this, n](bool on) { options_.setChecked(n, on); });
    }
    for (int n = 1; n <= tombolix::kSpinCount; ++n) {
        UpDown* spin = upDown(n);
        connect(spin, &QSpinBox::valueChanged, this, [this, n](int value) { options_.setPosition(n, value); });
        spin->installEventFilter(this);
    }
    for (int group = 1; group <= 2; ++group) {
        auto* radio = window.control<RadioGroup>(QStringLiteral("RadioGroup%1").arg(group));
        connect(radio, &RadioGroup::itemIndexChanged, this, [this, group](int index) { options_.setRadio(group, index); });
    }
    connect(window.control<DatePicker>(QStringLiteral("DateTimePicker2")), &QDateEdit::dateChanged, this,
            [this](const QDate& date) { options_.startDate = dayOfDate(date); });
    connect(window.control<DatePicker>(QStringLiteral("DateTimePicker1")), &QDateEdit::dateChanged, this,
            [this](const QDate& date) { options_.endDate = dayOfDate(date); });
    // The budget follows the spin button, one change late, as its old position is taken.
    connect(upDown(7), &QSpinBox::valueChanged, this, [this](int value) {
        window_.maxLaeufe = tombolix::runBudget(budgetPosition_);
        budgetPosition_ = value;
    });
    connect(window.control<QToolButton>(QStringLiteral("SpeedButton13")), &QToolButton::clicked, this,
            &OptionsBinding::SpeedButton13Click);
    options_.onEngineChange = [this](const std::string& name) { showEngineChange(name); };
}

UpDown* OptionsBinding::upDown(int number) const {
    return window_.control<UpDown>(QString::fromStdString(tombolix::upDownName(number)));
}

void OptionsBinding::readControls() {
    for (int n = 1; n <= tombolix::kCheckBoxCount; ++n)
        if (auto* box = window_.control<QCheckBox>(QString::fromStdString(tombolix::checkBoxName(n))))
            options_.setChecked(n, box->isChecked());
    for (int n = 1; n <= tombolix::kSpinCount; ++n) {
        UpDown* spin = upDown(n);
        options_.setRange(n, spin->minimum(), spin->maximum());
        options_.setPosition(n, spin->position());
    }
    for (int group = 1; group <= 2; ++group)
        options_.setRadio(group, window_.control<RadioGroup>(QStringLiteral("RadioGroup%1").arg(group))->itemIndex());
    options_.startDate = window_.control<DatePicker>(QStringLiteral("DateTimePicker2"))->day();
    options_.endDate = window_.control<DatePicker>(QStringLiteral("DateTimePicker1"))->day();
    options_.eurozahlMax = window_.eurozahlMax();
    budgetPosition_ = upDown(7)->position();
}

void OptionsBinding::showEngineChange(const std::string& name) {
    const QString control = QString::fromStdString(name);
    if (auto* box = window_.control<QCheckBox>(control)) {
        box->setChecked(options_.checked(std::stoi(name.substr(8))));
    } else if (auto* spin = window_.control<UpDown>(control)) {
        spin->setPosition(options_.position(std::stoi(name.substr(6))));
    }
}

// Pressing and releasing the spin buttons keeps related limits consistent.
bool OptionsBinding::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release) return QObject::eventFilter(watched, event);
    auto limit = [this](int number, int minimum, int maximum) {
        UpDown* spin = upDown(number);
        spin->setRange(minimum, maximum);
        options_.setRange(number, minimum, maximum);
        options_.setPosition(number, spin->position());
    };
    if (watched == upDown(15)) {
        limit(15, upDown(15)->minimum(), 6 - upDown(16)->position());
    } else if (watched == upDown(16)) {
        limit(16, upDown(16)->minimum(), 6 - upDown(15)->position());
    } else if (watched == upDown(3) && press) {
        limit(9, upDown(9)->minimum(), upDown(3)->position());
        limit(3, upDown(9)->position(), upDown(3)->maximum());
    } else if (watched == upDown(9) && release) {
        limit(3, upDown(9)->position(), upDown(3)->maximum());
    }
    return QObject::eventFilter(watched, event);
}

void OptionsBinding::SpeedButton13Click() {
    const tombolix::MessageTable& m = window_.messages();
    const QString proposed = QString::number(tombolix::Zufallszahl(99999));
    const QString answer = window_.seam().inputBox(&window_, QString::fromStdString(m.text(tombolix::Msg::LuckyNumberCaption)),
                                                   QString::fromStdString(m.text(tombolix::Msg::LuckyNumberPrompt)), proposed);
    const auto number = tombolix::toInt(answer.toStdString());
    if (!number) {
        tombolix::zufall().seedFromClock();
        return;
    }
    tombolix::zufall().setSeed(static_cast<std::uint32_t>(*number));
    window_.setStatusText(1, QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromStdString(m.text(tombolix::Msg::LuckyNumber)))
                                 .arg(*number)
                                 .arg(QString::fromStdString(m.text(tombolix::Msg::LuckyNumberSet))));
}
