#pragma once
// Qt's own texts (standard buttons such as "Abbrechen", the file dialogs, the command-line help) in the
// interface language, from the translations installed with Qt.
#include <QString>

class QCoreApplication;

// Loads "qtbase_<language>" (for example "de") from Qt's translations folder and installs it, replacing
// the one an earlier call installed; the translator is a child of the application. Returns false when
// there is no such translation: Qt's texts are then English, its source language. Only widgets created
// afterwards, or ones that follow QEvent::LanguageChange, show the new texts.
bool installQtTranslations(QCoreApplication& app, const QString& language);
