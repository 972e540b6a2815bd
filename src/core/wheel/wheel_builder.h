#pragma once
// Building a wheel: as few tickets as a time budget finds that keep a guarantee on the chosen numbers.
//
// The smaller of a greedy wheel and, for t = m where one fits, a known design cut down or greedily
// extended to the chosen count (known_designs.h) is proven and kept as the fallback. From 12 numbers on,
// up to 30 % of the budget then looks for smaller wheels made of orbits of a cycle (orbit_annealer.h); the
// rest goes to simulated annealing (wheel_annealer.h), which shrinks the best wheel one ticket at a time.
// The search ends early at wheelLowerBound, as nothing is smaller. The smallest wheel found is proven with
// holdsGuarantee before it is returned, and should that ever fail the fallback is returned instead: a
// wheel is never returned unproven. "5 if 5" takes every five of the chosen numbers.
//
// The same numbers (in any order), guarantee, seed and seconds give the same tickets, run after run and on
// a faster or slower machine: the budget is counted in work steps (coverage counts read or written, with
// the fixed costs of a move priced in counts), seconds × kWorkStepsPerSecond, not in time. Wall time only
// drives the progress and a hard cap of 2 × seconds + 1 s against a machine far slower than the one the
// rate was measured on; a build the cap ends (like one the stop request ends) returns the smallest proven
// wheel so far, which then depends on timing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/wheel/guarantee.h"
#include "core/wheel/ticket.h"

namespace tombolix::wheel {

// Somewhat less than what one core of the development machine does per second (510–600 million for every
// kind of guarantee, in processor time on a busy machine), so a build rarely overruns its seconds there.
inline constexpr double kWorkStepsPerSecond = 450e6;

struct WheelRequest {
    std::vector<int> numbers;  // 6…25 distinct main numbers of 1…50, in any order
    Guarantee guarantee;
    std::uint64_t seed = 1;
    double seconds = 5;  // the budget; 0 returns the fallback
};

struct WheelHost {
    // On the building thread, when a smaller wheel is found and every few percent of the budget: the
    // tickets of the smallest wheel so far and the share of the budget used (0…1).
    std::function<void(std::size_t tickets, double share)> progress;
    // Asked many times a millisecond once the start wheel stands (which takes up to a few tenths of a second
    // with 25 numbers); true ends the build with the smallest wheel so far.
    std::function<bool()> stopRequested;
};

struct WheelResult {
    std::vector<Ticket> tickets;  // each ticket's numbers ascending, the tickets in lexicographic order
    bool proven = false;  // holdsGuarantee said yes to exactly these tickets
    bool stopped = false;  // ended by the stop request
    bool timeCapped = false;  // ended by the time cap, before the budget was used up
    std::int64_t lowerBound = 0;  // wheelLowerBound: reaching it ends the build early, as nothing is smaller
};

// Throws std::invalid_argument as checkWheelInput does, and for seconds that are negative or not finite.
WheelResult buildWheel(const WheelRequest& request, const WheelHost& host = {});

}  // namespace tombolix::wheel
