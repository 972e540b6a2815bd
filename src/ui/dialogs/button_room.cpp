/*
 * Computes a button's minimum width from the captions it will show, measured in the button's own
 * font.
 */
#include "ui/dialogs/button_room.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <algorithm>

namespace {
// "&Zufall" shows as "Zufall", "A && B" as "A & B".
QString shownText(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" is dropped and the character after it kept, so "&&" leaves one "&"; an "&" at the
        // very end stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}
}  // namespace

void giveRoomForText(QAbstractButton* button, const QStringList& captions) {
    const QFontMetrics metrics = button->fontMetrics();
    int text = 0;
    for (const QString& caption : captions) text = std::max(text, metrics.horizontalAdvance(shownText(caption)));
    const int padding = 4 * metrics.averageCharWidth();
    button->setMinimumWidth(std::max(button->sizeHint().width(), text + padding));
}

void giveRoomForText(QAbstractButton* button) { giveRoomForText(button, {button->text()}); }
