/*
 * Creates a tool button or push button on a page and gives it an object name, caption and tooltip.
 * An omitted hint leaves the tooltip empty.
 */
#include "ui/pages/page_buttons.h"

#include <QPushButton>
#include <QToolButton>

QToolButton* makeToolButton(QWidget* page, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(page);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

QPushButton* makePushButton(QWidget* page, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, page);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}
