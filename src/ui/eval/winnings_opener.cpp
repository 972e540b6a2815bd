/*
 * Gathers what the winnings dialog needs and runs it. The view shown is evaluated again first; the
 * slate's class counts and evaluated tip count are then read. The draw history supplies a chance
 * text and the draw's Euro range. A download function tied to the server and proxy fields goes in
 * with them.
 */
#include "ui/eval/winnings_opener.h"

#include <QLineEdit>
#include <QWidget>

#include "core/eval/evaluation_chance.h"
#include "core/stats/chance.h"
#include "net/http_client.h"
#include "net/server_request.h"
#include "ui/base/modal_seam.h"
#include "ui/draws/draw_history.h"
#include "ui/eval/winnings_dialog.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/widgets/date_picker.h"

WinningsOpener::WinningsOpener(const WinningsSources& sources, QWidget* window)
    : QObject(window), s_(sources), window_(window) {}

void WinningsOpener::open() {
    tombolix::net::HttpClient client;
    const QString server = s_.drawServer->text();
    const QString proxyHost = s_.proxyHost->text();
    const QString proxyPort = s_.proxyPort->text();
    // The lambda captures the client and the three texts by reference, and they live only until
    // open returns. The texts are read once, so editing the fields while the dialog is open
    // changes no download. A request problem is shown here and reported as false.
    auto startDownload = [&](const std::string& pathAndQuery, std::function<void(const tombolix::HttpAnswer&)> done) {
        const tombolix::net::ServerRequest request =
            tombolix::net::serverRequest(server, pathAndQuery, proxyHost, proxyPort);
        if (!request.problem.isEmpty()) {
            s_.seam.message(window_, window_->windowTitle(), request.problem, MessageKind::Error);
            return false;
        }
        client.get(request.url, request.proxy, std::move(done));
        return true;
    };
    // Runs before the slate's counts and tip total are read below, so the dialog and the chance
    // text both see this evaluation.
    s_.listView.evaluateShown(WinSound::Silent);
    // What as many random tips would have won against the same draw.
    const tombolix::DayNumber day = s_.drawDate->day();
    std::vector<tombolix::Ziehung> draws;
    s_.history.read(draws);
    const long long tips = s_.slate.evaluatedTips();
    const std::string chance = tombolix::evaluationChanceText(
        tombolix::currentMessages(), tombolix::evaluationChance(s_.slate.classCounts(), tips, day, draws), tips);
    // The draw's Euro range as the chance figures count it (12 only once the history holds that era).
    const int euroMax = tombolix::chance::euroRangesOn({day}, draws).front();
    WinningsDialog dialog(window_, s_.slate.classCounts(), day, window_->height(), s_.seam, startDownload,
                          QString::fromStdString(chance), euroMax);
    s_.seam.runDialog(dialog);
}
