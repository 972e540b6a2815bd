/*
 * Fetches the quote answer for one draw date from the draw server and returns the answer's body.
 * The server comes from the request's override or else from the stored window state, and the proxy
 * always comes from the stored state. A problem building the request becomes a FileProblem before
 * any network call is made. The first status panel is written to err whatever the outcome, and a
 * failed answer throws with the first two panels joined.
 */
#include "cli/quote_download.h"

#include <ostream>

#include "core/settings/window_state.h"
#include "core/eval/quote_response.h"
#include "net/http_client.h"
#include "net/server_request.h"
#include "net/network_application.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

std::string downloadQuoteAnswer(const QuoteDownloadRequest& request, DayNumber drawDate, std::ostream& err) {
    Program program({}, request.settings);  // the quote needs no draws
    const WindowState state = restoreWindowState(programSettings(program, err), today()).state;
    const net::ServerRequest server = net::serverRequest(
        QString::fromStdString(request.server.value_or(state.drawServer)), quoteRequestPath(drawDate),
        QString::fromStdString(state.proxyHost), QString::fromStdString(state.proxyPort));
    if (!server.problem.isEmpty()) throw FileProblem(server.problem.toStdString());

    const net::NetworkApplication application;
    net::HttpClient client;
    const HttpAnswer answer = client.getAndWait(server.url, server.proxy);
    const QuoteDownloadSteps steps = readQuoteAnswer(answer, drawDate);
    err << steps.answerPanels[0] << '\n';
    if (!answer.ok()) throw FileProblem(steps.answerPanels[0] + ": " + steps.answerPanels[1]);
    return answer.body;
}

}  // namespace tombolix::cli
