#pragma once
// "Are the draws random?": the fairness report of the chart's date window as a table (test, statistic,
// degrees of freedom, p, Holm-adjusted p) and the verdict in words. The report is the core's
// (core/stats/fairness.h), which the command line's "fairness" prints too.
#include <QDialog>

#include "core/base/dates.h"
#include "core/stats/fairness.h"

class DrawHistory;
class ModalSeam;
class QLabel;
class QTableWidget;
namespace tombolix {
class MessageTable;
}

class FairnessDialog : public QDialog {
    Q_OBJECT
public:
    FairnessDialog(QWidget* parent, const tombolix::chance::FairnessReport& report, tombolix::DayNumber start,
                   tombolix::DayNumber end, const tombolix::MessageTable& messages);

    const tombolix::chance::FairnessReport& report() const { return report_; }
    QTableWidget* table() const { return table_; }
    QLabel* verdictLabel() const { return verdict_; }
    QLabel* windowLabel() const { return window_; }

private:
    tombolix::chance::FairnessReport report_;
    QTableWidget* table_;
    QLabel* verdict_;
    QLabel* window_;
};

// Reads the draws, makes the report of start ≤ date ≤ end (under the busy cursor: its simulations take a
// moment) and shows it through the seam. Nothing when the draws cannot be read (the history said why).
void showFairnessReport(QWidget* parent, ModalSeam& seam, DrawHistory& draws, const tombolix::MessageTable& messages,
                        tombolix::DayNumber start, tombolix::DayNumber end);
