/*
 * Fills a fixed table of six rows and seven read-only cells from a wheel's outcome counts; the
 * constructor fills it with dashes once, so the columns are sized before any wheel exists.
 */
#include "ui/wheel/wheel_outcome_table.h"

#include <QHeaderView>

#include "core/stats/chance_text.h"
#include "core/wheel/subset_rank.h"
#include "ui/base/message_text.h"

namespace wheel = tombolix::wheel;
using tombolix::Msg;

WheelOutcomeTable::WheelOutcomeTable(QWidget* parent) : QTableWidget(6, 7, parent) {
    setObjectName(QStringLiteral("WheelOutcomes"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    showWheel(nullptr);
}

void WheelOutcomeTable::showWheel(const tombolix::wheel::WheelPlay* play) {
    // One row per count of drawn numbers among the chosen ones, five first; without a wheel, dashes.
    QStringList headers{messageText(Msg::WheelColumnDrawn), messageText(Msg::WheelColumnGuaranteed)};
    for (int h = 5; h >= 2; --h) headers << messageText(Msg::WheelColumnHits, h);
    headers << messageText(Msg::WheelColumnShare);
    setHorizontalHeaderLabels(headers);
    const tombolix::MessageTable& messages = tombolix::currentMessages();
    const auto percent = [&](double share) {
        return QString::fromStdString(tombolix::chance::percentText(messages, share) +
                                      std::string(tombolix::kNoBreakSpace) + "%");
    };
    const QString none = QStringLiteral("–");
    // binomial(50, 5) = 2,118,760 draws of five from fifty.
    const double allDraws = static_cast<double>(wheel::binomial(50, 5));
    for (int row = 0; row < 6; ++row) {
        // Row 0 is five drawn among the chosen numbers, row 5 none.
        const auto j = static_cast<std::size_t>(5 - row);
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, column, item);
        };
        cell(0, messageText(Msg::WheelRowDrawn, static_cast<int>(j)));
        if (!play) {
            for (int column = 1; column < 7; ++column) cell(column, none);
            continue;
        }
        cell(1, QString::number(play->outcomes.guaranteed[j]));
        std::int64_t subsets = 0, draws = 0;
        // The row's totals over every hit count 0…5, the divisors of its shares.
        for (std::size_t h = 0; h < 6; ++h) {
            subsets += play->outcomes.subsets[j][h];
            draws += play->outcomes.draws[j][h];
        }
        for (int h = 5; h >= 2; --h) {
            const std::int64_t count = play->outcomes.subsets[j][static_cast<std::size_t>(h)];
            // Hit count h goes to column 7 - h: 5 to column 2, 2 to column 5. A zero count shows a
            // dash, and so does a row with no subsets, which also keeps it from dividing by zero.
            cell(7 - h, count == 0 || subsets == 0 ? none : percent(static_cast<double>(count) / subsets));
        }
        // The share of all draws that put j of the chosen numbers among the drawn ones.
        cell(6, percent(static_cast<double>(draws) / allDraws));
    }
    resizeColumnsToContents();
}
