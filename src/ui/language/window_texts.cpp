#include "ui/language/window_texts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "ui/widgets/radio_group.h"

namespace {

using tombolix::ComponentKind;

// A page of a tab widget: its caption is the tab's text.
QTabWidget* tabsOf(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || !qobject_cast<QStackedWidget*>(widget->parentWidget())) return nullptr;
    return qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget());
}

// Option buttons of a group get their texts from the option file; buttons of a standard button box
// from Qt's own translations; a spin box's edit field and a tab bar's scroll buttons are those controls'.
bool ownedByAnotherControl(const QObject* object) {
    const QObject* parent = object->parent();
    return qobject_cast<const RadioGroup*>(parent) || qobject_cast<const QDialogButtonBox*>(parent) ||
           qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QTabBar*>(parent);
}

// What the language files translate, and as which kind; nothing for the rest.
std::optional<ComponentKind> kindOf(const QObject* object) {
    if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_"))) return std::nullopt;
    if (ownedByAnotherControl(object)) return std::nullopt;
    if (const auto* action = qobject_cast<const QAction*>(object))
        return action->isSeparator() ? std::nullopt : std::optional(ComponentKind::MenuItem);
    if (qobject_cast<const QMenu*>(object)) return ComponentKind::MenuItem;
    if (qobject_cast<const QLineEdit*>(object)) return ComponentKind::EditField;
    if (qobject_cast<const QLabel*>(object) || qobject_cast<const QAbstractButton*>(object) ||
        qobject_cast<const QGroupBox*>(object) || tabsOf(object))
        return ComponentKind::Other;
    return std::nullopt;
}

// A stack raises the page it shows to the end of its children, so a page the user has looked at would
// move in Qt's order: its pages are visited in their own order instead, then anything else it holds.
QObjectList childrenInOrder(QObject& parent) {
    auto* stack = qobject_cast<QStackedWidget*>(&parent);
    if (!stack) return parent.children();
    QObjectList ordered;
    for (int i = 0; i < stack->count(); ++i) ordered << stack->widget(i);
    for (QObject* child : parent.children())
        if (!ordered.contains(child)) ordered << child;
    return ordered;
}

void collect(QObject& parent, const QString& window, std::vector<TextComponent>& out) {
    for (QObject* child : childrenInOrder(parent)) {
        if (qobject_cast<QDialog*>(child)) continue;  // a window of its own
        if (std::optional<ComponentKind> kind = kindOf(child))
            out.push_back({child, window, child->objectName(), *kind, child->property("tag").toInt()});
        collect(*child, window, out);
    }
}

}  // namespace

std::vector<TextComponent> textComponents(QWidget& window) {
    std::vector<TextComponent> components;
    components.push_back({&window, window.objectName(), window.objectName(), ComponentKind::Other, 0});
    collect(window, window.objectName(), components);
    return components;
}

QStringList unnamedTexts(QWidget& window) {
    QStringList found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() || ownedByAnotherControl(widget) || widget->window() != &window) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget)) text = group->title();
        if (!text.trimmed().isEmpty())
            found << QStringLiteral("%1: %2 \"%3\"").arg(window.objectName(), QLatin1String(widget->metaObject()->className()), text);
    }
    return found;
}

QString captionOf(const TextComponent& component) {
    QObject* object = component.object;
    if (!object) return {};
    if (auto* action = qobject_cast<QAction*>(object)) return action->text();
    if (auto* menu = qobject_cast<QMenu*>(object)) return menu->title();
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
    if (QTabWidget* tabs = tabsOf(object)) return tabs->tabText(tabs->indexOf(static_cast<QWidget*>(object)));
    if (auto* widget = qobject_cast<QWidget*>(object)) return widget->windowTitle();
    return {};
}

// A menu item's hint is its status-bar text; a control's is its tool tip.
QString hintOf(const TextComponent& component) {
    QObject* object = component.object;
    if (auto* action = qobject_cast<QAction*>(object)) return action->statusTip();
    if (auto* menu = qobject_cast<QMenu*>(object)) return menu->menuAction()->statusTip();
    if (auto* widget = qobject_cast<QWidget*>(object)) return widget->toolTip();
    return {};
}

void applyTexts(const TextComponent& component, const tombolix::ComponentTexts& texts) {
    QObject* object = component.object;
    if (!object) return;
    const QString hint = QString::fromStdString(texts.hint);
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (texts.caption) action->setText(QString::fromStdString(*texts.caption));
        action->setStatusTip(hint);
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        if (texts.caption) menu->setTitle(QString::fromStdString(*texts.caption));
        menu->menuAction()->setStatusTip(hint);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return;
    widget->setToolTip(hint);
    // Qt fonts carry no character set: text is Unicode and the font's fallback finds the script's glyphs.
    if (!texts.caption) return;
    const QString caption = QString::fromStdString(*texts.caption);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(caption);
    else if (QTabWidget* tabs = tabsOf(widget))
        tabs->setTabText(tabs->indexOf(widget), caption);
    else if (widget->isWindow())
        widget->setWindowTitle(caption);
}
