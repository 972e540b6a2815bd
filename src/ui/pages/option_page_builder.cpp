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
#include "ui/widgets/gap_fields.h"
#include "ui/widgets/up_down.h"

OptionPageBuilder::OptionPageBuilder(QWidget* page, OptionWidgets& widgets, QString textPrefix)
    : page_(page), textPrefix_(std::move(textPrefix)), widgets_(widgets), lines_(new QVBoxLayout(page)) {}

QLabel* OptionPageBuilder::text(const QString& text) {
    auto* label = new QLabel(text, page_);
    label->setObjectName(QStringLiteral("%1Text%2").arg(textPrefix_).arg(++texts_));
    return label;
}

QHBoxLayout* OptionPageBuilder::newLine() {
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

QCheckBox* OptionPageBuilder::check(int number, const QString& caption, const QString& hint, bool sameLine) {
    auto* box = new QCheckBox(caption, page_);
    box->setObjectName(QStringLiteral("CheckBox%1").arg(number));
    box->setChecked(tombolix::checkBoxDefault(number));
    widgets_.checkBoxes[static_cast<std::size_t>(number)] = box;
    if (!hint.isEmpty()) box->setToolTip(hint);
    (sameLine && current_ ? current_ : newLine())->addWidget(box);
    return box;
}

UpDown* OptionPageBuilder::makeSpin(int number, const QString& hint) {
    auto* updown = new UpDown(tombolix::spinControl(number), page_);
    widgets_.upDowns[static_cast<std::size_t>(number)] = updown;
    if (!hint.isEmpty()) {
        updown->setToolTip(hint);
        updown->edit()->setToolTip(hint);
    }
    return updown;
}

QCheckBox* OptionPageBuilder::checkWithFields(int number, const QString& caption, const QString& hint,
                                              const QList<std::pair<int, QString>>& spins) {
    QCheckBox* box = check(number, caption, hint);
    QList<QWidget*> fields;
    for (const auto& [spin, spinHint] : spins) fields << makeSpin(spin, spinHint);
    new GapFields(box, fields);
    return box;
}

UpDown* OptionPageBuilder::spin(int number, const QString& hint) {
    UpDown* updown = makeSpin(number, hint);
    if (!current_) newLine();
    current_->addWidget(updown);
    return updown;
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

void OptionPageBuilder::finish() {
    if (current_) current_->addStretch(1);
    lines_->addStretch(1);
}
