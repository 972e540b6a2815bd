/*
 * Checks whether texts stand out enough from what is behind them, in two ways. For widgets, each
 * one's foreground palette colour is compared with the colour most pixels have in the grabbed
 * picture over its visible area. For charts, each text colour is compared with the chart's
 * background brush colour, or with every stop of its gradient, with no picture needed. Each
 * shortfall becomes one line from `shortfall`. `darkPalette` builds a dark palette to grab
 * pictures in.
 */
#include "text_contrast_check.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "core/base/text_contrast.h"

namespace {

// Only red, green and blue are passed, so alpha plays no part in the ratio.
double ratio(const QColor& a, const QColor& b) {
    return tombolix::contrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// The text a widget draws, empty for one that draws none.
QString drawnText(const QWidget& w) {
    // A label that shows a pixmap draws no text, so it counts as empty.
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->pixmap().isNull() ? label->text() : QString();
    // An icon-only tool button with an icon draws no text; any other tool button falls through to
    // the QAbstractButton case below.
    if (const auto* tool = qobject_cast<const QToolButton*>(&w))
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) return group->title();
    return {};
}

// The colour most pixels of `area` have: what is behind the text.
QColor mostCommon(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    // Starting below zero lets the first colour win; on a tie the earlier one in the hash's
    // unspecified order stays.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

QString shortfall(const QString& what, const QColor& text, const QColor& behind) {
    // Yields, for example, `OkButton "OK": #777777 on #ffffff = 4.48:1`, with the ratio to two
    // decimals.
    return QStringLiteral("%1: %2 on %3 = %4:1").arg(what, text.name(), behind.name()).arg(ratio(text, behind), 0, 'f', 2);
}

}  // namespace

QStringList poorlyReadableTexts(QWidget& root, const QImage& picture) {
    QStringList poor;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // Prepending the root checks the root widget itself as well as its children.
    widgets.prepend(&root);
    // Widget geometry is in logical pixels, the picture in device pixels: at a ratio of 2, a 10×10
    // area becomes 20×20.
    const double scale = picture.devicePixelRatio();
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        const QString text = drawnText(*w);
        if (text.trimmed().isEmpty()) continue;
        const QRect shown = w->visibleRegion().boundingRect();
        if (shown.isEmpty()) continue;
        // The picture is of the whole window, so the area is moved into window coordinates.
        const QRect inWindow(w->mapTo(w->window(), shown.topLeft()), shown.size());
        // Inside the widget's frame or focus line, which have colours of their own.
        const int inset = std::min(4, std::min(inWindow.width(), inWindow.height()) / 4);
        const QRect area = QRect((inWindow.topLeft() * scale), inWindow.size() * scale)
                               .adjusted(inset, inset, -inset, -inset)
                               .intersected(picture.rect());
        if (area.isEmpty()) continue;
        // This is the colour the palette gives the text, not a colour read from the picture.
        const QColor colour = w->palette().color(w->foregroundRole());
        const QColor behind = mostCommon(picture, area);
        if (ratio(colour, behind) < tombolix::kReadableContrast)
            poor << shortfall(QStringLiteral("%1 \"%2\"").arg(w->objectName(), text), colour, behind);
    }
    return poor;
}

QStringList poorlyReadableChartTexts(QWidget& root) {
    QStringList poor;
    QList<QChartView*> views = root.findChildren<QChartView*>();
    // The root is checked too when it is itself a chart view.
    if (auto* view = qobject_cast<QChartView*>(&root)) views.prepend(view);
    for (QChartView* view : std::as_const(views)) {
        const QChart* chart = view->chart();
        // A theme's background may be a gradient: the text is checked against each of its colours.
        QList<QColor> behind{chart->backgroundBrush().color()};
        if (const QGradient* gradient = chart->backgroundBrush().gradient()) {
            behind.clear();
            for (const QGradientStop& stop : gradient->stops()) behind << stop.second;
        }
        const auto check = [&](const QString& what, const QColor& colour) {
            for (const QColor& background : std::as_const(behind))
                if (ratio(colour, background) < tombolix::kReadableContrast)
                    poor << shortfall(view->objectName() + QLatin1Char(' ') + what, colour, background);
        };
        for (const QAbstractAxis* axis : chart->axes()) {
            check(QStringLiteral("axis labels"), axis->labelsBrush().color());
            check(QStringLiteral("axis title"), axis->titleBrush().color());
        }
        check(QStringLiteral("legend"), chart->legend()->labelColor());
        // Loose simple text items in the scene, such as a notice, are checked too, each named by
        // its text.
        for (const QGraphicsItem* item : view->scene()->items())
            if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                check(QStringLiteral("text \"%1\"").arg(simple->text()), simple->brush().color());
    }
    return poor;
}

QPalette darkPalette() {
    // Starting from the application palette leaves every role not set here as it was.
    QPalette dark = QGuiApplication::palette();
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    return dark;
}
