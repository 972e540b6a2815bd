/*
 * Builds a read-only dialog from a finished fairness report. It shows a line with the draw count
 * and the date window, a table with one row per test and five columns, and the verdict in bold
 * below. The dialog keeps its own copy of the report, since report_ is a value member. The free
 * function reads the draw history and computes the report under a busy cursor. Only then does it
 * open the dialog through the seam, and it does nothing when the history cannot be read.
 */
#include "ui/stats/fairness_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/settings/message_table.h"
#include "ui/base/modal_seam.h"
#include "ui/draws/draw_history.h"
#include "ui/widgets/busy_cursor.h"

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FairnessDialog::FairnessDialog(QWidget* parent, const tombolix::chance::FairnessReport& report,
                               tombolix::DayNumber start, tombolix::DayNumber end,
                               const tombolix::MessageTable& messages)
    : QDialog(parent), report_(report) {
    using tombolix::Msg;
    setObjectName(QStringLiteral("FairnessDialog"));
    setWindowTitle(text(messages.text(Msg::FairnessTitle)));
    auto* layout = new QVBoxLayout(this);

    // The draw count, start date and end date go to fillIn in this order.
    window_ = new QLabel(text(tombolix::fillIn(messages.text(Msg::FairnessDraws),
                                               {std::to_string(report.draws), tombolix::formatDate(start),
                                                tombolix::formatDate(end)})),
                         this);
    window_->setObjectName(QStringLiteral("FairnessWindow"));
    layout->addWidget(window_);

    // There is one row per test, and five columns that match both the header labels below and the
    // five cell pointers in the loop.
    table_ = new QTableWidget(static_cast<int>(report.tests.size()), 5, this);
    table_->setObjectName(QStringLiteral("FairnessTable"));
    table_->setHorizontalHeaderLabels({text(messages.text(Msg::FairnessColumnTest)),
                                       text(messages.text(Msg::FairnessColumnStatistic)),
                                       text(messages.text(Msg::FairnessColumnDof)),
                                       text(messages.text(Msg::FairnessColumnP)),
                                       text(messages.text(Msg::FairnessColumnAdjusted))});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);  // a table to read: no current cell framed
    table_->setWordWrap(false);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const tombolix::chance::FairnessCells cells =
            tombolix::chance::fairnessCells(messages, report.tests[static_cast<std::size_t>(row)]);
        // These are in the same order as the headers, so column c shows *columns[c]; a change to
        // one needs the same change to the other.
        const std::string* columns[] = {&cells.title, &cells.statistic, &cells.dof, &cells.p, &cells.adjustedP};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(text(*columns[column]));
            // How p was reached, for whoever wants to check it.
            item->setToolTip(text(cells.method));
            // Column 0 holds the test's title; the four figure columns are right-aligned so their
            // digits line up.
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    // The title column takes any spare width, and the others keep the width of their contents.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Every row in sight without scrolling: the table is as tall as its rows.
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
    table_->setMinimumHeight(height);
    table_->setMaximumHeight(height);
    // The width is summed the same way but set only as a minimum, so the dialog may grow wider yet
    // never cuts a column short.
    int width = 2 * table_->frameWidth();
    for (int column = 0; column < table_->columnCount(); ++column) width += table_->columnWidth(column);
    table_->setMinimumWidth(width);
    layout->addWidget(table_);

    verdict_ = new QLabel(text(tombolix::chance::fairnessVerdict(messages, report)), this);
    verdict_->setObjectName(QStringLiteral("FairnessVerdict"));
    verdict_->setWordWrap(true);
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    // The layout does not ask a wrapped label how tall it gets at the dialog's smallest width; it is told.
    verdict_->setMinimumHeight(verdict_->heightForWidth(width));
    layout->addWidget(verdict_);
    layout->addStretch(1);

    // The button's text from the messages too: the toolkit's own "Close" stays English without its translation.
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("FairnessButtons"));
    // The single button closes through reject(), the same path as the Escape key.
    buttons->addButton(text(messages.text(Msg::FairnessClose)), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void showFairnessReport(QWidget* parent, ModalSeam& seam, DrawHistory& draws, const tombolix::MessageTable& messages,
                        tombolix::DayNumber start, tombolix::DayNumber end) {
    std::optional<tombolix::chance::FairnessReport> report;
    {
        // The busy cursor's scope ends before the dialog opens, so the normal cursor is back while
        // the report is being read.
        BusyCursor busy;
        std::vector<tombolix::Ziehung> history;
        // A failed read leaves report empty and opens no dialog.
        if (!draws.read(history)) return;
        report = tombolix::chance::fairnessReport(history, start, end);
    }
    // report is set here, because the failed read above is the only early exit.
    FairnessDialog dialog(parent, *report, start, end, messages);
    seam.runDialog(dialog);
}
