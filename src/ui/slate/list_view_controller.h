#pragma once
// The list view of the tip overview: a tip list of any length with one result per line, over the
// place of the slate rows. Switching views, copying the slate into the list, the list evaluation,
// the list-edit button and the list kept from one start to the next.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "core/eval/matching.h"
#include "ui/slate/slate_controller.h"

class ModalSeam;
class QListView;
class QPushButton;
class QToolButton;
class ResultListModel;
class TipListModel;
namespace tombolix {
class MessageTable;
struct AktuelleZiehung;
}

struct ListViewWidgets {
    QWidget* listArea = nullptr;         // holds the two lists and the list-edit button
    QListView* tipList = nullptr;        // Gewinnzahlen
    QListView* results = nullptr;        // Gewinne
    QToolButton* listEdit = nullptr;     // SpeedButton28
    QWidget* slate = nullptr;            // Tippschein, which the list covers
    QPushButton* showList = nullptr;     // "Listenansicht"
    QPushButton* showSlate = nullptr;    // "Standard"
};

class ListViewController : public QObject {
    Q_OBJECT
public:
    ListViewController(const ListViewWidgets& widgets, SlateController& slate, ModalSeam& seam,
                       const tombolix::MessageTable& messages, const tombolix::AktuelleZiehung& currentDraw,
                       const QString& programFolder, QWidget* window);

    bool isShown() const;
    // Shows or hides the list view without anything else (start-up restore, the calculation's start).
    void setShown(bool shown);
    TipListModel& tips() const { return *tips_; }
    ResultListModel& results() const { return *results_; }
    const std::vector<std::string>& lines() const;

    // The list evaluation against the current draw: fills the results and the slate's class counts, plays
    // the sound once when a line wins, returns the best code (0 for an empty list).
    int evaluate(WinSound sound = WinSound::Play);
    // The evaluation of the view shown: the list's, or the slate's. Whatever the winnings window later
    // shows belongs to the tips on the screen.
    int evaluateShown(WinSound sound = WinSound::Play);
    // Delete-all in the list view: the counts of the list go with it.
    void clear();

    // The tip list kept in the program folder ("gewinnzahlen.txt"): read at start-up, written at close.
    void loadKeptList();
    void saveKeptList() const;

public slots:
    void showWithQuestions();  // "Listenansicht": asks whether to copy the slate (and clear the list first)
    void showWithSlate();      // after a calculation that began in the list view: copies without asking
    void showSlate();          // "Standard": the slate's rows evaluated again, their counts the ones shown
    void editList();           // SpeedButton28: the list in the desktop's text editor, then a reload question

private:
    void copySlate();
    void selectBeside(const QModelIndex& index, QListView* other);
    QString keptListFile() const;

    ListViewWidgets w_;
    SlateController& slate_;
    ModalSeam& seam_;
    const tombolix::MessageTable& messages_;
    const tombolix::AktuelleZiehung& currentDraw_;
    QString folder_;
    QWidget* window_;
    TipListModel* tips_;
    ResultListModel* results_;
};
