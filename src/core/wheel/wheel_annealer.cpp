/*
 * Runs the annealing loop on a CoverageCounter, which holds the tickets and the uncovered
 * m-subsets and prices each swap. A step picks a random uncovered subset and a ticket, preferably
 * one holding t − 1 of the subset. It swaps one label of that ticket and commits the swap by the
 * Metropolis rule. Whenever nothing is uncovered, the cover is reported and its least useful
 * ticket removed, so the search carries on one ticket smaller. The temperature cools geometrically
 * and restarts at kHottest, and the host is asked every kCheckEvery work steps.
 */
#include "core/wheel/wheel_annealer.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/wheel/ticket.h"

namespace tombolix::wheel {

namespace {

constexpr double kHottest = 0.3;
constexpr double kColdest = 0.05;
constexpr double kCooling = 0.995;
constexpr std::uint64_t kCheckEvery = 1 << 16;

// The ticket whose removal uncovers the least; one of equals at random.
std::size_t leastUseful(CoverageCounter& counter, WheelRandom& random) {
    std::size_t chosen = 0;
    std::size_t fewest = SIZE_MAX;
    std::uint32_t equals = 0;
    for (std::size_t i = 0; i < counter.tickets().size(); ++i) {
        const std::size_t uncovers = counter.coveredOnlyBy(i);
        // Tie break over equals: the k-th equal ticket replaces the choice with probability 1/k,
        // so each of the equals ends up chosen with the same chance.
        if (uncovers < fewest) fewest = uncovers, chosen = i, equals = 1;
        else if (uncovers == fewest && random.below(++equals) == 0) chosen = i;
    }
    return chosen;
}

}  // namespace

void annealCover(CoverageCounter& counter, WheelRandom& random, const AnnealLimits& limits) {
    // A ticket holding t − 1 labels of the target reaches t with the one swap below.
    const int nearMiss = counter.guarantee().hits - 1;
    double temperature = kHottest;
    // exp(−Δ/T) for Δ = 0…kTabled − 1 at the current temperature.
    constexpr int kTabled = 16;
    std::array<double, kTabled> acceptance{};
    auto setTemperature = [&](double value) {
        temperature = value;
        for (int delta = 0; delta < kTabled; ++delta)
            acceptance[static_cast<std::size_t>(delta)] = std::exp(-delta / temperature);
    };
    setTemperature(kHottest);
    std::size_t moves = 0;
    std::uint64_t nextCheck = counter.work() + kCheckEvery;
    while (counter.work() < limits.work) {
        const std::vector<LabelSet>& tickets = counter.tickets();
        if (counter.uncoveredCount() == 0) {
            if (limits.found) limits.found(tickets);
            if (tickets.size() <= limits.floor) return;
            counter.removeAt(leastUseful(counter, random));
            continue;
        }
        const LabelSet target = counter.uncoveredAt(random.below(static_cast<std::uint32_t>(counter.uncoveredCount())));
        // A ticket one label short of covering the target; any ticket where there is none.
        std::size_t chosen = counter.randomTicketHolding(target, nearMiss, random);
        if (chosen == SIZE_MAX) chosen = random.below(static_cast<std::uint32_t>(tickets.size()));
        // out lies in the ticket but not the target, in lies in the target but not the ticket, so
        // the ticket gains one target label.
        const int out = random.memberOf(tickets[chosen] & ~target);
        const int in = random.memberOf(target & ~tickets[chosen]);
        // delta is the change in the uncovered count. Improvements and ties always pass; at T =
        // 0.3 a delta of 1 passes with exp(−3.33) ≈ 3.6 %, at 0.05 with about 2·10⁻⁹.
        const int delta = counter.priceSwap(chosen, out, in);
        if (delta <= 0 || random.unit() < (delta < kTabled ? acceptance[static_cast<std::size_t>(delta)]
                                                           : std::exp(-delta / temperature)))
            counter.commitSwap();

        // One temperature for about as many moves as one ticket has swaps, times the tickets.
        if (++moves >= tickets.size() * static_cast<std::size_t>(counter.labels() - kTicketNumbers)) {
            moves = 0;
            setTemperature(temperature * kCooling < kColdest ? kHottest : temperature * kCooling);
        }
        // goOn is asked once per 65 536 work steps; false leaves the tickets as the counter holds
        // them.
        if (counter.work() >= nextCheck) {
            nextCheck = counter.work() + kCheckEvery;
            if (limits.goOn && !limits.goOn(counter.work())) return;
        }
    }
}

}  // namespace tombolix::wheel
