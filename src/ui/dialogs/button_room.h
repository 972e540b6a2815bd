#pragma once
// Room for a button's text: some styles size a button to its text alone, and a dialog of fixed size
// squeezes a button down to that, so the caption touches the frame.
#include <QStringList>

class QAbstractButton;

// Widens the button's minimum to the widest of its captions (mnemonic "&" left out) plus a margin of
// two average characters on each side; a button whose style already asks for more keeps that.
// A button whose caption changes (a running count) passes every caption it will show.
void giveRoomForText(QAbstractButton* button, const QStringList& captions);
void giveRoomForText(QAbstractButton* button);  // its present caption
