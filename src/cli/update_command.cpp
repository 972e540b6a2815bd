/*
 * Runs the online draw update without the window. It checks --today and the folder, takes the
 * server and proxy from the stored window state unless they are overridden, and starts a
 * DrawUpdater. The updater's signals drive the output: stored draws go to out, while request
 * dates, status lines and failures go to err, and finished stops a local QEventLoop. The exit code
 * follows finished's whole flag, and a whole run that stored nothing names the newest draw already
 * in the file.
 */
#include "cli/update_command.h"

#include <QEventLoop>
#include <filesystem>
#include <ostream>

#include "core/base/text_excerpt.h"
#include "core/settings/message_table.h"
#include "core/settings/window_state.h"
#include "cli/arguments.h"
#include "net/draw_updater.h"
#include "net/network_application.h"
#include "core/draws/euro_range.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

namespace {

void printDraw(const Ziehung& z, std::ostream& out) {
    out << formatDate(z.date);
    // Five main numbers, then the two Euro numbers, each cast to int so a character-sized type is
    // printed as a number.
    for (int i = 0; i < 5; ++i) out << ' ' << int(z.main(i));
    out << ' ' << int(z.euro(0)) << ' ' << int(z.euro(1)) << '\n';
}

}  // namespace

int updateDraws(const UpdateRequest& request, std::ostream& out, std::ostream& err) {
    const DayNumber clock = today();
    const DayNumber now = request.today ? dateArgument("--today", *request.today) : clock;
    // A day after the clock's would ask the server for draws that cannot exist yet (one day of slack for
    // a server in another time zone).
    if (now > clock + 1) badArgument("--today " + *request.today + " lies after today");
    checkProgramFolder(request.folder);
    Program program(request.folder, request.settings);
    const WindowState state = restoreWindowState(programSettings(program, err), now).state;

    const net::NetworkApplication application;

    net::DrawUpdateSetup setup;
    setup.folder = request.folder;
    setup.server = QString::fromStdString(request.server.value_or(state.drawServer));
    setup.resultsUrl = QString::fromStdString(request.results.value_or(""));
    setup.proxyHost = QString::fromStdString(state.proxyHost);
    setup.proxyPort = QString::fromStdString(state.proxyPort);
    setup.chooserDate = kFirstDrawDay;
    // The updater's today is the run's day, captured by value, not the clock's.
    setup.today = [now] { return now; };

    net::DrawUpdater updater;
    bool complete = false;
    QEventLoop loop;
    DayNumber asked = 0;
    // Records the day being asked, so that the next answered line can be prefixed with its date.
    QObject::connect(&updater, &net::DrawUpdater::requesting, [&](DayNumber date, int, int) { asked = date; });
    QObject::connect(&updater, &net::DrawUpdater::answered, [&](const QString& line) {
        // With a results file the line is printed bare, since no single day was requested.
        if (!setup.resultsUrl.isEmpty()) err << line.toStdString() << '\n';
        else err << formatDate(asked) << '\t' << line.toStdString() << '\n';
    });
    std::size_t storedCount = 0;
    QObject::connect(&updater, &net::DrawUpdater::stored, [&](const std::vector<Ziehung>& draws) {
        for (const Ziehung& z : draws) printDraw(z, out);
        storedCount += draws.size();
        // Flushed after each batch, so stored draws appear as they are stored rather than at exit.
        out.flush();
    });
    QObject::connect(&updater, &net::DrawUpdater::failed, [&](const QString& message, const QString& details) {
        err << message.toStdString() << '\n';
        if (!details.isEmpty()) err << excerptOf(details.toStdString()).text << '\n';
    });
    QObject::connect(&updater, &net::DrawUpdater::finished, [&](DayNumber, bool whole) {
        complete = whole;
        loop.quit();
    });
    // A start problem returns 1 before the event loop runs.
    if (const auto problem = updater.start(setup)) {
        err << problem->toStdString() << '\n';
        return 1;
    }
    loop.exec();
    // Nothing new is said too, with the newest draw, so a quiet update is not taken for one that did nothing
    // (on the error output with the requests: the output holds draws only).
    if (complete && storedCount == 0) {
        std::vector<Ziehung> draws;
        // A draw file that cannot be read here only drops the up-to-date line; the exit code stays
        // 0.
        try {
            draws = DrawFile(request.folder).read().draws;
        } catch (const std::exception&) {
        }
        if (!draws.empty()) err << message(Msg::UpdateUpToDate, {formatDate(draws.back().date)}) << '\n';
    }
    return complete ? 0 : 1;
}

}  // namespace tombolix::cli
