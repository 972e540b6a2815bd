#pragma once
// The translatable components of one window, in the order the language files list them: the window itself
// first, then its components depth-first in the order Qt keeps each one's children (the order of creation;
// a child given a new parent moves to the end of that parent's children), a stack's pages in their own
// order whichever was shown last. Dialogs it owns are left out: each is a window of its own.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/settings/language_cursor.h"

class QWidget;

struct TextComponent {
    QPointer<QObject> object;
    QString window;  // name of the owning window
    QString name;
    tombolix::ComponentKind kind = tombolix::ComponentKind::Other;
    int tag = 0;
};

std::vector<TextComponent> textComponents(QWidget& window);

// Controls that show a text but have no name, so no language file can reach them: each a short description.
QStringList unnamedTexts(QWidget& window);

QString captionOf(const TextComponent& component);
QString hintOf(const TextComponent& component);

// Sets what the texts carry; a component gone meanwhile is passed over.
void applyTexts(const TextComponent& component, const tombolix::ComponentTexts& texts);
