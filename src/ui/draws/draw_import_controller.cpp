#include "ui/draws/draw_import_controller.h"

#include <QDir>

#include <filesystem>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/draws/current_draw_controller.h"
#include "core/draws/draw_import.h"
#include "ui/widgets/date_picker.h"

DrawImportController::DrawImportController(CurrentDrawController& currentDraw, ModalSeam& seam,
                                           const QString& programFolder, QWidget* window, std::function<tombolix::DayNumber()> today)
    : QObject(window), currentDraw_(currentDraw), seam_(seam), folder_(programFolder), window_(window), today_(std::move(today)) {}

void DrawImportController::importDraws() {
    const QString caption = messageText(tombolix::Msg::ImportCaption);
    const QString file =
        seam_.openFileName(window_, caption, QDir::homePath(), messageText(tombolix::Msg::ImportFilter));
    if (file.isEmpty()) return;
    tombolix::DrawImportResult result;
    try {
        result = tombolix::importDrawsFromFile(tombolix::DrawFile(folder_.toStdString()),
                                               std::filesystem::path(file.toStdString()), today_());
    } catch (const std::exception& e) {
        seam_.message(window_, caption, QString::fromStdString(e.what()), MessageKind::Error);
        return;
    }
    QString text = QString::fromStdString(result.summary());
    for (const tombolix::LineProblem& problem : result.problems) text += QLatin1Char('\n') + QString::fromStdString(problem.text);
    if (result.holdsNoDraw()) {
        text = messageText(tombolix::Msg::ImportNoDraw, file) + QLatin1Char('\n') + text;
        seam_.message(window_, caption, text, MessageKind::Error);
        return;
    }
    seam_.message(window_, caption, text, result.refused > 0 ? MessageKind::Warning : MessageKind::Information);
    if (result.taken == 0) return;
    // The newest draw becomes current and is evaluated.
    try {
        const std::vector<tombolix::Ziehung> draws = tombolix::DrawFile(folder_.toStdString()).read().draws;
        if (!draws.empty()) currentDraw_.picker()->setDay(draws.back().date);
    } catch (const std::exception&) {
        // The selection below reports a draw file it cannot read.
    }
    currentDraw_.selectByDate();
}
