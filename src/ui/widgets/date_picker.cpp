#include "ui/widgets/date_picker.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/base/message_text.h"

namespace {

const QDate kDayZero(1899, 12, 30);
const QString kFormat = QStringLiteral("dd.MM.yyyy");

// "d.m.yyyy" with one or two digits for the day and the month; anything else is no date (yet).
QDate parseTyped(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

}  // namespace

QDate dateOfDay(tombolix::DayNumber day) { return kDayZero.addDays(static_cast<qint64>(std::floor(day))); }

tombolix::DayNumber dayOfDate(const QDate& date) { return static_cast<tombolix::DayNumber>(kDayZero.daysTo(date)); }

DatePicker::DatePicker(const QString& name, tombolix::DayNumber minimum, QWidget* parent)
    : QDateEdit(parent), minimum_(dateOfDay(minimum)) {
    setObjectName(name);
    setDisplayFormat(kFormat);
    setCalendarPopup(true);
    // The widget's own minimum stays far below the first day: it would bend every intermediate value of a
    // typed date. The first day is kept here instead, and by the calendar.
    setMinimumDate(QDate(100, 1, 1));
    calendarWidget()->setMinimumDate(minimum_);
    setDate(minimum_);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { typed_ = text; });
    connect(this, &QAbstractSpinBox::editingFinished, this, &DatePicker::editingDone);
}

bool DatePicker::setDay(tombolix::DayNumber day) {
    if (!std::isfinite(day)) return false;
    const QDate wanted = dateOfDay(day);
    if (!wanted.isValid() || wanted < minimum_ || wanted > maximumDate()) return false;
    setDate(wanted);
    return true;
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    // Digits, dots and deleting edit the text as in a text field; the arrows, Enter and the rest keep the
    // date editor's meaning (a step of the section under the cursor, taking the date).
    const QString text = event->text();
    const bool editing = (text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('.'))) ||
                         event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (editing && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QCoreApplication::sendEvent(lineEdit(), event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

QValidator::State DatePicker::validate(QString& input, int& position) const {
    (void)position;
    static const QRegularExpression partial(QStringLiteral("^[0-9.]{0,10}$"));
    if (!partial.match(input).hasMatch()) return QValidator::Invalid;
    const QDate date = parseTyped(input);
    if (!date.isValid() || date < minimum_ || date > maximumDate()) return QValidator::Intermediate;
    return QValidator::Acceptable;
}

QDateTime DatePicker::dateTimeFromText(const QString& text) const {
    const QDate date = parseTyped(text);
    return QDateTime(date.isValid() ? date : this->date(), QTime(0, 0));
}

void DatePicker::stepBy(int steps) {
    const QDate before = date();
    QDate target;
    {
        const QSignalBlocker quiet(this);
        QDateEdit::stepBy(steps);
        target = std::max(date(), minimum_);  // a step never leaves the first day behind
        setDate(before);
    }
    setDate(target);
}

void DatePicker::editingDone() {
    const QDate typed = parseTyped(typed_);
    typed_.clear();
    if (!typed.isValid() || typed >= minimum_) return;
    refusal_ = messageText(tombolix::Msg::DateBeforeFirst, typed.toString(kFormat), minimum_.toString(kFormat),
                           date().toString(kFormat));
    QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal_, this);
    emit refused(refusal_);
}
