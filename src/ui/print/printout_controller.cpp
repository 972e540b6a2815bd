#include "ui/print/printout_controller.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/dialogs/report_view.h"
#include "ui/draws/current_draw_controller.h"
#include "core/print/printout.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"

PrintoutController::PrintoutController(QPushButton* printButton, QPushButton* paperButton, const SlateController& slate,
                                       const ListViewController& listView, const CurrentDrawController& currentDraw,
                                       ModalSeam& seam, const tombolix::MessageTable& messages,
                                       const QString& programFolder, QWidget* window)
    : QObject(window),
      slate_(slate),
      listView_(listView),
      currentDraw_(currentDraw),
      seam_(seam),
      messages_(messages),
      folder_(programFolder),
      window_(window) {
    connect(printButton, &QPushButton::clicked, this, &PrintoutController::printTips);
    connect(paperButton, &QPushButton::clicked, this, &PrintoutController::printOnPaper);
}

std::optional<std::vector<std::string>> PrintoutController::lines() {
    try {
        return listView_.isShown() ? tombolix::printoutLines(listView_.lines(), currentDraw_.draw(), messages_, slate_.eurozahlMax())
                                   : tombolix::printoutLines(slate_.texts(), currentDraw_.draw(), messages_,
                                                            slate_.eurozahlMax());
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return std::nullopt;
    }
}

void PrintoutController::printOnPaper() {
    const auto text = lines();
    if (!text) return;
    QPrinter printer;
    printer.setDocName(QStringLiteral("Tipp"));
    if (!seam_.choosePrinter(window_, printer)) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        seam_.message(window_, window_->windowTitle(), messageText(tombolix::Msg::PrinterFailed), MessageKind::Error);
        return;
    }
    // Fixed-width, so the numbers stand in columns as in the text file.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const QRect page = painter.viewport();
    int y = lineHeight;
    for (const std::string& line : *text) {
        if (y > page.height() - lineHeight) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, QString::fromStdString(line));
        y += lineHeight;
    }
    painter.end();
}

void PrintoutController::printTips() {
    const auto text = lines();
    if (!text) return;
    std::filesystem::path file;
    try {
        file = tombolix::writePrintout(std::filesystem::path(folder_.toStdString()), *text);
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return;
    }
    showReport(window_, seam_, QString::fromStdString(file.string()));
}
