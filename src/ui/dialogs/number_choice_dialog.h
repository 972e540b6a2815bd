#pragma once
// The number-choice dialog: fifty numbers to tick, each with a weight shown as its tooltip.
// Row-edit mode offers a random pick; calculation mode offers "&Rechnen".
#include <QDialog>
#include <array>

#include "core/settings/message_table.h"
#include "core/slate/random_pick.h"

class ModalSeam;
class QCheckBox;
class QPushButton;
class QTimer;

class NumberChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // Result of "&Rechnen" in calculation mode.
    static constexpr int kRechnen = 2;

    NumberChoiceDialog(QWidget* parent, ModalSeam& seam, const tombolix::MessageTable& messages);

    // Each mode shows its own buttons, and the dialog takes the size that fits them.
    void setRowEditMode();
    void setCalculationMode();

    // The folder "Speichern" and "Laden" of a number list start in; without one, the process's working folder.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    const QString& startFolder() const { return startFolder_; }

    QCheckBox* box(int number) const { return boxes_[static_cast<std::size_t>(number - 1)]; }
    bool isTicked(int number) const;
    void setTicked(int number, bool ticked);
    // Yellow for a marked or picked number, else the information background.
    void setMarked(int number, bool marked);
    bool isMarked(int number) const;
    void clearAll();  // unticks and unmarks all fifty

    QString weight(int number) const;
    void setWeight(int number, const QString& weight);

    // The first pick still redrawn while picking.
    int pickIndex() const { return pick_.index(); }
    bool isPicking() const;

    QPushButton* zufallButton() const { return zufall_; }
    QPushButton* rechnenButton() const { return rechnen_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* loadButton() const { return load_; }

public slots:
    // "&Zufall": starts the random pick, fixes one more number, or stops after the last one.
    void pickAtRandom();
    // A step of the running pick: every number not yet fixed is drawn anew.
    void redrawPicks();
    void saveList();
    void loadList();
    void done(int result) override;

private:
    void stopPicking();
    void fitToMode();
    // Today's list file ("dd.mm.yyyy.vlw") in the start folder.
    QString proposedListFile() const;

    ModalSeam& seam_;
    const tombolix::MessageTable& messages_;
    std::array<QCheckBox*, 50> boxes_{};
    tombolix::RandomPick pick_;
    QString idleCaption_;
    QString runningSuffix_;
    QString startFolder_;
    QTimer* timer_;
    QPushButton* save_;
    QPushButton* load_;
    QPushButton* zufall_;
    QPushButton* ok_;
    QPushButton* abort_;
    QPushButton* rechnen_;
};
