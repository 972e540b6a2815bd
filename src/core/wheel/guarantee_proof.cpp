/*
 * Decides whether a wheel keeps its guarantee by checking every m-subset. The number version
 * validates its input, maps numbers to labels and hands over to the label version.
 */
#include "core/wheel/guarantee_proof.h"

#include <algorithm>

#include "core/wheel/best_hits.h"
#include "core/wheel/chosen_labels.h"
#include "core/wheel/wheel_input.h"

namespace tombolix::wheel {

bool holdsGuarantee(const std::vector<Ticket>& tickets, const std::vector<int>& numbers, Guarantee guarantee) {
    checkWheelInput(numbers, guarantee);
    checkTickets(tickets, numbers);
    const ChosenLabels labels(numbers);
    return holdsGuaranteeOnLabels(labels.labelsOf(tickets), labels.count(), guarantee);
}

bool holdsGuaranteeOnLabels(const std::vector<LabelSet>& tickets, int labels, Guarantee guarantee) {
    const BestHits best(tickets, labels, guarantee.of);
    const std::vector<std::uint8_t>& ofM = best.ofSize(guarantee.of);
    // Each value read for size m must reach t. If the table is empty, all_of returns true.
    return std::all_of(ofM.begin(), ofM.end(), [&](std::uint8_t hits) { return hits >= guarantee.hits; });
}

}  // namespace tombolix::wheel
