#pragma once
// Manual entry of one draw: a date, five main numbers and two Euro numbers.
#include <QDialog>
#include <array>

#include "core/draws/manual_entry.h"

class DatePicker;
class ModalSeam;
class QPushButton;
class QSpinBox;

class DrawEntryDialog : public QDialog {
    Q_OBJECT
public:
    DrawEntryDialog(QWidget* parent, ModalSeam& seam, int euroMax);

    void offer(const tombolix::Ziehung& draw);
    tombolix::EnteredDraw entry() const;

    DatePicker* datePicker() const { return date_; }
    // Main numbers 0…4, Euro numbers 5 and 6.
    QSpinBox* spin(int i) const { return spins_[static_cast<std::size_t>(i)]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* abortButton() const { return abort_; }

    // OK refuses a draw that cannot have been drawn, and says why.
    void accept() override;

private:
    ModalSeam& seam_;
    int euroMax_;
    DatePicker* date_;
    std::array<QSpinBox*, 7> spins_{};
    QPushButton* ok_;
    QPushButton* abort_;
};
