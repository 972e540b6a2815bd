/*
 * Swaps the application's Qt translator for one in the given language. The translator installed
 * earlier is found by its object name among the application's direct children, then removed and
 * deleted before the new one is loaded.
 */
#include "ui/base/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Marks the translator this function installed, so a later call finds and replaces it.
const QString kTranslatorName = QStringLiteral("qtTranslations");
}  // namespace

bool installQtTranslations(QCoreApplication& app, const QString& language) {
    if (auto* previous = app.findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    // An empty language only removes the earlier translator and reports false.
    if (language.isEmpty()) return false;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load deletes the translator, so no stray named child is left behind to be found
        // next time.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
