/*
 * Turns the tips of the visible view, list or slate, into printout lines and sends them either to
 * a text file that is then shown, or to a printer through a QPainter. lines() is the shared first
 * step for both slots. It picks its source from listView_.isShown() and passes the current draw,
 * the message table and the slate's eurozahlMax. Any exception becomes an error message and an
 * empty result, and both slots stop at once when they get nothing back.
 */
#include "ui/print/printout_controller.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/dialogs/report_view.h"
#include "ui/draws/current_draw_controller.h"
#include "core/print/printout.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/widgets/busy_cursor.h"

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
    // The connections belong to this controller, which is a child of window, so they end with the
    // window.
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
    // If the user cancels the print dialog, nothing is drawn.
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
    // y starts at one line height because drawText places the baseline at y. A page takes lines
    // until the next baseline would pass the page height minus one line. For example, a 1000-pixel
    // viewport with 20-pixel lines holds baselines 20 to 980, which is 49 lines.
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const QRect page = painter.viewport();
    // A long tip list takes seconds: the cursor says so, and after a moment a progress bar that can cancel.
    BusyCursor busy;
    QProgressDialog progress(window_);  // with Qt's own, translated Cancel
    progress.setLabelText(messageText(tombolix::Msg::Printing));
    progress.setRange(0, static_cast<int>(text->size()));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    int y = lineHeight;
    for (std::size_t i = 0; i < text->size(); ++i) {
        // The progress value is updated and cancel is checked only every 512 lines. The dialog
        // appears only when Qt estimates the run will take more than 500 ms.
        if (i % 512 == 0) {
            progress.setValue(static_cast<int>(i));
            if (progress.wasCanceled()) {
                // A PDF cannot be aborted: what was drawn would stay as a file that looks complete.
                if (!printer.abort() && !printer.outputFileName().isEmpty()) {
                    painter.end();
                    // For file output the painter is ended first, so the file is closed before it
                    // is removed.
                    QFile::remove(printer.outputFileName());
                }
                return;
            }
        }
        if (y > page.height() - lineHeight) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, QString::fromStdString((*text)[i]));
        y += lineHeight;
    }
    painter.end();
}

void PrintoutController::printTips() {
    const auto text = lines();
    if (!text) return;
    std::filesystem::path file;
    try {
        // writePrintout returns the path it wrote. A throw here ends, as in lines(), with a
        // message and no report shown.
        file = tombolix::writePrintout(std::filesystem::path(folder_.toStdString()), *text);
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return;
    }
    showReport(window_, seam_, QString::fromStdString(file.string()));
}
