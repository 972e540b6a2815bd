#include "widgets/date_picker.h"

#include <cmath>

namespace {
const QDate kDayZero(1899, 12, 30);
}

QDate dateOfDay(tombolix::DayNumber day) { return kDayZero.addDays(static_cast<qint64>(std::floor(day))); }

tombolix::DayNumber dayOfDate(const QDate& date) { return static_cast<tombolix::DayNumber>(kDayZero.daysTo(date)); }

DatePicker::DatePicker(const QString& name, tombolix::DayNumber minimum, QWidget* parent) : QDateEdit(parent) {
    setObjectName(name);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(dateOfDay(minimum));
    setDate(dateOfDay(minimum));
}

bool DatePicker::setDay(tombolix::DayNumber day) {
    if (!std::isfinite(day)) return false;
    const QDate wanted = dateOfDay(day);
    if (!wanted.isValid() || wanted < minimumDate() || wanted > maximumDate()) return false;
    setDate(wanted);
    return true;
}
