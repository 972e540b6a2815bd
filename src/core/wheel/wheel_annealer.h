#pragma once
// The optimiser: simulated annealing on a fixed number of tickets b, the cost being the m-subsets left
// uncovered. A move takes a random uncovered m-subset S and a ticket holding t − 1 of it, and swaps one of
// the ticket's labels outside S for one of S's labels outside the ticket, so the ticket then covers S; the
// move is kept when it uncovers no more than it covers, else with probability exp(−Δ/T). Whenever nothing
// is uncovered the tickets are a new smallest cover; the ticket whose removal uncovers the least goes, and
// the search goes on with b − 1. The temperature falls geometrically, from accepting one more uncovered
// subset about one move in thirty to hardly ever, and then starts again from the top.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/wheel/coverage_counter.h"
#include "core/wheel/wheel_random.h"

namespace tombolix::wheel {

struct AnnealLimits {
    std::uint64_t work = 0;  // the counter's work() at which the search ends
    std::size_t floor = 1;  // no smaller cover exists: the search ends on reaching it
    // Asked every few thousand work steps with the work done; false ends the search.
    std::function<bool(std::uint64_t work)> goOn;
    // Each smaller cover found, as the counter holds it.
    std::function<void(const std::vector<LabelSet>& cover)> found;
};

// Starts from the counter's tickets, which must cover everything.
void annealCover(CoverageCounter& counter, WheelRandom& random, const AnnealLimits& limits);

}  // namespace tombolix::wheel
