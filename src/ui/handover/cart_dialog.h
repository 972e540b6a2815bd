#pragma once
// "Übergabe des Tippscheins direkt an Lottohelden": the ticket number and the additional games of the
// shopping-cart hand-over, with what the cart costs. Its rules are the core's (handover/ticket_number.h,
// handover/cart_games.h); the dialog binds them to its fields.
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "core/draws/ziehung.h"
#include "core/handover/cart.h"
#include "core/handover/cart_games.h"
#include "core/handover/ticket_number.h"

class ModalSeam;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class RadioGroup;
class UpDown;

class CartDialog : public QDialog {
    Q_OBJECT
public:
    // The result of BitBtn1: the whole hand-over stops. Only BitBtn3 accepts; Escape and the close box
    // reject, and stop it as well.
    static constexpr int kAbort = 2;

    CartDialog(QWidget* parent, ModalSeam& seam);

    // Before each showing: the sibling draws (siblingFound: its file exists, even when it held nothing
    // readable), the tips and carts that will go and the pause between two carts, which the cost and the
    // cart count say. Sets the check level to 0 and applies the game rule.
    void prepare(bool siblingFound, std::vector<tombolix::Ziehung> siblingDraws, tombolix::CartCount count,
                 int pauseMs);
    // Draws a ticket number into the fields with the shared generator, checked at this level.
    void drawTicket(tombolix::TicketCheck level);

    // The seven field texts joined.
    QString ticketText() const;
    tombolix::TicketNumber ticket() const;
    tombolix::AdditionalGames games() const;
    int checkLevel() const;

    UpDown* digit(int index) const { return digits_[static_cast<std::size_t>(index)]; }  // 0 … 6: UpDown3 … UpDown9
    QCheckBox* spiel77() const { return spiel77_; }
    QCheckBox* super6() const { return super6_; }
    QCheckBox* glueck() const { return glueck_; }
    QLabel* cost() const { return cost_; }
    QLabel* cartCount() const { return carts_; }  // shown only when there is more than one cart
    RadioGroup* levels() const { return levels_; }
    QToolButton* drawButton() const { return draw_; }
    QToolButton* searchButton() const { return search_; }
    QLabel* explanation() const { return explanation_; }
    QPushButton* takeButton() const { return take_; }
    QPushButton* abortButton() const { return abort_; }

public slots:
    void drawTicketAtChosenLevel();  // SpeedButton2
    void search();                   // SpeedButton3
    // The rule between the additional games, then the cost.
    void applyGameRule();

private:
    ModalSeam& seam_;
    std::vector<tombolix::Ziehung> siblingDraws_;
    tombolix::CartCount count_;
    std::array<UpDown*, 7> digits_{};
    QCheckBox* spiel77_;
    QCheckBox* super6_;
    QCheckBox* glueck_;
    QLabel* cost_;
    QLabel* carts_;
    RadioGroup* levels_;
    QToolButton* draw_;
    QToolButton* search_;
    QLabel* explanation_;
    QPushButton* take_;
    QPushButton* abort_;
};
