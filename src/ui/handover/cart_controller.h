#pragma once
// "Warenkorb": the tips of the view shown into the portal's shopping cart, eight per cart. Each cart is one
// address opened in the browser; between two carts a new ticket number is drawn and a pause lets the
// browser take the one before. The pause runs on a timer: the window stays usable, and a pause pending when
// the controller goes (with the window) simply ends. Several carts show their progress in the status bar
// with a stop button; the first cart that cannot be opened ends the hand-over.
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "core/draws/ziehung.h"
#include "core/handover/cart.h"
#include "core/handover/ticket_number.h"

class CartDialog;
class ListViewController;
class ModalSeam;
class ProgressPanel;
class QLabel;
class QPushButton;
class QTimer;
class SlateController;
namespace tombolix {
class SettingsStore;
}

struct CartWidgets {
    QPushButton* cart = nullptr;   // Warenkorb; may be null when something else starts handOver()
    QLabel* statusPanel = nullptr; // status panel 1
    ProgressPanel* progress = nullptr;  // the carts opened so far, and the stop button
};

struct CartParts {
    const SlateController& slate;
    const ListViewController& listView;
    ModalSeam& seam;
    tombolix::SettingsStore& settings;  // read at every hand-over
};

class CartController : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultPauseMs = 2000;
    static constexpr const char* kCheckText = "Überprüfen Sie den Tipp im Warenkorb!!!";

    // programFolder: where a relative sibling draw file is found; window: parent of the dialog and messages.
    CartController(const CartWidgets& widgets, const CartParts& parts, const QString& programFolder, QWidget* window);

    CartDialog& dialog() const;
    // The pause between two carts.
    void setPause(int milliseconds) { pauseMs_ = milliseconds; }
    // Whether carts are still waiting for their pause to end.
    bool isPending() const;
    // The ticket number the carts carry: the one taken last, empty before the first take.
    const QString& takenTicket() const { return ticket_; }

public slots:
    // The dialog, then the first cart; the others follow after their pauses. A new hand-over drops the carts
    // of one still pending. A tip that is no valid tip (by the slate's highest Euro number) or a host setting
    // that is no host name refuses the hand-over with a message before the dialog: nothing opens. Only the
    // dialog's "Warenkorb" goes on; its abort button, Escape and the close box open nothing.
    void handOver();
    // The carts not opened yet stay closed; the status bar says how many were.
    void stop();

private:
    void openCart();
    void afterPause();
    void drawAndTake();
    // The hand-over is over: opened all, stopped, or failed at a cart.
    void finish(const QString& status);

    CartWidgets w_;
    const SlateController& slate_;
    const ListViewController& listView_;
    ModalSeam& seam_;
    tombolix::SettingsStore& settings_;
    QString folder_;
    QWidget* window_;
    QPointer<CartDialog> dialog_;
    QTimer* pause_;
    int pauseMs_ = kDefaultPauseMs;
    // The level the dialog was closed with; the first time level 3.
    tombolix::TicketCheck level_ = tombolix::TicketCheck::LastFive;
    QString ticket_;
    // The hand-over under way.
    tombolix::CartSettings cartSettings_;
    tombolix::CartPlan plan_;
    std::size_t next_ = 0;
    bool progressShown_ = false;  // the status bar's progress is this hand-over's
};
