#include "quote_download.h"

#include <QCoreApplication>
#include <memory>
#include <ostream>

#include "app/draw_server.h"
#include "app/window_state.h"
#include "eval/quote_response.h"
#include "http_client.h"
#include "program_folder.h"

namespace tombolix::cli {

std::string downloadQuoteAnswer(const QuoteDownloadRequest& request, DayNumber drawDate, std::ostream& err) {
    const FileSettingsStore store = loadSettings(request.settings, err);
    const WindowState state = restoreWindowState(store, today()).state;
    const DrawServerAddress address = drawServerAddress(request.server.value_or(state.drawServer), quoteRequestPath(drawDate));
    if (!address.problem.empty()) throw FileProblem(address.problem);
    const net::ProxyFromFields proxy =
        net::proxyFromFields(QString::fromStdString(state.proxyHost), QString::fromStdString(state.proxyPort));
    if (proxy.error) throw FileProblem(proxy.error->toStdString());

    // Qt Network needs an application object; the command line has none of its own.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tombolix-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    net::HttpClient client;
    const HttpAnswer answer = client.getAndWait(QUrl(QString::fromStdString(address.url)), proxy.proxy);
    const QuoteDownloadSteps steps = readQuoteAnswer(answer, drawDate);
    err << steps.answerPanels[0] << '\n';
    if (!answer.received || answer.status >= 400) throw FileProblem(steps.answerPanels[0] + ": " + steps.answerPanels[1]);
    return answer.body;
}

}  // namespace tombolix::cli
