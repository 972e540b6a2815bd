/*
 * Shows the hint of the widget under the pointer in a status label and removes it again. watch()
 * filters each hinted widget below a root and connects each tab widget's page change to clear().
 * The filter writes the hint on enter or mouse move and clears it on leave. shown_ keeps the hint
 * last written, so clear() blanks the label only while it still shows that text.
 */
#include "ui/widgets/hint_panel.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

HintPanel::HintPanel(QLabel* panel, QObject* parent) : QObject(parent), panel_(panel) {}

void HintPanel::watch(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) w->installEventFilter(this);  // installing twice keeps one filter
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>())
        connect(tabs, &QTabWidget::currentChanged, this, &HintPanel::clear, Qt::UniqueConnection);
}

bool HintPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            shown_ = w->toolTip();
            panel_->setText(shown_);
        }
    } else if (event->type() == QEvent::Leave) {
        clear();
    }
    return QObject::eventFilter(watched, event);
}

void HintPanel::clear() {
    // If another text replaced the hint in the meantime, it stays; only the local record of the
    // hint is dropped.
    if (!shown_.isEmpty() && panel_->text() == shown_) panel_->setText(QString());
    shown_.clear();
}
