#include "ui/widgets/status_panel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "ui/widgets/program_text.h"

StatusPanel::StatusPanel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    markProgramText(this);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

QString StatusPanel::oneLine() const {
    QString line = text();
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// Inside the frame, with the indent a framed label keeps from its edge.
QRect StatusPanel::textArea() const {
    int gap = indent();
    if (gap < 0) gap = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    return contentsRect().adjusted(margin() + gap, margin(), -(margin() + gap), -margin());
}

QString StatusPanel::shownText() const {
    return fontMetrics().elidedText(oneLine(), Qt::ElideRight, textArea().width());
}

// As high as a line, as wide as its least: a long text is cut short, it never takes room from the rest.
QSize StatusPanel::sizeHint() const {
    const QMargins around = contentsMargins();
    return {minimumWidth(), fontMetrics().height() + 2 * (frameWidth() + margin()) + around.top() + around.bottom()};
}
QSize StatusPanel::minimumSizeHint() const { return sizeHint(); }

bool StatusPanel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && cutShort()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
