#include "ui/widgets/readable_colour.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

#include "core/base/text_contrast.h"

namespace {

// The page area of a tab widget is the style's to paint (a shade lighter than the window in some): drawn
// into a small picture and read in its middle, over the window colour that shows where the style paints
// nothing.
QColor pageColour(const QTabWidget* tabs) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = QRect(0, 0, 32, 32);
    QImage picture(option.rect.size(), QImage::Format_RGB32);
    picture.fill(tabs->palette().color(QPalette::Window));
    QPainter painter(&picture);
    tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
    painter.end();
    return picture.pixelColor(16, 16);
}

tombolix::Rgb asRgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

}  // namespace

QColor backgroundBehind(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) return pageColour(tabs);
    }
    return {};
}

QColor readableOn(const QColor& wanted, const QColor& background) {
    const tombolix::Rgb found = tombolix::readableOn(asRgb(wanted), asRgb(background), tombolix::kReadableContrast + 0.5);
    return {found.r, found.g, found.b};
}
