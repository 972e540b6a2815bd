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

// The smaller of the greedy wheel and the known design's start (greedily completed) that proves to hold;
// every five labels when neither does, which cannot fail.
std::vector<LabelSet> provenStart(int labels, Guarantee guarantee, WheelRandom& random, std::uint64_t& work) {
    auto completed = [&](const std::vector<LabelSet>& first) {
        CoverageCounter counter(labels, guarantee);
        for (LabelSet ticket : first) counter.add(ticket);
        completeGreedily(counter, random);
        work += counter.work();
        return counter.tickets();
    };
    std::vector<LabelSet> start;
    const std::vector<LabelSet> design = knownDesignStart(labels, guarantee);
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
    const Clock::time_point cap = begin + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(2 * seconds + 1));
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
        std::uint64_t startWork = 0;
        fallback = provenStart(v, guarantee, random, startWork);
        CoverageCounter counter(v, guarantee);
        for (LabelSet ticket : fallback) counter.add(ticket);
        counter.addWork(startWork);
        const auto budget = static_cast<std::uint64_t>(seconds * kWorkStepsPerSecond);
        auto share = [&] {
            const double work = budget == 0 ? 1 : static_cast<double>(counter.work()) / static_cast<double>(budget);
            const double time = std::chrono::duration<double>(Clock::now() - begin).count() / (2 * seconds + 1);
            return std::min(1.0, std::max(work, time));
        };
        best = fallback;
        if (host.progress) host.progress(best.size(), share());
        double nextProgress = kProgressStep;
        AnnealLimits limits;
        limits.work = budget;
        limits.floor = static_cast<std::size_t>(result.lowerBound);
        limits.found = [&](const std::vector<LabelSet>& cover) {
            best = cover;
            if (host.progress) host.progress(best.size(), share());
        };
        limits.goOn = [&] {
            if (host.stopRequested && host.stopRequested()) return !(result.stopped = true);
            if (Clock::now() >= cap) return !(result.timeCapped = true);
            if (host.progress && share() >= nextProgress) {
                nextProgress = share() + kProgressStep;
                host.progress(best.size(), share());
            }
            return true;
        };
        if (best.size() > limits.floor) annealCover(counter, random, limits);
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
