#include "ui/widgets/number_field.h"

#include <QEvent>

NumberField::NumberField(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    fitWidth();
}

// The pages scale their font with the window's height; the field follows.
void NumberField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitWidth();
}

void NumberField::fitWidth() { setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12); }
