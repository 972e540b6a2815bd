/*
 * A label that emits clicked on a left-button release inside its own rectangle; a press dragged
 * off the label and released there emits nothing.
 */
#include "ui/widgets/click_label.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
