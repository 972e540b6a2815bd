#include "ui/dialogs/draw_entry_dialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "ui/base/modal_seam.h"
#include "ui/widgets/readable_colour.h"
#include "core/draws/euro_range.h"
#include "core/settings/window_state.h"
#include "ui/dialogs/button_room.h"
#include "ui/widgets/date_picker.h"
#include "ui/language/language_loader.h"

DrawEntryDialog::DrawEntryDialog(QWidget* parent, ModalSeam& seam, int euroMax)
    : QDialog(parent), seam_(seam), euroMax_(euroMax) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    date_ = new DatePicker(QStringLiteral("DateTimePicker1"), tombolix::kFirstDrawDay, this);
    row->addWidget(date_);
    for (int i = 0; i < 7; ++i) {
        if (i >= 5) {
            auto* label = new QLabel(QStringLiteral("E:"), this);
            label->setObjectName(QStringLiteral("EuroLabel%1").arg(i - 4));
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            QPalette red = label->palette();  // a red readable on the dialog, light or dark
            red.setColor(QPalette::WindowText, readableFor(label, QColor(Qt::red)));
            label->setPalette(red);
            row->addWidget(label);
        }
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        spin->setRange(1, i < 5 ? 50 : euroMax);
        spins_[static_cast<std::size_t>(i)] = spin;
        row->addWidget(spin);
    }
    layout->addLayout(row);
    // A draw of a day with twelve Euro numbers can be entered before the history holds one.
    connect(date_, &QDateEdit::dateChanged, this, [this] {
        const int highest = std::max(euroMax_, tombolix::drawEuroMaxOn(date_->day()));
        for (int i = 5; i < 7; ++i) spin(i)->setMaximum(highest);
    });

    // Abbrechen stands left of OK on every desktop. One box orders its buttons by the desktop's
    // convention (OK first on some), so each button has a box of its own; the boxes still give the
    // standard captions in the language of Qt's loaded translation.
    auto* abortBox = new QDialogButtonBox(QDialogButtonBox::Abort, this);
    auto* okBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    abort_ = abortBox->button(QDialogButtonBox::Abort);
    ok_ = okBox->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);  // Enter in a number field is OK
    connect(abortBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(okBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(abortBox);
    buttons->addWidget(okBox);
    layout->addLayout(buttons);
    giveRoomForText(abort_);
    giveRoomForText(ok_);

    // Every entry types seven numbers, while the date is offered from the picker and often stays: the
    // numbers come first and have the focus when the dialog opens, then the date, then the buttons.
    std::vector<QWidget*> order(spins_.begin(), spins_.end());
    order.insert(order.end(), {date_, abort_, ok_});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    spins_[0]->setFocus();
    LanguageLoader::translateCreated(*this);
    setFixedSize(sizeHint());
}

void DrawEntryDialog::offer(const tombolix::Ziehung& draw) {
    if (!date_->setDay(draw.date)) date_->setDay(tombolix::kFirstDrawDay);
    for (int i = 0; i < 5; ++i) spin(i)->setValue(draw.main(i));
    for (int i = 0; i < 2; ++i) spin(5 + i)->setValue(draw.euro(i));
}

tombolix::EnteredDraw DrawEntryDialog::entry() const {
    tombolix::EnteredDraw e{};
    e.date = date_->day();
    for (int i = 0; i < 5; ++i) e.main[static_cast<std::size_t>(i)] = spin(i)->value();
    for (int i = 0; i < 2; ++i) e.euro[static_cast<std::size_t>(i)] = spin(5 + i)->value();
    return e;
}

void DrawEntryDialog::accept() {
    const std::string problem = tombolix::checkEnteredDraw(entry());
    if (!problem.empty()) {
        seam_.message(this, windowTitle(), QString::fromStdString(problem), MessageKind::Warning);
        return;
    }
    QDialog::accept();
}
