#pragma once
// Measures in a picture of a window whether its texts stand out from what is behind them by 4.5:1 at least
// (WCAG AA): the colour each widget draws its text in, against the colour most of its area has in the
// picture. Also the palette of a dark desktop, to take the pictures in.
#include <QImage>
#include <QPalette>
#include <QStringList>

class QWidget;

// The texts of the visible, enabled widgets of `root` (labels, buttons, check boxes, edit fields, group
// titles) that fall short, each with its colours and ratio. `picture` is root's window as grabbed.
QStringList poorlyReadableTexts(QWidget& root, const QImage& picture);
// The texts of the charts in `root` (axis labels and titles, legend, notice) against the chart's own
// background, shown or not: the colours the chart draws them in.
QStringList poorlyReadableChartTexts(QWidget& root);

// Dark windows and fields with light text, as a dark desktop theme gives them.
QPalette darkPalette();
