#pragma once
// What one tip returns on average at a draw's quotes: each winning class's chance for a random tip times
// its quote. Below the stake, as every lottery is; the figure says by how much.
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/eval/winnings.h"
#include "core/settings/message_table.h"

namespace tombolix {

inline constexpr long long kStakeCents = 200;  // one tip

struct ExpectedReturn {
    double perTip = 0;                // in the quotes' money: Σ P(class) · quote over the classes with a quote
    std::vector<int> unknownClasses;  // classes whose quote is no number ("-"): left out, named; 1 first
};

// The sheet's quotes (read with its decimal separator) for a draw of that date with Euro numbers 1…euroMax.
ExpectedReturn expectedReturn(const WinningsSheet& sheet, DayNumber drawDate, int euroMax);

// "Bei diesen Quoten bringt ein Tipp im Mittel 0,92 € seiner 2,00 € zurück (46 %)." in the table's
// language, with the classes left out named after it.
std::string expectedReturnText(const MessageTable& messages, const ExpectedReturn& figures);

}  // namespace tombolix
