#pragma once
// A date picker ("dd.mm.yyyy") that speaks day numbers.
//
// A typed date is taken as typed: the field edits like a text field (digits and dots; "1.1.2024" counts
// too), and a whole date is taken once it is complete. A date before the picker's first day is never
// taken: the picker keeps its date and says so (refusal()), instead of turning the typed date into another
// one, as section-wise editing against a minimum does with every intermediate value.
#include <QDateEdit>

#include "core/base/dates.h"

QDate dateOfDay(tombolix::DayNumber day);
tombolix::DayNumber dayOfDate(const QDate& date);

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    DatePicker(const QString& name, tombolix::DayNumber minimum, QWidget* parent = nullptr);

    tombolix::DayNumber day() const { return dayOfDate(date()); }
    // False when the date lies before the minimum (the picker then keeps its date).
    bool setDay(tombolix::DayNumber day);
    QDate firstDate() const { return minimum_; }
    // The last typed date that was refused, as shown to the user; empty when none.
    const QString& refusal() const { return refusal_; }

signals:
    void refused(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QValidator::State validate(QString& input, int& position) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void stepBy(int steps) override;

private:
    void editingDone();

    QDate minimum_;
    QString typed_;    // the text as the user last edited it
    QString refusal_;
};
