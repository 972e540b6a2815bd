#include "core/wheel/greedy_cover.h"

#include <algorithm>

#include "core/wheel/ticket.h"

namespace tombolix::wheel {

namespace {

// What weighing the tickets for one m-subset may cost, in coverage counts read.
constexpr std::int64_t kWeighingPerTicket = 1 << 18;
constexpr std::int64_t kFewestSampled = 16;

// `count` labels of `from` drawn at random, none twice.
LabelSet drawLabels(LabelSet from, int count, WheelRandom& random) {
    LabelSet drawn = 0;
    for (int i = 0; i < count; ++i) drawn |= LabelSet{1} << random.memberOf(from & ~drawn);
    return drawn;
}

}  // namespace

void completeGreedily(CoverageCounter& counter, WheelRandom& random) {
    const int v = counter.labels();
    const int t = counter.guarantee().hits;
    const int m = counter.guarantee().of;
    const LabelSet all = (LabelSet{1} << v) - 1;
    // A ticket covering S holds t of S (C(m, t) ways) and 5 − t other labels.
    const std::int64_t candidates = binomial(m, t) * binomial(v - t, kTicketNumbers - t);
    std::int64_t weighing = 0;
    for (int i = t; i <= m; ++i) weighing += binomial(kTicketNumbers, i) * binomial(v - kTicketNumbers, m - i);
    const bool weighAll = candidates * weighing <= kWeighingPerTicket;
    const std::int64_t sampled = std::max(kFewestSampled, kWeighingPerTicket / weighing);

    while (counter.uncoveredCount() > 0) {
        const LabelSet target = counter.uncoveredAt(0);
        LabelSet best = 0;
        std::size_t bestCover = 0;
        auto weigh = [&](LabelSet ticket) {
            const std::size_t covers = counter.wouldCover(ticket);
            if (covers > bestCover) best = ticket, bestCover = covers;
        };
        if (weighAll) {
            auto withCore = [&](LabelSet core) { forEachSubsetOfSize(all & ~core, kTicketNumbers - t, core, weigh); };
            forEachSubsetOfSize(target, t, 0, withCore);
        } else {
            for (std::int64_t i = 0; i < sampled; ++i) {
                const LabelSet core = drawLabels(target, t, random);
                weigh(core | drawLabels(all & ~core, kTicketNumbers - t, random));
            }
        }
        counter.add(best);
    }
}

}  // namespace tombolix::wheel
