#pragma once
// "Tipp ausdrucken": the tips of the view shown as "Tipp.txt" in the program folder, handed to the
// desktop, which shows it in the user's text application for printing. "Drucken …" prints the same
// lines through the desktop's print dialog.
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class CurrentDrawController;
class ListViewController;
class ModalSeam;
class QPushButton;
class SlateController;
namespace tombolix {
class MessageTable;
}

class PrintoutController : public QObject {
    Q_OBJECT
public:
    PrintoutController(QPushButton* printButton, QPushButton* paperButton, const SlateController& slate, const ListViewController& listView,
                       const CurrentDrawController& currentDraw, ModalSeam& seam,
                       const tombolix::MessageTable& messages, const QString& programFolder, QWidget* window);

public slots:
    // Writes "Tipp.txt" and opens it; a tip that is no number stops it with a message and writes nothing.
    void printTips();
    // The same lines on paper (or into a PDF file), through the print dialog.
    void printOnPaper();

private:
    // The printout's lines for the view shown; a tip that is no number is reported, and nothing comes back.
    std::optional<std::vector<std::string>> lines();

    const SlateController& slate_;
    const ListViewController& listView_;
    const CurrentDrawController& currentDraw_;
    ModalSeam& seam_;
    const tombolix::MessageTable& messages_;
    QString folder_;
    QWidget* window_;
};
