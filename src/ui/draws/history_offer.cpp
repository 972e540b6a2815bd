/*
 * Asks at start how an empty draw history should begin and carries out the answer. pending looks
 * only at the stored choice; offer also requires a readable, empty draw file before asking through
 * the seam. The chosen index then either hands over to the import controller or fills the draw
 * file with demo draws and makes one current.
 */
#include "ui/draws/history_offer.h"

#include <QLabel>
#include <string>
#include <vector>

#include "core/settings/settings_store.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/draw_history.h"
#include "ui/draws/draw_import_controller.h"

namespace {

const std::string kChoiceSetting = "EmptyHistoryChoice";

}  // namespace

HistoryOffer::HistoryOffer(const HistoryOfferParts& parts, QWidget* window)
    : QObject(window), parts_(parts), window_(window) {}

bool HistoryOffer::pending() const {
    // Any read status other than Absent counts as answered, so the question is never asked again
    // once a value has been written.
    return parts_.store.readInt(kChoiceSetting).status == tombolix::ReadStatus::Absent;
}

void HistoryOffer::offer() {
    if (!pending()) return;
    std::vector<tombolix::Ziehung> draws;
    if (!parts_.draws.read(draws) || !draws.empty()) return;  // an unreadable file is no empty history
    const int choice = parts_.seam.choose(
        window_, messageText(tombolix::Msg::HistoryCaption), messageText(tombolix::Msg::HistoryQuestion),
        {messageText(tombolix::Msg::HistoryImport), messageText(tombolix::Msg::HistoryDemo),
         messageText(tombolix::Msg::HistoryEmpty)});
    if (choice < 0) return;
    // The index is stored one higher: 0, 1 and 2 become 1, 2 and 3. A closed box gives a negative
    // index and returns before this line, so the choice stays absent and pending stays true.
    parts_.store.writeInt(kChoiceSetting, choice + 1);
    if (choice == 0) parts_.imports.importDraws();
    if (choice == 1) loadDemoHistory();
}

void HistoryOffer::loadDemoHistory() {
    std::size_t written = 0;
    // When the demo cannot be written, nothing is selected and the status panel keeps its text;
    // otherwise written holds the count that the panel reports.
    if (!parts_.draws.fillWithDemo(parts_.today(), written)) return;
    parts_.currentDraw.selectByDate();  // the history's first draws: the chart follows on its own
    // Made-up draws must never pass for results: the status bar says so.
    parts_.statusPanel->setText(messageText(tombolix::Msg::DemoLoaded, written));
}
