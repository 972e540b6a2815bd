/*
 * Drives one hand-over at a time. handOver checks the settings and tips, runs the modal dialog and
 * keeps its plan, then opens the first cart. Each further cart waits on the single-shot pause
 * timer, and afterPause opens it. next_ counts the carts opened and indexes the next one in
 * plan_.carts. finish is the one way out: it clears plan_ and next_, so stop and afterPause do
 * nothing afterwards.
 */
#include "ui/handover/cart_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/settings/settings_store.h"
#include "ui/handover/cart_dialog.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/widgets/progress_panel.h"

CartDialog& CartController::dialog() const { return *dialog_; }

CartController::CartController(const CartWidgets& widgets, const CartParts& parts, const QString& programFolder,
                               QWidget* window)
    : QObject(window),
      w_(widgets),
      slate_(parts.slate),
      listView_(parts.listView),
      seam_(parts.seam),
      settings_(parts.settings),
      folder_(programFolder),
      window_(window),
      dialog_(new CartDialog(window, parts.seam)),
      pause_(new QTimer(this)) {
    // Single shot, because openCart restarts it after each cart; a repeating timer would open
    // carts on its own rhythm.
    pause_->setSingleShot(true);
    connect(pause_, &QTimer::timeout, this, &CartController::afterPause);
    // Without a button the controller is started only by a direct call to handOver.
    if (w_.cart) {
        w_.cart->setEnabled(true);
        connect(w_.cart, &QPushButton::clicked, this, &CartController::handOver);
    }
}

void CartController::finish(const QString& status) {
    pause_->stop();
    // The stop button is disconnected only when this hand-over connected it, so a progress panel
    // used by something else keeps its connections.
    if (progressShown_) {
        disconnect(w_.progress->stopButton(), nullptr, this, nullptr);
        w_.progress->end();
        progressShown_ = false;
    }
    // An empty status leaves the panel's text alone. After the last cart, the "check the cart"
    // text set by openCart stays.
    if (w_.statusPanel && !status.isEmpty()) w_.statusPanel->setText(status);
    plan_ = {};
    next_ = 0;
}

void CartController::stop() {
    // With no plan there is nothing to stop: the hand-over is over or never began.
    if (plan_.carts.empty()) return;
    // next_ is the number already opened. For example, with 3 carts and 2 opened, the message says
    // 2 of 3.
    finish(messageText(tombolix::Msg::CartStopped, static_cast<int>(next_), static_cast<int>(plan_.carts.size())));
}

bool CartController::isPending() const { return pause_->isActive(); }

void CartController::handOver() {
    // Ends any hand-over still pending before a new one starts.
    finish({});
    if (!dialog_) return;

    // The settings are reloaded at every hand-over and kept for openCart.
    cartSettings_ = tombolix::loadCartSettings(settings_);
    const bool list = listView_.isShown();
    // Every tip and both hosts are checked before the dialog: a refused hand-over opens nothing.
    std::optional<std::string> problem = tombolix::cartSettingsProblem(cartSettings_);
    if (!problem)
        problem = list ? tombolix::listCartProblem(listView_.lines(), slate_.eurozahlMax())
                       : tombolix::slateCartProblem(slate_.texts(), slate_.eurozahlMax());
    if (problem) {
        seam_.message(window_, messageText(tombolix::Msg::CartCaption), QString::fromStdString(*problem),
                      MessageKind::Warning);
        return;
    }

    const std::filesystem::path sibling =
        tombolix::siblingDrawPath(cartSettings_, std::filesystem::path(folder_.toStdString()));
    std::error_code error;
    // The error_code overload throws nothing; a path that cannot be examined counts as no sibling
    // file.
    const bool siblingFound = std::filesystem::is_regular_file(sibling, error);
    // The dialog's cost and cart count are those of the carts that will open.
    tombolix::CartPlan plan = list ? tombolix::listCartPlan(listView_.lines()) : tombolix::slateCartPlan(slate_.texts());

    CartDialog& dialog = *dialog_;
    dialog.prepare(siblingFound, siblingFound ? tombolix::readSiblingDraws(sibling) : std::vector<tombolix::Ziehung>{},
                   tombolix::cartCount(plan), pauseMs_);
    dialog.drawTicket(level_);
    const int result = seam_.runDialog(dialog);
    // The level is kept even when the dialog is cancelled.
    level_ = static_cast<tombolix::TicketCheck>(dialog.checkLevel());
    // A cancelled dialog returns here; plan is local, so nothing of it stays.
    if (result != QDialog::Accepted) return;
    ticket_ = dialog.ticketText();

    plan_ = std::move(plan);
    if (plan_.carts.empty()) return;
    // A single cart shows no progress and no stop button.
    if (w_.progress && plan_.carts.size() > 1) {
        w_.progress->begin(static_cast<qint64>(plan_.carts.size()));
        w_.progress->setDone(0);
        connect(w_.progress->stopButton(), &QPushButton::clicked, this, &CartController::stop);
        progressShown_ = true;
    }
    openCart();
}

void CartController::openCart() {
    const tombolix::CartOrder order{.ticket = ticket_.toStdString(),
                                    .games = tombolix::withGameRule(dialog_->games()),
                                    .tips = plan_.carts[next_]};
    const std::string address = tombolix::cartAddress(cartSettings_, order);
    const int total = static_cast<int>(plan_.carts.size());
    // The first cart that cannot go ends the hand-over with one message: the others would fail alike.
    if (address.size() > tombolix::kMaxCartAddressLength) {
        seam_.message(
            window_, messageText(tombolix::Msg::CartCaption),
            messageText(tombolix::Msg::CartAddressTooLong, next_ + 1, address.size(), tombolix::kMaxCartAddressLength),
            MessageKind::Warning);
        finish(messageText(tombolix::Msg::CartStopped, static_cast<int>(next_), total));
        return;
    }
    // After a failed open, next_ has not advanced, so the status counts only the carts that did
    // open.
    if (!seam_.openExternal(QString::fromStdString(address))) {  // the seam has said why
        finish(messageText(tombolix::Msg::CartStopped, static_cast<int>(next_), total));
        return;
    }
    ++next_;
    if (w_.statusPanel) w_.statusPanel->setText(messageText(tombolix::Msg::CheckCart));
    if (progressShown_) w_.progress->setDone(static_cast<qint64>(next_));
    // AfterEachCart draws here, right after opening. BeforeNextCart draws in afterPause, just
    // before the next cart opens.
    if (plan_.ticketTiming == tombolix::CartTicketTiming::AfterEachCart) drawAndTake();
    if (next_ < plan_.carts.size())
        pause_->start(pauseMs_);
    else
        finish({});
}

void CartController::afterPause() {
    // A window closed meanwhile opens nothing more.
    if (!dialog_ || next_ >= plan_.carts.size() || (window_ && !window_->isVisible())) return;
    if (plan_.ticketTiming == tombolix::CartTicketTiming::BeforeNextCart) drawAndTake();
    openCart();
}

void CartController::drawAndTake() {
    dialog_->drawTicket(level_);
    // The new digits become the ticket for the next cart's address.
    ticket_ = dialog_->ticketText();
}
