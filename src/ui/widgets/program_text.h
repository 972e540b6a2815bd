#pragma once
// A control whose text the program sets itself (a draw, a count, a sum, a web address): the language files
// leave its texts alone, so choosing a language never blanks what it shows.
#include <QObject>

#include "core/settings/language_cursor.h"

inline void markProgramText(QObject* control) { control->setProperty("tag", tombolix::LanguageCursor::kKeepTextsTag); }
