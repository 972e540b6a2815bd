/*
 * Lays out one options page as a vertical stack of horizontal lines. current_ is the line being
 * filled, and newLine() closes it with a stretch and opens the next. The controls taken from the
 * catalogue read their caption, object name, hint and first value from their OptionRow. Each is
 * filed in the shared OptionWidgets, which finish() checks so that rows not yet placed can be
 * added at the end. Plain texts receive numbered names built from the prefix, so the page must end
 * with finish() to close its last line.
 */
#include "ui/pages/option_page_builder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/pages/calculation_pages.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/gap_fields.h"
#include "ui/widgets/up_down.h"

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

OptionPageBuilder::OptionPageBuilder(QWidget* page, tombolix::OptionPage option, OptionWidgets& widgets,
                                     QString textPrefix)
    : page_(page), option_(option), textPrefix_(std::move(textPrefix)), widgets_(widgets),
      lines_(new QVBoxLayout(page)) {}

// The counter is incremented before use, so with the prefix "Allgemein" the first text is named
// "AllgemeinText1". Headings, help texts and labels all share this counter, so adding a text
// shifts the names of every later text.
QLabel* OptionPageBuilder::text(const QString& text) {
    auto* label = new QLabel(text, page_);
    label->setObjectName(QStringLiteral("%1Text%2").arg(textPrefix_).arg(++texts_));
    return label;
}

QHBoxLayout* OptionPageBuilder::newLine() {
    // The stretch pushes the closed line's widgets to the left. On the first call there is no line
    // yet to close.
    if (current_) current_->addStretch(1);
    current_ = new QHBoxLayout;
    lines_->addLayout(current_);
    return current_;
}

void OptionPageBuilder::heading(const QString& caption) {
    QLabel* label = text(caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    newLine()->addWidget(label);
}

void OptionPageBuilder::help(const QString& caption) {
    QLabel* label = text(caption);
    label->setWordWrap(true);
    newLine()->addWidget(label, 1);
}

QCheckBox* OptionPageBuilder::check(tombolix::OptionId id, bool sameLine) {
    const tombolix::OptionRow& row = tombolix::optionRow(id);
    auto* box = new QCheckBox(qt(row.caption), page_);
    box->setObjectName(qt(row.name));
    // A first value of zero leaves the box unchecked, and any other value checks it.
    box->setChecked(row.firstValue != 0);
    widgets_.add(id, box);
    if (!row.hint.empty()) box->setToolTip(qt(row.hint));
    (sameLine && current_ ? current_ : newLine())->addWidget(box);
    return box;
}

// Creates and files the spin without placing it, so that checkWithFields can leave placement to
// GapFields.
UpDown* OptionPageBuilder::makeSpin(tombolix::OptionId id) {
    const tombolix::OptionRow& row = tombolix::optionRow(id);
    auto* updown = new UpDown(row, page_);
    widgets_.add(id, updown);
    if (!row.hint.empty()) {
        updown->setToolTip(qt(row.hint));
        // The hint goes on the edit field as well, so it shows while the pointer is over the
        // number itself.
        updown->edit()->setToolTip(qt(row.hint));
    }
    return updown;
}

QCheckBox* OptionPageBuilder::checkWithFields(tombolix::OptionId id, std::initializer_list<tombolix::OptionId> spins) {
    QCheckBox* box = check(id);
    QList<QWidget*> fields;
    for (const tombolix::OptionId spin : spins) fields << makeSpin(spin);
    new GapFields(box, fields);
    return box;
}

UpDown* OptionPageBuilder::spin(tombolix::OptionId id) {
    UpDown* updown = makeSpin(id);
    // The spin joins the line of the preceding control and opens a line only when the page has
    // none yet.
    if (!current_) newLine();
    current_->addWidget(updown);
    return updown;
}

RadioGroup* OptionPageBuilder::choice(tombolix::OptionId id) {
    const tombolix::OptionRow& row = tombolix::optionRow(id);
    QStringList items;
    for (const std::string& item : row.items) items << qt(item);
    auto* group = new RadioGroup(qt(row.name), qt(row.caption), items, page_);
    // For a choice, the row's first value is the index of the item selected at start.
    group->setItemIndex(row.firstValue);
    widgets_.add(id, group);
    place(group);
    return group;
}

QLabel* OptionPageBuilder::label(const QString& caption, bool startLine) {
    QLabel* label = text(caption);
    if (startLine || !current_) newLine();
    current_->addWidget(label);
    return label;
}

void OptionPageBuilder::place(QWidget* widget, bool startLine) {
    if (startLine || !current_) newLine();
    current_->addWidget(widget);
}

QToolButton* OptionPageBuilder::chartButton(const char* name, const QString& hint) {
    auto* button = new QToolButton(page_);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("➜"));
    // Without a hint, the button gets a general "show chart" tooltip.
    button->setToolTip(hint.isEmpty() ? QStringLiteral("Diagramm anzeigen") : hint);
    if (!current_) newLine();
    current_->addWidget(button);
    return button;
}

ClickLabel* OptionPageBuilder::link(const char* name, const QString& text, bool startLine) {
    auto* label = new ClickLabel(QLatin1String(name), text, page_);
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    if (startLine || !current_) newLine();
    current_->addWidget(label);
    return label;
}

// Walks the whole catalogue and skips rows of other pages and rows that already have a control.
// Because OptionWidgets is shared by all pages, a row placed elsewhere is also skipped. A spin row
// gets its caption as a label on a new line with the spin beside it.
void OptionPageBuilder::finish() {
    const auto& rows = tombolix::optionCatalogue().rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const tombolix::OptionId id(i);
        if (rows[i].page != option_ || widgets_.has(id)) continue;
        switch (rows[i].kind) {
            case tombolix::OptionKind::Check: check(id); break;
            case tombolix::OptionKind::Spin:
                label(qt(rows[i].caption), true);
                spin(id);
                break;
            case tombolix::OptionKind::Choice: choice(id); break;
        }
    }
    // The last line gets its closing stretch here, because no further newLine() call will add one.
    // The final vertical stretch keeps the lines at the top of the page.
    if (current_) current_->addStretch(1);
    lines_->addStretch(1);
}
