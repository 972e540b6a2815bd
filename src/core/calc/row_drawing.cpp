// Drawing the rows of a run under the shared budget, and the row phase that writes them.
// The order and number of random draws is part of the contract, so every duplicate is drawn and thrown
// away exactly where the algorithm does it.
#include <algorithm>
#include <bit>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/convert.h"
#include "core/settings/message_table.h"
#include "core/calc/engine.h"

namespace tombolix {

namespace {

bool holdsFiveNumbers(const std::vector<int>& pool) {
    const std::set<int> distinct(pool.begin(), pool.end());
    return distinct.size() >= 5;
}

void sortMainNumbers(Kandidat& candidate) {
    std::sort(candidate.values.begin(), candidate.values.begin() + 5);
}

// The last quarter of the budget relaxes three history limits, from row 3 on only.
void loosen(EngineContext& context, int row) {
    if (row < 3) return;
    Berechnungsoptionen& o = context.options;
    const int n = context.laufzaehler;
    if (n == context.maxLaeufe - 20000) o.engineSetPosition(Spin::HistoryHits, 6);
    if (n == context.maxLaeufe - 10000) {
        o.engineSetPosition(Spin::DrawBeforeLimit, 2);
        o.engineSetPosition(Spin::LastDrawLimit, 1);
    }
    if (n == context.maxLaeufe - 5000) {
        o.engineSetPosition(Spin::DrawBeforeLimit, 3);
        o.engineSetPosition(Spin::LastDrawLimit, 2);
    }
}

}  // namespace

std::string candidateText(int row, const Kandidat& candidate, const MessageTable& messages) {
    const auto& v = candidate.values;
    std::string text = std::to_string(row) + "." + messages.text(Msg::Tip) + ":  " + std::to_string(v[0]) + " " +
                       std::to_string(v[1]) + "  " + std::to_string(v[2]) + "  " + std::to_string(v[3]) + "  " +
                       std::to_string(v[4]);
    if (row == 7 || row == 9) text += "  " + std::to_string(v[5]);
    if (row == 3)
        text += "    QS: ";
    else if (row == 2 || row == 4)
        text += "   QS: ";
    else
        text += "  QS: ";
    return text + std::to_string(candidate.crossSum());
}

Kandidat fillRow(EngineContext& context, const std::vector<int>& pool, int row) {
    Kandidat candidate;
    // A pool without five different numbers could never complete a row.
    if (!holdsFiveNumbers(pool)) return candidate;

    const auto poolSize = static_cast<std::uint32_t>(pool.size());
    // Pool numbers within 0…63 (always, unless a damaged history brought others): the numbers drawn so far
    // are kept as a bit set, which finds a repeat at once and gives the ascending order without a sort.
    const bool poolInRange = std::all_of(pool.begin(), pool.end(), [](int v) { return v >= 0 && v <= 63; });
    const int* entries = pool.data();
    EngineHost& host = context.host;
    const LastDrawMasks lastMasks = lastDrawMasks(context.last);
    std::optional<std::uint64_t> mainBits;  // the candidate's, for the rules
    int k = 1;  // next main-number position to fill, 1…5; 6 once a candidate passed
    while (k < 6 && context.laufzaehler < context.maxLaeufe) {
        // Now and then the host is asked whether to stop and handles its events; the stop can also come
        // in while it does, which leaves this candidate without Euro numbers. Between two looks its last
        // answer stands.
        const bool look = --context.candidatesToLook <= 0;
        if (look) {
            context.candidatesToLook = std::max(1, host.candidatesPerLook());
            if (host.stopped()) {
                context.stopSeen = true;
                break;
            }
            host.processEvents();
            context.stopSeen = host.stopped();
        } else if (context.stopSeen) {
            break;
        }
        ++context.laufzaehler;
        // Half the budget gone (exactly half: an odd budget has no such count): the forced pair is
        // given up for the rest of the run.
        if (2 * static_cast<long long>(context.laufzaehler) == context.maxLaeufe)
            context.options.engineSetChecked(Check::ForcedPair, false);
        loosen(context, row);

        if (poolInRange) {
            // The generator's state stays in a register for the whole row.
            std::uint32_t seed = context.random.seed();
            std::uint64_t used = 0;
            for (; k <= 5;) {
                const std::uint64_t bit = std::uint64_t{1} << entries[Zufall::nextFrom(seed, poolSize)];
                if ((used & bit) == 0) {
                    used |= bit;
                    ++k;
                }
            }
            context.random.setSeed(seed);
            // Five different numbers: their bits in ascending order are the sorted row, and the rules'
            // bit set unless a 0 is among them.
            if ((used & 1) == 0)
                mainBits = used;
            else
                mainBits.reset();
            for (std::size_t i = 0; i < 5; ++i, used &= used - 1)
                candidate.values[i] = std::countr_zero(used);
            if (!context.stopSeen) chooseEuroNumbers(context, candidate);
        } else {
            while (candidate.values[4] == 0 && k <= 5) {
                const auto slot = static_cast<std::size_t>(k - 1);
                const int drawn = entries[context.random.next(poolSize)];
                candidate.values[slot] = drawn;
                if (std::find(candidate.values.begin(), candidate.values.begin() + (k - 1), drawn) !=
                    candidate.values.begin() + (k - 1))
                    candidate.values[slot] = 0;
                else
                    ++k;
            }
            if (!context.stopSeen) chooseEuroNumbers(context, candidate);
            sortMainNumbers(candidate);
            mainBits = mainNumberBits(candidate.values);
        }
        if (look) host.candidate(row, candidate);
        if (!acceptCandidate(context, candidate, row, lastMasks, mainBits)) {
            candidate = Kandidat{};
            k = 1;
        }
    }
    // The budget ran out in this row: even a candidate that just passed does not count.
    if (context.laufzaehler >= context.maxLaeufe) candidate = Kandidat{};
    sortMainNumbers(candidate);
    return candidate;
}

RowPhaseResult calculateRows(EngineContext& context, const std::array<SlateRowInput, 12>& slate) {
    RowPhaseResult result;
    PoolResult pool = buildPool(context);
    if (pool.cancelled) {
        result.cancelled = true;
        return result;
    }
    result.pool = std::move(pool.entries);

    context.host.status(context.messages.text(Msg::CalculationStarts));
    context.laufzaehler = 0;
    context.host.showTipOverview();
    // This run's rows follow the list tips.
    if (context.tippspeicher.size() > context.listTips) context.tippspeicher.resize(context.listTips);

    const bool drawable = holdsFiveNumbers(result.pool);
    for (int r = 1; r <= 12; ++r) {
        const SlateRowInput& input = slate[static_cast<std::size_t>(r - 1)];
        std::array<int, 7> values{};
        std::optional<std::string> crossSum;
        if (input.locked) {
            for (std::size_t i = 0; i < 7; ++i) {
                const auto value = toInt(input.texts[i]);
                if (!value)
                    throw std::runtime_error(message(Msg::LockedRowNotANumber, {std::to_string(r), std::to_string(i + 1),
                                                                                 notAnIntegerMessage(input.texts[i])}));
                values[i] = *value;
            }
        } else {
            const bool empty = !drawable || r > context.options.position(Spin::Rows) ||
                               (r >= 2 && context.laufzaehler >= context.maxLaeufe);
            if (r <= context.options.position(Spin::Rows)) ++result.rowsWanted;
            if (!empty) values = fillRow(context, result.pool, r).values;
            if (values[4] != 0 && values[5] != 0 && values[6] != 0) ++result.rowsCalculated;
            crossSum = std::to_string(values[0] + values[1] + values[2] + values[3] + values[4]);
        }
        context.host.rowWritten(r, values, crossSum);
        result.rows[static_cast<std::size_t>(r - 1)] = values;
        context.tippspeicher.push_back({values[0], values[1], values[2], values[3], values[4]});
    }
    result.budgetExhausted = !drawable || context.laufzaehler >= context.maxLaeufe;
    result.stopped = context.stopSeen;
    return result;
}

}  // namespace tombolix
