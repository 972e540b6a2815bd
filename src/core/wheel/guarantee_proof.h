#pragma once
// The proof of a wheel: every m-subset of the chosen numbers is looked at, none is left to sampling.
#include <vector>

#include "core/wheel/guarantee.h"
#include "core/wheel/subset_rank.h"
#include "core/wheel/ticket.h"

namespace tombolix::wheel {

// True when for every m of the chosen numbers some ticket holds t of them. Throws std::invalid_argument as
// checkWheelInput and checkTickets do. A 25-number wheel takes a few milliseconds.
bool holdsGuarantee(const std::vector<Ticket>& tickets, const std::vector<int>& numbers, Guarantee guarantee);

// The same on tickets of labels 0…labels − 1 (at most five each), unchecked.
bool holdsGuaranteeOnLabels(const std::vector<LabelSet>& tickets, int labels, Guarantee guarantee);

}  // namespace tombolix::wheel
