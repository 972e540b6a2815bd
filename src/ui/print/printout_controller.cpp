#include "print/printout_controller.h"

#include <QPushButton>

#include "app/modal_seam.h"
#include "draws/current_draw_controller.h"
#include "print/printout.h"
#include "slate/list_view_controller.h"
#include "slate/slate_controller.h"

PrintoutController::PrintoutController(QPushButton* printButton, const SlateController& slate,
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
}

void PrintoutController::printTips() {
    std::filesystem::path file;
    try {
        const std::vector<std::string> lines =
            listView_.isShown() ? tombolix::printoutLines(listView_.lines(), currentDraw_.draw(), messages_)
                                : tombolix::printoutLines(slate_.texts(), currentDraw_.draw(), messages_);
        file = tombolix::writePrintout(std::filesystem::path(folder_.toStdString()), lines);
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return;
    }
    seam_.openExternal(QString::fromStdString(file.string()));
}
