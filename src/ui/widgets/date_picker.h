#pragma once
// A date picker ("dd.mm.yyyy") that speaks day numbers.
#include <QDateEdit>

#include "app/dates.h"

QDate dateOfDay(tombolix::DayNumber day);
tombolix::DayNumber dayOfDate(const QDate& date);

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    DatePicker(const QString& name, tombolix::DayNumber minimum, QWidget* parent = nullptr);

    tombolix::DayNumber day() const { return dayOfDate(date()); }
    // False when the date lies before the minimum (the picker then keeps its date).
    bool setDay(tombolix::DayNumber day);
};
