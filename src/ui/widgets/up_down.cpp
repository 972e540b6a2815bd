/*
 * A spin box that carries two object names, its own and its line edit's, along with range, start
 * value and accelerated stepping. The second constructor takes all of these from an option
 * catalogue row.
 */
#include "ui/widgets/up_down.h"

#include <QLineEdit>

UpDown::UpDown(const QString& name, const QString& editName, int minimum, int maximum, int position, QWidget* parent)
    : QSpinBox(parent) {
    setObjectName(name);
    lineEdit()->setObjectName(editName);
    setRange(minimum, maximum);
    // Set after the range, so the start position is clamped to the new limits.
    setValue(position);
    setAccelerated(true);
}

UpDown::UpDown(const tombolix::OptionRow& row, QWidget* parent)
    : UpDown(QString::fromStdString(row.name), QString::fromStdString(row.editName), row.minimum, row.maximum,
             row.firstValue, parent) {}
