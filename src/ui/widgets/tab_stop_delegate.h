#pragma once
// Draws list lines with a tab stop every 20 dialog units (five average character widths), so the
// numbers of tab-separated tips stand in columns.
#include <QStyledItemDelegate>

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static qreal tabStop(const QFontMetrics& metrics) { return 5.0 * metrics.averageCharWidth(); }
};
