/*
 * Searches for a wheel that is fixed under the cycle, using simulated annealing on whole orbits.
 * Tickets sit in a CoverageCounter orbit by orbit, each orbit a random first ticket and its n
 * shifts. A move takes an uncovered m-subset and a ticket holding t − 1 of it, then swaps one
 * label and makes the same shifted swap on every image in that orbit. A worsening move is undone
 * unless the Metropolis test accepts it. The temperature cools geometrically and is reset to hot
 * once it falls too low.
 */
#include "core/wheel/orbit_annealer.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/wheel/ticket.h"

namespace tombolix::wheel {

namespace {

// Per ticket as in wheel_annealer.cpp; an orbit's move changes the cost n times as much.
constexpr double kOrbitHottest = 0.5;
constexpr double kOrbitColdest = 0.05;
constexpr double kOrbitCooling = 0.999;
constexpr std::uint64_t kOrbitCheckEvery = 1 << 16;

// Rotates labels below `length` by `by` modulo the length and leaves higher labels where they are.
// The set version maps each member bit in turn.
class Cycle {
public:
    Cycle(int length) : length_(length) {}
    int shifted(int label, int by) const { return label < length_ ? (label + by) % length_ : label; }
    LabelSet shifted(LabelSet set, int by) const {
        LabelSet image = 0;
        for (; set != 0; set &= set - 1) image |= LabelSet{1} << shifted(std::countr_zero(set), by);
        return image;
    }

private:
    int length_;
};

}  // namespace

std::vector<LabelSet> annealOrbits(int labels, Guarantee guarantee, int cycle, std::size_t orbits, WheelRandom& random,
                                   std::uint64_t& work, const OrbitLimits& limits) {
    const Cycle shift(cycle);
    const auto n = static_cast<std::size_t>(cycle);
    CoverageCounter counter(labels, guarantee);
    counter.addWork(work);
    // Ticket o · n + i is the first ticket of orbit o shifted by i.
    for (std::size_t o = 0; o < orbits; ++o) {
        LabelSet first = 0;
        // Draws until five distinct labels are set; drawing a label already present changes
        // nothing.
        while (bitCount(first) < kTicketNumbers)
            first |= LabelSet{1} << random.below(static_cast<std::uint32_t>(labels));
        // All n shifts are added even if the orbit is shorter, so its images repeat.
        for (int i = 0; i < cycle; ++i) counter.add(shift.shifted(first, i));
    }

    const int nearMiss = guarantee.hits - 1;
    const double scale = static_cast<double>(cycle);
    double temperature = kOrbitHottest * scale;
    std::size_t moves = 0;
    const std::size_t movesPerTemperature = orbits * kTicketNumbers * static_cast<std::size_t>(labels - kTicketNumbers);
    std::uint64_t nextCheck = counter.work() + kOrbitCheckEvery;
    std::vector<LabelSet> cover;
    while (counter.work() < limits.work) {
        if (counter.uncoveredCount() == 0) {
            cover = counter.tickets();
            break;
        }
        const LabelSet target = counter.uncoveredAt(random.below(static_cast<std::uint32_t>(counter.uncoveredCount())));
        // A ticket one label short of the target, as one image of its orbit's first ticket.
        std::size_t chosen = counter.randomTicketHolding(target, nearMiss, random);
        if (chosen == SIZE_MAX) chosen = random.below(static_cast<std::uint32_t>(counter.tickets().size()));
        const LabelSet ticket = counter.tickets()[chosen];
        const std::size_t orbit = chosen / n;
        // Shifting by `back` takes the chosen image back to the orbit's first ticket. With n = 19
        // and the image at shift 3, back is 16: label 5 maps to 2, and image 3 later gets 2
        // shifted by 3, which is 5 again.
        const int back = cycle - static_cast<int>(chosen % n);
        const int out = shift.shifted(random.memberOf(ticket & ~target), back);
        const int in = shift.shifted(random.memberOf(target & ~ticket), back);
        // The images' changes may touch the same subsets, so each is priced after the ones before it.
        int delta = 0;
        // priceSwap counts against the current state and commitSwap needs nothing changed since
        // pricing, so each image is committed straight after it is priced.
        for (int i = 0; i < cycle; ++i) {
            delta +=
                counter.priceSwap(orbit * n + static_cast<std::size_t>(i), shift.shifted(out, i), shift.shifted(in, i));
            counter.commitSwap();
        }
        // A positive delta means more subsets are uncovered. Such a move is kept with probability
        // exp(−delta / T), and otherwise each image gets the reverse swap. For example, delta 19
        // at T = 0.5 · 19 keeps it with probability exp(−2), about 0.14.
        if (delta > 0 && random.unit() >= std::exp(-delta / temperature))
            for (int i = 0; i < cycle; ++i) {
                counter.priceSwap(orbit * n + static_cast<std::size_t>(i), shift.shifted(in, i), shift.shifted(out, i));
                counter.commitSwap();
            }

        // Moves per temperature are orbits · 5 · (labels − 5), for example 7 · 5 · 15 = 525 for 7
        // orbits on 20 labels.
        if (++moves >= movesPerTemperature) {
            moves = 0;
            temperature *= kOrbitCooling;
            if (temperature < kOrbitColdest * scale) temperature = kOrbitHottest * scale;
        }
        // goOn is asked only once every 65 536 work steps.
        if (counter.work() >= nextCheck) {
            nextCheck = counter.work() + kOrbitCheckEvery;
            if (limits.goOn && !limits.goOn(counter.work())) break;
        }
    }
    // The counter started from the incoming work, so this stores the running total. `cover` stays
    // empty if the limit or goOn ended the search first.
    work = counter.work();
    return cover;
}

}  // namespace tombolix::wheel
