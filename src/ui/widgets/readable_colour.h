#pragma once
// Text colours the window chooses itself (a result or a locked row in red, a link, a mark) kept readable on
// what is behind the text, in a light palette and a dark one: a contrast of at least 4.5:1 (WCAG AA).
#include <QColor>

class QWidget;

// The colour the user sees behind `widget`'s text: its own or an ancestor's filled background, the page of
// a tab widget as the style paints it, or the window's.
QColor backgroundBehind(const QWidget* widget);

// `wanted` itself where it is readable on `background`, else made only as much darker or lighter as needed.
// It aims a little above 4.5:1, so a style's background a shade off the one measured keeps it readable.
QColor readableOn(const QColor& wanted, const QColor& background);
// The same on what is behind `widget`.
inline QColor readableFor(const QWidget* widget, const QColor& wanted) {
    return readableOn(wanted, backgroundBehind(widget));
}
