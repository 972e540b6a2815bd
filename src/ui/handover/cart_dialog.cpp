/*
 * Builds the modal dialog that chooses the ticket number and the extra games before carts open.
 * The number is a row of digit spinners; drawTicket fills them from the sibling draws at a check
 * level, and ticketText and ticket read them back. prepare must run before each showing: it stores
 * the sibling draws and the cart count. It also decides whether the level group and search button
 * show, or only the explanation. Each game checkbox click runs the game rule, which may set the
 * Super 6 box and recomputes the cost. Cart accepts the dialog, and Abort ends it with kAbort.
 */
#include "ui/handover/cart_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/base/random.h"
#include "ui/dialogs/button_room.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"
#include "ui/widgets/program_text.h"

namespace {

const QString kCartCaption = QStringLiteral("Übergabe des Tippscheins direkt an Lottohelden");

}  // namespace

CartDialog::CartDialog(QWidget* parent, ModalSeam& seam) : QDialog(parent), seam_(seam) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(kCartCaption);
    setModal(true);

    auto* layout = new QVBoxLayout(this);

    auto* ticketRow = new QHBoxLayout;
    auto* ticketLabel = new QLabel(QStringLiteral("Losnummer:"), this);
    ticketLabel->setObjectName(QStringLiteral("Label1"));
    ticketRow->addWidget(ticketLabel);
    // Names are paired by index with kEdits, so digits_ must not have more entries than this
    // table.
    static constexpr std::array<const char*, 7> kEdits = {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        // Each spinner runs 0 to 9 and starts at 0; the spinner names count from UpDown3, matching
        // Edit3 onward.
        digits_[i] = new UpDown(QStringLiteral("UpDown%1").arg(i + 3), QLatin1String(kEdits[i]), 0, 9, 0, this);
        digits_[i]->setAccelerated(false);
        ticketRow->addWidget(digits_[i]);
    }
    draw_ = new QToolButton(this);
    draw_->setObjectName(QStringLiteral("SpeedButton2"));
    draw_->setText(QStringLiteral("Neu"));
    draw_->setToolTip(QStringLiteral("Neu Losnummer welche noch nie gezogen wurde erzeugen"));
    ticketRow->addWidget(draw_);
    search_ = new QToolButton(this);
    search_->setObjectName(QStringLiteral("SpeedButton3"));
    search_->setText(QStringLiteral("Suchen"));
    search_->setToolTip(QStringLiteral("Suchen ob diese Losnr schon gezogen wurde"));
    ticketRow->addWidget(search_);
    ticketRow->addStretch(1);
    layout->addLayout(ticketRow);

    auto* games = new QHBoxLayout;
    auto box = [this, games](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QLatin1String(name));
        games->addWidget(b);
        // clicked fires only on user clicks, so setChecked inside applyGameRule does not call it
        // again.
        connect(b, &QCheckBox::clicked, this, &CartDialog::applyGameRule);
        return b;
    };
    spiel77_ = box("Spiel77", QStringLiteral("Spiel 77"));
    super6_ = box("Super6", QStringLiteral("Super 6"));
    glueck_ = box("glueck", QStringLiteral("Glücksspirale"));
    games->addStretch(1);
    auto* costCaption = new QLabel(QStringLiteral("Kosten:"), this);
    costCaption->setObjectName(QStringLiteral("Label3"));
    games->addWidget(costCaption);
    cost_ = new QLabel(this);
    cost_->setObjectName(QStringLiteral("Label4"));
    markProgramText(cost_);
    cost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserved at a four-digit euro amount, so the cost label does not change width as the amount
    // grows.
    cost_->setMinimumWidth(cost_->fontMetrics().horizontalAdvance(QStringLiteral("0000,00 €")));
    games->addWidget(cost_);
    layout->addLayout(games);
    // A long list goes in many carts, one after another: said before the first opens.
    carts_ = new QLabel(this);
    carts_->setObjectName(QStringLiteral("Label6"));
    markProgramText(carts_);
    carts_->setWordWrap(true);
    carts_->hide();
    layout->addWidget(carts_);

    levels_ = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Super6 und Spiel77 Option"),
                             {QStringLiteral("einfach per Zufall bestimmen"), QStringLiteral("Losnummer noch nie gezogen"),
                              QStringLiteral("letzten 6 Stellen der Losnummer nie gezogen"),
                              QStringLiteral("letzten 5 Stellen der Losnummer nie gezogen"),
                              QStringLiteral("letzten 4 Stellen der Losnummer nie gezogen")},
                             this);
    layout->addWidget(levels_);
    explanation_ = new QLabel(QStringLiteral("Ohne die Ziehungsdatei von Spiel 77 und Super 6 wird die Losnummer "
                                             "rein zufällig bestimmt: ob sie schon gezogen wurde, lässt sich dann "
                                             "nicht prüfen."),
                              this);
    explanation_->setObjectName(QStringLiteral("Label5"));
    explanation_->setWordWrap(true);
    layout->addWidget(explanation_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    take_ = new QPushButton(QStringLiteral("&Warenkorb"), this);
    take_->setObjectName(QStringLiteral("BitBtn3"));
    // Enter accepts with Warenkorb. Abort is not auto-default, so it never takes the Enter key.
    take_->setDefault(true);
    abort_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abort_->setObjectName(QStringLiteral("BitBtn1"));
    abort_->setAutoDefault(false);
    giveRoomForText(take_);
    giveRoomForText(abort_);
    buttons->addWidget(take_);
    buttons->addWidget(abort_);
    layout->addLayout(buttons);

    connect(draw_, &QToolButton::clicked, this, &CartDialog::drawTicketAtChosenLevel);
    connect(search_, &QToolButton::clicked, this, &CartDialog::search);
    connect(take_, &QPushButton::clicked, this, &QDialog::accept);
    // Any result other than Accepted is a refusal to the controller; kAbort only tells it apart
    // from Escape or the close box.
    connect(abort_, &QPushButton::clicked, this, [this] { done(kAbort); });
    // Sets the first cost text from the count held before any prepare.
    applyGameRule();
}

void CartDialog::prepare(bool siblingFound, std::vector<tombolix::Ziehung> siblingDraws, tombolix::CartCount count,
                         int pauseMs) {
    siblingDraws_ = std::move(siblingDraws);
    count_ = count;
    // The carts note shows only when there is more than one cart.
    carts_->setVisible(count.carts > 1);
    carts_->setText(messageText(tombolix::Msg::CartCarts, count.tips, count.carts,
                                QString::number((pauseMs + 999) / 1000)));
    // Checking a number against past draws needs the sibling file. Without it, only the
    // explanation of a plain random number shows.
    search_->setVisible(siblingFound);
    levels_->setVisible(siblingFound);
    explanation_->setVisible(!siblingFound);
    // Every prepare starts the level group at its first choice.
    levels_->setItemIndex(0);
    // Rerun because the cost depends on the tips and cart count just stored.
    applyGameRule();
}

void CartDialog::drawTicket(tombolix::TicketCheck level) {
    const tombolix::TicketNumber t = tombolix::drawTicketNumber(siblingDraws_, level, tombolix::zufall());
    // Digit i takes t[i] from left to right.
    for (std::size_t i = 0; i < digits_.size(); ++i) digits_[i]->setPosition(t[i]);
}

QString CartDialog::ticketText() const {
    QString text;
    // Reads the edits' texts, while ticket() reads the spinners' positions.
    for (const UpDown* d : digits_) text += d->edit()->text();
    return text;
}

tombolix::TicketNumber CartDialog::ticket() const {
    tombolix::TicketNumber t{};
    for (std::size_t i = 0; i < digits_.size(); ++i) t[i] = static_cast<std::uint8_t>(digits_[i]->position());
    return t;
}

tombolix::AdditionalGames CartDialog::games() const {
    return {.spiel77 = spiel77_->isChecked(), .super6 = super6_->isChecked(), .glueck = glueck_->isChecked()};
}

// A group with no choice made (index -1) counts as level 0.
int CartDialog::checkLevel() const { return std::max(levels_->itemIndex(), 0); }

void CartDialog::drawTicketAtChosenLevel() { drawTicket(static_cast<tombolix::TicketCheck>(checkLevel())); }

void CartDialog::search() {
    // Without a sibling file the search button is hidden, so this runs only with the draws loaded
    // by prepare.
    seam_.message(this, messageText(tombolix::Msg::CartDialogCaption),
                  QString::fromStdString(tombolix::ticketSearchMessage(ticket(), siblingDraws_)),
                  MessageKind::Information);
}

void CartDialog::applyGameRule() {
    // Only Super 6 is written back from the rule; the other boxes stay as clicked.
    const tombolix::AdditionalGames games = tombolix::withGameRule(this->games());
    super6_->setChecked(games.super6);
    // The cost covers every tip at the games after the rule, over all carts.
    cost_->setText(QString::fromStdString(
        tombolix::cartCostText(count_.tips, games, tombolix::currentMessages(), count_.carts)));
}
