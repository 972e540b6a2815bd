/*
 * A label whose width is fixed to its widest sample text in the current font, plus margins, frame,
 * indent on both sides and 4 pixels. The width is recomputed on every font or style change, so new
 * text never moves its neighbours.
 */
#include "ui/widgets/steady_label.h"
#include "ui/widgets/program_text.h"

#include <QEvent>

SteadyLabel::SteadyLabel(const QString& name, const QStringList& widestTexts, QWidget* parent)
    : QLabel(parent), samples_(widestTexts) {
    setObjectName(name);
    markProgramText(this);
    fitWidth();
}

void SteadyLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitWidth();
}

void SteadyLabel::fitWidth() {
    int widest = 0;
    for (const QString& sample : samples_) widest = std::max(widest, fontMetrics().horizontalAdvance(sample));
    setFixedWidth(widest + 2 * (margin() + frameWidth()) + 2 * indent() + 4);
}
