/*
 * Tallies a wheel's best hits over every j-subset of the chosen numbers and scales the counts to
 * draws of the whole game.
 */
#include "core/wheel/wheel_outcomes.h"

#include <algorithm>

#include "core/wheel/best_hits.h"
#include "core/wheel/chosen_labels.h"
#include "core/wheel/wheel_input.h"

namespace tombolix::wheel {

WheelOutcomes wheelOutcomes(const std::vector<Ticket>& tickets, const std::vector<int>& numbers) {
    checkTickets(tickets, numbers);
    const ChosenLabels labels(numbers);
    const int v = labels.count();
    const BestHits best(labels.labelsOf(tickets), v, kTicketNumbers);
    WheelOutcomes outcomes;
    for (int j = 0; j <= kTicketNumbers; ++j) {
        const std::vector<std::uint8_t>& ofJ = best.ofSize(j);
        const auto J = static_cast<std::size_t>(j);
        for (std::uint8_t hits : ofJ) ++outcomes.subsets[J][hits];
        // The minimum of one figure per j-subset is what the wheel guarantees for that j.
        outcomes.guaranteed[J] = *std::min_element(ofJ.begin(), ofJ.end());
        // Each j-subset stands for this many draws; for v = 10, j = 3 that is C(40, 2) = 780.
        const std::int64_t drawsPerSubset = binomial(kHighestMainNumber - v, kTicketNumbers - j);
        for (std::size_t h = 0; h < 6; ++h) outcomes.draws[J][h] = outcomes.subsets[J][h] * drawsPerSubset;
    }
    return outcomes;
}

}  // namespace tombolix::wheel
