#include "core/wheel/wheel_builder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "core/wheel/chosen_labels.h"
#include "core/wheel/coverage_counter.h"
#include "core/wheel/greedy_cover.h"
#include "core/wheel/guarantee_proof.h"
#include "core/wheel/known_designs.h"
#include "core/wheel/orbit_annealer.h"
#include "core/wheel/wheel_annealer.h"
#include "core/wheel/wheel_input.h"
#include "core/wheel/wheel_lower_bound.h"
#include "core/wheel/wheel_random.h"

namespace tombolix::wheel {

namespace {

using Clock = std::chrono::steady_clock;

// Longer budgets are not refused, only not counted beyond this (about four months).
constexpr double kLongestBudget = 1e7;
// Progress at least this often, as shares of the budget.
constexpr double kProgressStep = 0.02;
// The search for wheels made of orbits takes this share of the budget, from this many numbers on (below
// it the plain search does as well).
constexpr double kOrbitShare = 0.3;
constexpr int kFewestLabelsForOrbits = 12;

std::vector<LabelSet> everyFive(int labels) {
    std::vector<LabelSet> tickets;
    const LabelSet end = LabelSet{1} << labels;
    for (LabelSet set = firstSubset(kTicketNumbers); set < end; set = nextSubset(set)) tickets.push_back(set);
    return tickets;
}

std::vector<LabelSet> withoutRepeats(std::vector<LabelSet> tickets) {
    std::sort(tickets.begin(), tickets.end());
    tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
    return tickets;
}

// The smaller of the greedy wheel and, for t = m, the known design's start (greedily completed) that proves
// to hold; every five labels when neither does, which cannot fail. The designs cover every t-subset: for
// t < m far smaller wheels exist, and the annealing does not get there from a design.
std::vector<LabelSet> provenStart(int labels, Guarantee guarantee, WheelRandom& random, std::uint64_t& work) {
    auto completed = [&](const std::vector<LabelSet>& first) {
        CoverageCounter counter(labels, guarantee);
        for (LabelSet ticket : first) counter.add(ticket);
        completeGreedily(counter, random);
        work += counter.work();
        return counter.tickets();
    };
    std::vector<LabelSet> start;
    const std::vector<LabelSet> design = guarantee.hits == guarantee.of ? knownDesignStart(labels, guarantee)
                                                                        : std::vector<LabelSet>{};
    if (!design.empty()) {
        std::vector<LabelSet> completedDesign = completed(design);
        if (holdsGuaranteeOnLabels(completedDesign, labels, guarantee)) start = std::move(completedDesign);
    }
    std::vector<LabelSet> greedy = completed({});
    if ((start.empty() || greedy.size() < start.size()) && holdsGuaranteeOnLabels(greedy, labels, guarantee))
        start = std::move(greedy);
    return start.empty() ? everyFive(labels) : start;
}

}  // namespace

WheelResult buildWheel(const WheelRequest& request, const WheelHost& host) {
    checkWheelInput(request.numbers, request.guarantee);
    if (!std::isfinite(request.seconds) || request.seconds < 0)
        throw std::invalid_argument("the time for building a wheel must be zero or more seconds");
    const Clock::time_point begin = Clock::now();
    const double seconds = std::min(request.seconds, kLongestBudget);
    const Clock::time_point cap =
        begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(2 * seconds + 1));
    const ChosenLabels chosen(request.numbers);
    const int v = chosen.count();
    const Guarantee guarantee = request.guarantee;

    WheelResult result;
    result.lowerBound = wheelLowerBound(v, guarantee);
    std::vector<LabelSet> best;
    std::vector<LabelSet> fallback;
    if (guarantee.hits == kTicketNumbers) {
        fallback = best = everyFive(v);
    } else {
        WheelRandom random(request.seed);
        std::uint64_t work = 0;
        fallback = best = provenStart(v, guarantee, random, work);
        const auto budget = static_cast<std::uint64_t>(seconds * kWorkStepsPerSecond);
        auto share = [&](std::uint64_t done) {
            const double byWork = budget == 0 ? 1 : static_cast<double>(done) / static_cast<double>(budget);
            const double byTime = std::chrono::duration<double>(Clock::now() - begin).count() / (2 * seconds + 1);
            return std::min(1.0, std::max(byWork, byTime));
        };
        auto report = [&](std::uint64_t done) {
            if (host.progress) host.progress(best.size(), share(done));
        };
        report(work);
        double nextProgress = kProgressStep;
        auto goOn = [&](std::uint64_t done) {
            if (host.stopRequested && host.stopRequested()) return !(result.stopped = true);
            if (Clock::now() >= cap) return !(result.timeCapped = true);
            if (share(done) >= nextProgress) {
                nextProgress = share(done) + kProgressStep;
                report(done);
            }
            return true;
        };
        const auto fewestPossible = static_cast<std::size_t>(result.lowerBound);

        if (v >= kFewestLabelsForOrbits && best.size() > fewestPossible && work < budget) {
            // Orbits of the cycle on all labels but one, fewer each time one is found, for a share of the budget.
            const int cycle = v - 1;
            const auto n = static_cast<std::size_t>(cycle);
            OrbitLimits limits;
            limits.work = work + static_cast<std::uint64_t>(kOrbitShare * static_cast<double>(budget - work));
            limits.goOn = goOn;
            for (std::size_t orbits = (best.size() - 1) / n; orbits >= 1 && orbits * n >= fewestPossible; --orbits) {
                std::vector<LabelSet> cover =
                    withoutRepeats(annealOrbits(v, guarantee, cycle, orbits, random, work, limits));
                if (cover.empty()) break;
                if (cover.size() < best.size()) best = std::move(cover), report(work);
            }
        }
        if (!result.stopped && !result.timeCapped && best.size() > fewestPossible) {
            CoverageCounter counter(v, guarantee);
            for (LabelSet ticket : best) counter.add(ticket);
            counter.addWork(work);
            AnnealLimits limits;
            limits.work = budget;
            limits.floor = fewestPossible;
            limits.found = [&](const std::vector<LabelSet>& cover) {
                best = cover;
                report(counter.work());
            };
            limits.goOn = goOn;
            annealCover(counter, random, limits);
        }
        best = withoutRepeats(std::move(best));
    }

    result.proven = holdsGuaranteeOnLabels(best, v, guarantee);
    if (!result.proven) {
        // A fault of the optimiser: the fallback was proven before it started.
        best = fallback;
        result.proven = holdsGuaranteeOnLabels(best, v, guarantee);
    }
    result.tickets = chosen.ticketsOf(best);
    if (host.progress) host.progress(result.tickets.size(), 1.0);
    return result;
}

}  // namespace tombolix::wheel
