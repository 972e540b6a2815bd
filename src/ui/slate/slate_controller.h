#pragma once
// The twelve tip rows on the screen: input rules, row locks, row edit, delete-all and the evaluation.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "core/eval/matching.h"
#include "core/eval/slate_evaluation.h"
#include "core/slate/tip_file.h"
#include "ui/draws/draw_history.h"
#include "ui/pages/tip_overview_page.h"

class ModalSeam;
class NumberChoiceDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace tombolix {
class MessageTable;
struct AktuelleZiehung;
}  // namespace tombolix

// Whether an evaluation that finds a win says so with the sound: a new result does, a view switch or a
// look before the winnings window does not.
enum class WinSound { Play, Silent };

struct SlateWidgets {
    std::array<SlateRowWidgets, 12> rows{};
    QToolButton* deleteAll = nullptr;  // SpeedButton11
    QPushButton* calculate = nullptr;  // BitBtn4: while it reads "Stoppen", delete-all does not ask
};

class SlateController : public QObject {
    Q_OBJECT
public:
    SlateController(const SlateWidgets& widgets, ModalSeam& seam, const tombolix::MessageTable& messages,
                    const tombolix::AktuelleZiehung& currentDraw, const DrawHistory& history, const QString& programFolder,
                    QWidget* window);
    // The highest Euro number the fields take; it follows the history.
    int eurozahlMax() const { return history_.eurozahlMax(); }

    // The dialog exists only after the main window; it is handed over once it does.
    void setNumberChoice(NumberChoiceDialog* dialog) { numberChoice_ = dialog; }

    // Row r (1-based): field 0…4 main numbers, 5 and 6 the Euro numbers.
    QLineEdit* field(int row, int index) const;
    QLabel* rowLabel(int row) const;
    QLabel* hitsLabel(int row) const { return w_.rows[static_cast<std::size_t>(row - 1)].hits; }
    QLabel* crossSumLabel(int row) const { return w_.rows[static_cast<std::size_t>(row - 1)].crossSum; }

    tombolix::SlateTexts texts() const;
    bool isLocked(int row) const;
    // A row's result text and colour as a walk through the history leaves them.
    void setHitsText(int row, const QString& text, bool red);
    void toggleLock(int row);

    // The evaluation against the current draw (when it is switched on): marks hits, counts the classes,
    // plays the sound for winning rows and returns the best result code.
    int evaluate(WinSound sound = WinSound::Play);
    bool evaluationActive() const { return evaluationActive_; }
    void setEvaluationActive(bool active) { evaluationActive_ = active; }
    const tombolix::Klassenzaehler& classCounts() const { return classCounts_; }
    // How many tips the last evaluation counted: the complete rows, or the list's tips.
    long long evaluatedTips() const { return evaluatedTips_; }
    // The list evaluation counts into the same table.
    void setClassCounts(const tombolix::Klassenzaehler& counts, long long tips) {
        classCounts_ = counts;
        evaluatedTips_ = tips;
    }
    // The sound of a winning row.
    QString soundFile() const;
    // An installed program's own files, where the sound lies when the program folder has none.
    void setShippedFolder(const QString& folder) { shippedFolder_ = folder; }
    // In the list view delete-all empties the list instead of the rows.
    void setListView(std::function<bool()> shown, std::function<void()> clear);

    // Row edit through the number-choice dialog, then the Euro completion.
    void editRow(int row);
    // Rows that hold anything: a load over them asks first.
    int filledRows() const;
    // Every row, locked or not, takes these texts; what the rows showed of an earlier evaluation goes.
    void replaceRows(const tombolix::SlateFieldTexts& rows);
    // Empties the unlocked rows (or the tip lists in the list view) without asking.
    void clearUnlocked();
    // Empties the unlocked rows, also while the list view is shown: the list stays.
    void clearUnlockedRows();
    // While a run writes the rows, the user cannot edit them: the fields are read-only and the row-edit
    // buttons disabled.
    void setEditable(bool editable);

    static bool isHit(const QLineEdit* field);
    // A hits text above two hits and the label of a locked row are red: a red readable on the page.
    static bool isRed(const QLabel* label);

public slots:
    // Asks first (unless a run is on), then empties the unlocked rows.
    void deleteAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void normalise(QLineEdit* field, int maximum);
    void clearRow(SlateRowWidgets& row);
    void showEvaluation(const tombolix::SlateEvaluation& evaluation);

    SlateWidgets w_;
    ModalSeam& seam_;
    const tombolix::MessageTable& messages_;
    const tombolix::AktuelleZiehung& currentDraw_;
    const DrawHistory& history_;  // the Euro range follows it
    QString folder_;
    QString shippedFolder_;
    QWidget* window_;
    NumberChoiceDialog* numberChoice_ = nullptr;
    std::function<bool()> listShown_ = [] { return false; };
    std::function<void()> clearList_ = [] {};
    bool evaluationActive_ = false;
    tombolix::Klassenzaehler classCounts_{};
    long long evaluatedTips_ = 0;
};
