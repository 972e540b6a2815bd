/*
 * Imports draws from a results file that the user chooses. It reports the result, and when draws
 * were taken it makes the newest one current and evaluates it.
 */
#include "ui/draws/draw_import_controller.h"

#include <QDir>

#include <filesystem>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/draw_history.h"
#include "ui/widgets/date_picker.h"

DrawImportController::DrawImportController(CurrentDrawController& currentDraw, DrawHistory& history, ModalSeam& seam,
                                           QWidget* window)
    : QObject(window), currentDraw_(currentDraw), history_(history), seam_(seam), window_(window) {}

void DrawImportController::importDraws() {
    const QString caption = messageText(tombolix::Msg::ImportCaption);
    const QString file =
        seam_.openFileName(window_, caption, QDir::homePath(), messageText(tombolix::Msg::ImportFilter));
    // An empty name means the choice was cancelled.
    if (file.isEmpty()) return;
    tombolix::DrawImportResult result;
    try {
        result = history_.importFrom(std::filesystem::path(file.toStdString()));
    } catch (const std::exception& e) {
        // An import that throws is reported with its message, and the current draw stays
        // unchanged.
        seam_.message(window_, caption, QString::fromStdString(e.what()), MessageKind::Error);
        return;
    }
    QString text = QString::fromStdString(result.summary());
    // The summary comes first, then each problem line on a line of its own.
    for (const tombolix::LineProblem& problem : result.problems) text += QLatin1Char('\n') + QString::fromStdString(problem.text);
    if (result.holdsNoDraw()) {
        // A file with no draw gets an error that names it, and no selection follows.
        text = messageText(tombolix::Msg::ImportNoDraw, file) + QLatin1Char('\n') + text;
        seam_.message(window_, caption, text, MessageKind::Error);
        return;
    }
    // If any line was refused, the report is a warning rather than information.
    seam_.message(window_, caption, text, result.refused > 0 ? MessageKind::Warning : MessageKind::Information);
    // Nothing taken means the current draw stays as it was.
    if (result.taken == 0) return;
    // The newest draw becomes current and is evaluated.
    std::vector<tombolix::Ziehung> draws;
    if (!history_.read(draws)) return;
    // The picker moves to the last draw as read, and selectByDate then selects it and emits
    // drawChanged.
    if (!draws.empty()) currentDraw_.picker()->setDay(draws.back().date);
    currentDraw_.selectByDate();
}
