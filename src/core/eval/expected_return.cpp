/*
 * Prices a single tip at a draw's quotes: for each winning class of that date, the chance a random
 * tip lands in it times the sheet's quote is summed into perTip. Classes whose quote is unreadable
 * are skipped and collected. expectedReturnText states the sum in money and as a share of the
 * stake.
 */
#include "core/eval/expected_return.h"

#include <algorithm>
#include <cmath>

#include "core/base/convert.h"
#include "core/settings/number_text.h"
#include "core/stats/chance.h"
#include "core/stats/chance_text.h"

namespace tombolix {

ExpectedReturn expectedReturn(const WinningsSheet& sheet, DayNumber drawDate, int euroMax) {
    ExpectedReturn figures;
    const auto rows = winningsRows(drawDate);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto quote = toDecimal(sheet.quotes[r], sheet.decimalSeparator);
        // A quote that fails conversion, or is infinite or NaN, would spoil the whole sum, so its
        // class is named instead of counted.
        if (!quote || !std::isfinite(*quote)) {
            figures.unknownClasses.push_back(rows[r].number);
            continue;
        }
        figures.perTip += chance::mainHitProbability(rows[r].mainHits) *
                          chance::euroHitProbability(rows[r].euroHits, euroMax) * *quote;
    }
    // Sorted so the text names the left-out classes in ascending order, whatever order the rows
    // come in.
    std::sort(figures.unknownClasses.begin(), figures.unknownClasses.end());
    return figures;
}

std::string expectedReturnText(const MessageTable& messages, const ExpectedReturn& figures) {
    const auto cents = static_cast<long long>(std::llround(figures.perTip * 100));
    // perTip·100 is cents, and times 100 over the 200-cent stake gives percent. For example, 0.92
    // gives 92 cents, which is 46 %; from 10 % up the figure is shown without a decimal.
    const double percent = figures.perTip * 100 * 100 / static_cast<double>(kStakeCents);
    std::string text = fillIn(messages.text(Msg::ExpectedReturn),
                              {moneyText(messages, cents), moneyText(messages, kStakeCents),
                               chance::decimalText(messages, percent, percent >= 10 ? 0 : 1)});
    if (!figures.unknownClasses.empty()) {
        std::string classes;
        for (int c : figures.unknownClasses) classes += (classes.empty() ? "" : ", ") + std::to_string(c);
        text += " " + fillIn(messages.text(Msg::ExpectedReturnUnknown), {classes});
    }
    return text;
}

}  // namespace tombolix
