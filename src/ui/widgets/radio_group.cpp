/*
 * Exclusive radio buttons in a group box, whose selected index is the button group's checked id.
 * Buttons get ids 0 to n-1 in list order, so the index and the id are the same number in
 * itemIndex(), setItemIndex() and items(). checkedId() gives -1 when nothing is checked.
 * itemIndexChanged is emitted only for the button that turns on.
 */
#include "ui/widgets/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
    setObjectName(name);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit itemIndexChanged(itemIndex());
    });
    setItems(items);
    // Selects the first option; with an empty list the index clamps to -1 and nothing is selected.
    setItemIndex(0);
}

int RadioGroup::itemIndex() const { return buttons_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
    const int count = static_cast<int>(buttons_->buttons().size());
    // With 3 items, 7 becomes 2 and -5 becomes -1. With no items the range is -1 to -1, so any
    // index gives -1.
    index = std::clamp(index, -1, count - 1);
    if (index < 0) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // switched off while all buttons are cleared.
        buttons_->setExclusive(false);
        for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
        buttons_->setExclusive(true);
        return;
    }
    buttons_->button(index)->setChecked(true);
}

QStringList RadioGroup::items() const {
    QStringList texts;
    for (int i = 0; i < buttons_->buttons().size(); ++i) texts << buttons_->button(i)->text();
    return texts;
}

void RadioGroup::setItems(const QStringList& items) {
    // Read before the old buttons are deleted, because afterwards the group has no checked id.
    const int selected = itemIndex();
    for (QAbstractButton* b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout_->addWidget(button);
    }
    // For an empty new list, min(selected, -1) is -1, which clears the selection.
    if (selected >= 0) setItemIndex(std::min(selected, static_cast<int>(items.size()) - 1));
}
