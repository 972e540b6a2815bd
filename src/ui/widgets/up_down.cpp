#include "ui/widgets/up_down.h"

#include <QLineEdit>

UpDown::UpDown(const tombolix::SpinControl& control, QWidget* parent) : QSpinBox(parent) {
    setObjectName(QString::fromStdString(tombolix::upDownName(control.number)));
    lineEdit()->setObjectName(QString::fromLatin1(control.editName));
    setRange(control.minimum, control.maximum);
    setValue(control.position);
    setAccelerated(true);
}
