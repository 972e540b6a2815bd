/*
 * A modal grid of fifty check boxes, one per number: the tick says whether a number is used, the
 * tool tip holds its weight as text, and a yellow background marks a random pick. The dialog runs
 * in calculation mode, where Rechnen ends it with kRechnen, or in row-edit mode, which shows OK
 * and Zufall instead. Zufall drives a RandomPick, which a 25 ms timer redraws until a press stops
 * it; closing through done stops it too. Save and Load write and read the ticks and weights as a
 * list file.
 */
#include "ui/dialogs/number_choice_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/dates.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/widgets/readable_colour.h"
#include "core/base/random.h"
#include "ui/dialogs/button_room.h"
#include "core/slate/slate_rules.h"

NumberChoiceDialog::NumberChoiceDialog(QWidget* parent, ModalSeam& seam, const tombolix::MessageTable& messages)
    : QDialog(parent), seam_(seam), messages_(messages), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));
    setModal(true);
    // Every 25 ms while a pick runs, redrawPicks shows the pick's next state.
    timer_->setInterval(25);
    connect(timer_, &QTimer::timeout, this, &NumberChoiceDialog::redrawPicks);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int n = 1; n <= 50; ++n) {
        auto* box = new QCheckBox(QString::number(n), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        // Each number starts ticked with weight 1, held as the tool tip text.
        box->setChecked(true);
        box->setToolTip(QStringLiteral("1"));
        // Its own colour behind it (a button fills with the button colour otherwise): the information
        // background, yellow when marked.
        box->setBackgroundRole(QPalette::Window);
        box->setAutoFillBackground(true);
        boxes_[static_cast<std::size_t>(n - 1)] = box;
        // Seven columns: number n goes to row (n-1)/7, column (n-1)%7, so 50 sits alone in row 7,
        // column 0.
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
        setMarked(n, false);
    }
    layout->addLayout(grid);

    auto* panel = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        // No button becomes the default merely by taking the focus.
        b->setAutoDefault(false);
        panel->addWidget(b);
        return b;
    };
    save_ = button("SpeedButton1", QStringLiteral("Speichern"), QStringLiteral("Speichern der Liste"));
    load_ = button("SpeedButton2", QStringLiteral("Laden"), QStringLiteral("Laden der Liste"));
    panel->addStretch(1);
    zufall_ = button("ZufallButton", QStringLiteral("&Zufall"), QString());
    ok_ = button("BitBtn1", QStringLiteral("OK"), QString());
    rechnen_ = button("BitBtn3", QStringLiteral("&Rechnen"), QString());
    abort_ = button("BitBtn2", QStringLiteral("Abbrechen"), QString());
    layout->addLayout(panel);

    connect(save_, &QPushButton::clicked, this, &NumberChoiceDialog::saveList);
    connect(load_, &QPushButton::clicked, this, &NumberChoiceDialog::loadList);
    connect(zufall_, &QPushButton::clicked, this, &NumberChoiceDialog::pickAtRandom);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // exec() then returns kRechnen, which is neither Accepted nor Rejected.
    connect(rechnen_, &QPushButton::clicked, this, [this] { done(kRechnen); });
    connect(abort_, &QPushButton::clicked, this, &QDialog::reject);
    // Zufall is left out here: its room depends on the mode's captions and is given in fitToMode.
    for (QPushButton* b : {save_, load_, ok_, rechnen_, abort_}) giveRoomForText(b);
    setCalculationMode();
}

void NumberChoiceDialog::setRowEditMode() {
    idleCaption_ = QString::fromStdString(messages_.text(tombolix::Msg::RandomPick));
    runningSuffix_ = QString::fromStdString(messages_.text(tombolix::Msg::RandomPickStop));
    zufall_->setText(idleCaption_);
    rechnen_->hide();
    ok_->show();
    zufall_->show();
    // A fresh pick of five numbers replaces the previous pick state, and its count sizes the
    // Zufall caption in fitToMode.
    pick_ = tombolix::RandomPick(5, tombolix::kNumberRange);
    fitToMode();
}

void NumberChoiceDialog::setCalculationMode() {
    rechnen_->show();
    ok_->hide();  // "&Rechnen" takes the place of OK
    zufall_->hide();
    // The marks of an earlier pick are cleared; the ticks stay.
    for (int n = 1; n <= 50; ++n) setMarked(n, false);
    setWindowTitle(QString::fromStdString(messages_.text(tombolix::Msg::NumberChoiceTitle)));
    // The captions are set although Zufall is hidden, so fitToMode measures current texts.
    idleCaption_ = QString::fromStdString(messages_.text(tombolix::Msg::RandomPick));
    runningSuffix_ = QString::fromStdString(messages_.text(tombolix::Msg::RandomPickStop));
    zufall_->setText(idleCaption_);
    fitToMode();
}

// The size is taken from the buttons the mode shows: a size taken in calculation mode squeezed OK and
// "Zufall" in beside the others in row-edit mode, until every caption touched its frame.
void NumberChoiceDialog::fitToMode() {
    // The widest caption of a running pick has the highest index.
    giveRoomForText(zufall_, {idleCaption_, QStringLiteral("%1 %2").arg(pick_.pickCount()).arg(runningSuffix_)});
    // Invalidating the dialog's layout alone keeps the button row's old hint; activating it renews
    // every layout inside, so the hint counts the buttons this mode shows.
    layout()->invalidate();
    layout()->activate();
    // Fixed to the renewed hint, the dialog cannot be resized and does not squeeze the buttons.
    setFixedSize(sizeHint());
}

// Numbers run from 1 to 50, as box(number) takes them.
bool NumberChoiceDialog::isTicked(int number) const { return box(number)->isChecked(); }
void NumberChoiceDialog::setTicked(int number, bool checked) { box(number)->setChecked(checked); }

void NumberChoiceDialog::setMarked(int number, bool marked) {
    QCheckBox* b = box(number);
    QPalette p = b->palette();
    // Unmarked, the box takes the tool-tip background of the dialog's palette.
    const QColor background = marked ? QColor(Qt::yellow) : palette().color(QPalette::ToolTipBase);
    p.setColor(QPalette::Window, background);
    // The tool tip's text colour goes with its background; on the yellow mark it turns dark in any palette.
    p.setColor(QPalette::WindowText, readableOn(palette().color(QPalette::ToolTipText), background));
    b->setPalette(p);
}

bool NumberChoiceDialog::isMarked(int number) const {
    // A mark is read back from the colour itself, so only an exact yellow counts.
    return box(number)->palette().color(QPalette::Window) == QColor(Qt::yellow);
}

void NumberChoiceDialog::clearAll() {
    for (int n = 1; n <= 50; ++n) {
        setTicked(n, false);
        setMarked(n, false);
    }
}

// saveList turns an empty weight of a ticked number into "1".
QString NumberChoiceDialog::weight(int number) const { return box(number)->toolTip(); }
void NumberChoiceDialog::setWeight(int number, const QString& weight) { box(number)->setToolTip(weight); }

// A pick is running exactly while the timer is active.
bool NumberChoiceDialog::isPicking() const { return timer_->isActive(); }

// Started clears every tick and mark before the first redraw; Fixed changes nothing here; Stopped
// halts the timer and restores the caption.
void NumberChoiceDialog::pickAtRandom() {
    switch (pick_.press()) {
        case tombolix::RandomPick::Press::Started:
            clearAll();
            timer_->start();
            break;
        case tombolix::RandomPick::Press::Fixed: break;
        case tombolix::RandomPick::Press::Stopped: stopPicking(); break;
    }
}

void NumberChoiceDialog::redrawPicks() {
    // The caption counts the pick's index, e.g. "3" followed by the stop suffix.
    zufall_->setText(QStringLiteral("%1 %2").arg(pick_.index()).arg(runningSuffix_));
    // Only numbers within the pick's range are reset; clearAll has already cleared the rest when
    // the pick started.
    for (int n = 1; n <= pick_.numberRange(); ++n) {
        setTicked(n, false);
        setMarked(n, false);
    }
    // tick advances the pick with the shared generator and returns the numbers to show, each of
    // them ticked and marked.
    for (int n : pick_.tick(tombolix::zufall())) {
        setTicked(n, true);
        setMarked(n, true);
    }
}

void NumberChoiceDialog::stopPicking() {
    pick_.stop();
    timer_->stop();
    zufall_->setText(idleCaption_);
}

void NumberChoiceDialog::done(int result) {
    // Stopping first keeps the timer from redrawing a closed dialog, whichever way it closes.
    stopPicking();
    QDialog::done(result);
}

QString NumberChoiceDialog::proposedListFile() const {
    // The name is today's date in file form plus ".vlw", inside startFolder_ when one is set.
    const QString name = QString::fromStdString(tombolix::formatFileDate(tombolix::today())) + QStringLiteral(".vlw");
    return startFolder_.isEmpty() ? name : QDir(startFolder_).filePath(name);
}

void NumberChoiceDialog::saveList() {
    QString file = seam_.saveFileName(this, messageText(tombolix::Msg::NumberListSaveCaption), proposedListFile(),
                                      messageText(tombolix::Msg::NumberListFilter));
    if (file.isEmpty()) return;
    // A name without a suffix gets ".vlw"; a name with another suffix keeps it.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".vlw");
    std::array<tombolix::NumberChoice, 50> numbers;
    for (int n = 1; n <= tombolix::kNumberRange; ++n) {
        // A ticked number without a weight is saved as weight 1, and its box shows 1 from then on.
        if (isTicked(n) && weight(n).isEmpty()) setWeight(n, QStringLiteral("1"));
        numbers[static_cast<std::size_t>(n - 1)] = {isTicked(n), weight(n).toStdString()};
    }
    try {
        // A failed write comes as an exception and is shown as an error, and the dialog stays
        // open.
        tombolix::saveNumberList(file.toStdString(), numbers);
    } catch (const std::exception& e) {
        seam_.message(this, windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
    }
}

void NumberChoiceDialog::loadList() {
    const QString file = seam_.openFileName(this, messageText(tombolix::Msg::NumberListLoadCaption), proposedListFile(),
                                            messageText(tombolix::Msg::NumberListFilter));
    if (file.isEmpty()) return;
    try {
        // The whole list is read before any box changes, so a file that fails to load leaves every
        // tick and weight as it was.
        const auto numbers = tombolix::loadNumberList(file.toStdString());
        for (int n = 1; n <= tombolix::kNumberRange; ++n) {
            const auto& choice = numbers[static_cast<std::size_t>(n - 1)];
            setTicked(n, choice.checked);
            // Loading sets ticks and weights only; yellow marks stay as they are.
            setWeight(n, QString::fromStdString(choice.weight));
        }
    } catch (const std::exception& e) {
        seam_.message(this, windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
    }
}
