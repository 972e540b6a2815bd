#pragma once
// Tip files (".vlt"): the save and load buttons of the tip overview. The slate is saved one line per
// filled row, the list view's list line by line; loading fills the rows or replaces the list.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

class CurrentDrawController;
class DrawHistory;
class ListViewController;
class ModalSeam;
class QToolButton;
class SlateController;

struct TipFileWidgets {
    QToolButton* save = nullptr;  // SpeedButton15
    QToolButton* load = nullptr;  // SpeedButton16
};

class TipFileController : public QObject {
    Q_OBJECT
public:
    TipFileController(const TipFileWidgets& widgets, SlateController& slate, ListViewController& listView,
                      CurrentDrawController& currentDraw, ModalSeam& seam, const DrawHistory& history,
                      const QString& programFolder, QWidget* window);

    // The folder the dialogs start in: "Tipps" below the program folder.
    QString tipFolder() const;

public slots:
    // Returns the file written, empty when the user cancelled or the file could not be written.
    QString save();
    void load();
    // The tip list into a file the user chooses (at close, when the kept list cannot be written); false
    // when cancelled or not written (the reason is shown).
    bool saveListElsewhere();
    // Shows this tip file as the load button does (in the list when the list view is shown).
    void loadFile(const QString& file);
    // The lines of a tip file called `name` onto the slate, or into the tip list (shown for them), as a
    // loaded file's lines; false when the user cancelled. An empty name stands for a wheel's tickets.
    // Evaluates nothing: the caller does, once the tips stand.
    bool showTips(const QString& name, const std::vector<std::string>& lines, bool intoList);
    // A wheel's tickets onto the slate or into the list, then evaluated; false when the user cancelled.
    bool takeWheelTickets(const std::vector<std::string>& lines, bool intoList);

private:
    void showError(const std::exception& e);
    // The save dialog in "Tipps" with this proposal; the chosen file gets ".vlt" when it has no extension.
    // Empty when cancelled.
    QString chooseFile(const QString& proposed);
    // The lines as the file's new content; false (the reason shown) when it could not be written.
    bool write(const QString& file, const std::vector<std::string>& lines);
    // Replaces the list with the file's lines or adds them, as the user chooses; false when cancelled. No
    // file: a wheel's tickets.
    bool takeIntoList(const QString& file, const std::vector<std::string>& fileLines);
    // Fills every row from the file's lines; rows that hold anything are replaced only when the user says
    // so (false when cancelled: every row stays).
    bool takeOntoSlate(const QString& file, const std::vector<std::string>& fileLines);

    TipFileWidgets w_;
    SlateController& slate_;
    ListViewController& listView_;
    CurrentDrawController& currentDraw_;
    ModalSeam& seam_;
    const DrawHistory& history_;  // the Euro range follows it
    QString folder_;
    QWidget* window_;
    QString lastSaved_;  // the load dialog proposes the name last chosen for saving
};
