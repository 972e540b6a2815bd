/*
 * An item delegate that draws the item's text itself with a set tab stop distance, so
 * tab-separated fields line up. paint() first lets the style draw the item with its text removed:
 * background, selection and the rest. It then draws the saved text on one line, left-aligned and
 * vertically centred, in the style's text rectangle, using the selected or normal text colour.
 */
#include "ui/widgets/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The text is emptied so the style does not draw it a second time without the tab stops.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);  // background and selection

    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    // Five average character widths; with an average width of 7 pixels, a stop falls every 35
    // pixels.
    layout.setTabStopDistance(tabStop(item.fontMetrics));
    layout.setWrapMode(QTextOption::NoWrap);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(area), text, layout);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least one line of the font plus 2 pixels, whatever the base hint gives.
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 2));
    return size;
}
