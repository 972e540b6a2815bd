// The acceptance test of a candidate row. Every rule reads its options when it is applied, because the
// row drawing changes some of them during a run.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/calc/engine.h"
#include "core/calc/shared_bits.h"

// The hot functions of a run are built twice, with the processor's population-count instruction and
// without; the loader picks the one the machine has. Not under ThreadSanitizer: the loader's choice runs
// before the sanitizer's runtime is ready and crashes the program at start.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_THREAD__)
#define TOMBOLIX_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define TOMBOLIX_POPCOUNT_CLONES
#endif
// The rules are built into the one cloned function that applies them, so that each clone has its own
// population count and no call goes through the loader's table more than once per candidate.
#define TOMBOLIX_INTO_CLONE [[gnu::always_inline]] inline

namespace tombolix {

namespace {

// Main numbers as a bit set when they are five different numbers within 1…63; then the hits with
// any row are the bits both sets share.
std::optional<std::uint64_t> distinctMask(const std::array<int, 7>& values) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 5; ++i) {
        const int v = values[static_cast<std::size_t>(i)];
        if (v < 1 || v > 63) return std::nullopt;
        const std::uint64_t bit = std::uint64_t{1} << v;
        if (mask & bit) return std::nullopt;
        mask |= bit;
    }
    return mask;
}

// How many of the candidate's main numbers occur among the row's five; a 0 in the row matches nothing.
int commonNumbers(const Kandidat& candidate, const std::array<int, 5>& row) {
    int common = 0;
    for (int i = 0; i < 5; ++i) {
        const int c = candidate.values[static_cast<std::size_t>(i)];
        if (c != 0 && std::find(row.begin(), row.end(), c) != row.end()) ++common;
    }
    return common;
}

std::uint64_t rowMask(const std::array<int, 5>& row) {
    std::uint64_t mask = 0;
    for (int v : row)
        if (v >= 1 && v <= 63) mask |= std::uint64_t{1} << v;
    return mask;
}

// Rule 1: every earlier tip of the run (list tips included) against the candidate.
TOMBOLIX_INTO_CLONE bool overlapFails(const EngineContext& context, const Kandidat& candidate,
                                      const std::optional<std::uint64_t>& mask) {
    const auto& tips = context.tippspeicher;
    if (tips.empty()) return false;
    int hmax = 0;
    int hmin = 5;
    for (const auto& tip : tips) {
        // Candidate numbers outside 1…63 never reach the bit-set path, so the row's out-of-range
        // numbers (which it leaves out) could not have matched anyway.
        const int h = mask ? std::popcount(*mask & rowMask(tip)) : commonNumbers(candidate, tip);
        hmax = std::max(hmax, h);
        hmin = std::min(hmin, h);
    }
    const Berechnungsoptionen& o = context.options;
    if (o.checked(Check::OverlapMaximum) && hmin > o.position(Spin::OverlapMaximum)) return true;
    if (o.checked(Check::OverlapMinimum) && hmax < o.position(Spin::OverlapMinimum)) return true;
    if (o.checked(Check::OverlapWithEveryTip) &&
        (hmax > o.position(Spin::OverlapMaximum) || hmin < o.position(Spin::OverlapMinimum)))
        return true;
    return false;
}

bool consecutive(const Kandidat& c, int i) {
    return c.values[static_cast<std::size_t>(i + 1)] == c.values[static_cast<std::size_t>(i)] + 1;
}

// Rules 5 to 7: hits with one of the last three draws, Euro numbers included when CheckBox31 is ticked.
// `mask` is the candidate's distinctMask, found once for all rules.
TOMBOLIX_INTO_CLONE bool lastDrawFails(const EngineContext& context, const Kandidat& candidate,
                                        const std::optional<std::uint64_t>& mask, const AktuelleZiehung& draw,
                                        std::uint64_t drawMask, Check checkBox, Spin upDown) {
    const Berechnungsoptionen& o = context.options;
    if (!o.checked(checkBox) || o.position(upDown) <= 0) return false;
    // A candidate of five different numbers within 1…63 shares with the draw exactly the bits both have
    // (each candidate number counts once, as the search through the draw's numbers counts it).
    int k = 0;
    if (mask) {
        k = std::popcount(*mask & drawMask);
    } else {
        const std::array<int, 5> mainNumbers{draw.main(0), draw.main(1), draw.main(2), draw.main(3), draw.main(4)};
        k = commonNumbers(candidate, mainNumbers);
    }
    if (o.checked(Check::EuroNumbersCount)) {
        for (int e = 5; e <= 6; ++e) {
            const int v = candidate.values[static_cast<std::size_t>(e)];
            if (v == draw.euro(0) || v == draw.euro(1)) ++k;
        }
    }
    return k > o.position(upDown);
}

int countIf(const Kandidat& candidate, bool (*predicate)(int)) {
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (predicate(candidate.values[static_cast<std::size_t>(i)])) ++n;
    return n;
}

// Builds the table of the window anew.
[[gnu::noinline]] void buildWindowTable(DrawWindowTable& table, const std::vector<Ziehung>& draws,
                                        std::uint64_t generation, DayNumber start, DayNumber end) {
    table.entries.clear();
    table.mainMasks.clear();
    table.euroMasks.clear();
    table.combinedMasks.clear();
    table.anyDamaged = false;
    int highestMain = 0;
    int highestEuro = 0;
    for (const Ziehung& z : draws) {
        if (!(start < z.date && z.date <= end)) continue;
        DrawWindowTable::Entry e;
        for (int i = 0; i < 5; ++i) {
            const int v = z.main(i);
            e.main[static_cast<std::size_t>(i)] = z.main(i);
            const std::uint64_t bit = (v >= 1 && v <= 63) ? std::uint64_t{1} << v : 0;
            if (bit == 0 || (e.mask & bit)) e.damaged = true;
            e.mask |= bit;
        }
        e.euro1 = z.euro(0);
        e.euro2 = z.euro(1);
        table.entries.push_back(e);
        table.anyDamaged = table.anyDamaged || e.damaged || e.euro1 > 63 || e.euro2 > 63;
        table.mainMasks.push_back(e.mask);
        table.euroMasks.push_back(e.euro1 > 63 || e.euro2 > 63 ? 0
                                                               : (std::uint64_t{1} << e.euro1) | (std::uint64_t{1} << e.euro2));
        highestMain = std::max(highestMain, 63 - std::countl_zero(e.mask | 1));
        highestEuro = std::max({highestEuro, int{e.euro1}, int{e.euro2}});
    }
    // The Euro numbers go as high as they can, so that every candidate of main numbers below them fits.
    table.euroShift = 0;
    if (!table.anyDamaged && 63 - highestEuro > highestMain) {
        table.euroShift = 63 - highestEuro;
        table.combinedMasks.reserve(table.mainMasks.size());
        for (std::size_t i = 0; i < table.mainMasks.size(); ++i)
            table.combinedMasks.push_back(table.mainMasks[i] | (table.euroMasks[i] << table.euroShift));
    }
    table.built = true;
    table.generation = generation;
    table.source = draws.data();
    table.drawCount = draws.size();
    table.start = start;
    table.end = end;
}

// The table of the window, rebuilt only when the history or the window bounds changed.
TOMBOLIX_INTO_CLONE const DrawWindowTable& windowTable(DrawWindowTable& table, HistorySource& history,
                                                       DayNumber start, DayNumber end) {
    const std::vector<Ziehung>& draws = history.draws();
    const std::uint64_t generation = history.generation();
    if (!(table.built && table.generation == generation && table.source == draws.data() &&
          table.drawCount == draws.size() && table.start == start && table.end == end))
        buildWindowTable(table, draws, generation, start, end);
    return table;
}

// Main hits as the field-by-field comparison counts them: every (draw number, candidate field) pair
// that is equal.
int fieldHits(const DrawWindowTable::Entry& e, const Kandidat& candidate) {
    int hits = 0;
    for (std::uint8_t d : e.main)
        for (int i = 0; i < 5; ++i)
            if (candidate.values[static_cast<std::size_t>(i)] == d) ++hits;
    return hits;
}

// True when one of the n bit sets shares at least x bits with `probe`: most windows are scanned to the
// end or left after a few dozen draws.
TOMBOLIX_INTO_CLONE bool anyShares(const std::uint64_t* masks, std::size_t n, std::uint64_t probe, int x) {
    static const bool wide = wideSharesAvailable();
    return wide ? anySharesWide(masks, n, probe, x) : anySharesPlain(masks, n, probe, x);
}

// True when some draw of the window reaches x combined hits with the candidate.
TOMBOLIX_INTO_CLONE bool windowReaches(const DrawWindowTable& table, const Kandidat& candidate,
                                        const std::optional<std::uint64_t>& mask, int x, bool withEuro) {
    const int e1 = candidate.values[5];
    const int e2 = candidate.values[6];
    if (mask && !table.anyDamaged && e1 >= 0 && e1 <= 63 && e2 >= 0 && e2 <= 63) {
        // A sound history and candidate: hits are shared bits, decided for the whole window at once.
        const std::uint64_t* masks = table.mainMasks.data();
        const std::size_t n = table.mainMasks.size();
        if (!withEuro) return anyShares(masks, n, *mask, x);
        // Each Euro number of the candidate counts once per draw that holds it, so two equal ones count
        // twice and need the separate sets; Euro numbers no draw of the window has add no bit.
        const int shift = table.euroShift;
        if (shift > 0 && (*mask >> shift) == 0 && e1 != e2) {
            std::uint64_t probe = *mask;
            for (const int e : {e1, e2})
                if (shift + e <= 63) probe |= std::uint64_t{1} << (shift + e);
            return anyShares(table.combinedMasks.data(), n, probe, x);
        }
        const std::uint64_t* euros = table.euroMasks.data();
        const std::uint64_t b1 = std::uint64_t{1} << e1;
        const std::uint64_t b2 = std::uint64_t{1} << e2;
        for (std::size_t i = 0; i < n; ++i) {
            const int hits = std::popcount(*mask & masks[i]) + ((euros[i] & b1) != 0) + ((euros[i] & b2) != 0);
            if (hits >= x) return true;
        }
        return false;
    }
    for (const DrawWindowTable::Entry& e : table.entries) {
        int hits = (mask && !e.damaged) ? std::popcount(*mask & e.mask) : fieldHits(e, candidate);
        if (withEuro) {
            if (e1 == e.euro1 || e1 == e.euro2) ++hits;
            if (e2 == e.euro1 || e2 == e.euro2) ++hits;
        }
        if (hits >= x) return true;
    }
    return false;
}

bool isTipPrime(int v) {
    static constexpr std::array<int, 15> primes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    return std::find(primes.begin(), primes.end(), v) != primes.end();
}

TOMBOLIX_INTO_CLONE bool knownWindowPasses(EngineContext& context, const Kandidat& candidate, const std::optional<std::uint64_t>& mask) {
    const Berechnungsoptionen& o = context.options;
    const DrawWindowTable& table = windowTable(context.knownWindow, context.history, o.startDate, o.endDate);
    return !windowReaches(table, candidate, mask, o.position(Spin::HistoryHits), o.checked(Check::EuroNumbersCount));
}

TOMBOLIX_INTO_CLONE bool recentWindowPasses(EngineContext& context, const Kandidat& candidate, const std::optional<std::uint64_t>& mask) {
    const Berechnungsoptionen& o = context.options;
    // N stands for N fortnights, not for N draws.
    const DayNumber start = o.endDate - 14.0 * o.position(Spin::RecentDraws);
    const DrawWindowTable& table = windowTable(context.recentWindow, context.history, start, o.endDate);
    return !windowReaches(table, candidate, mask, o.position(Spin::RecentHits), o.checked(Check::EuroNumbersCount));
}

}  // namespace

bool Secheroderfuenfer(EngineContext& context, const Kandidat& candidate) {
    return knownWindowPasses(context, candidate, distinctMask(candidate.values));
}

bool dreierodervierer(EngineContext& context, const Kandidat& candidate) {
    return recentWindowPasses(context, candidate, distinctMask(candidate.values));
}

int primzahlen(const Kandidat& candidate) { return countIf(candidate, isTipPrime); }

LastDrawMasks lastDrawMasks(const LastDraws& last) {
    return {{last.letzte.mainMask(), last.vorletzte.mainMask(), last.vorvorletzte.mainMask()}};
}

std::optional<std::uint64_t> mainNumberBits(const std::array<int, 7>& values) { return distinctMask(values); }

bool acceptCandidate(EngineContext& context, const Kandidat& candidate, int row) {
    return acceptCandidate(context, candidate, row, lastDrawMasks(context.last), distinctMask(candidate.values));
}

TOMBOLIX_POPCOUNT_CLONES bool acceptCandidate(EngineContext& context, const Kandidat& candidate, int row,
                                               const LastDrawMasks& masks, const std::optional<std::uint64_t>& mask) {
    const Berechnungsoptionen& o = context.options;

    // 1. Overlap with the earlier tips; row 1 has nothing of this run to compare with.
    if (row >= 2 && overlapFails(context, candidate, mask)) return false;

    // 2. Forced pair.
    if (o.checked(Check::ForcedPair) && !(consecutive(candidate, 0) || consecutive(candidate, 1) ||
                                          consecutive(candidate, 2) || consecutive(candidate, 3)))
        return false;

    // 3. No three consecutive numbers.
    if (o.checked(Check::NoRunOfThree) && ((consecutive(candidate, 0) && consecutive(candidate, 1)) ||
                                           (consecutive(candidate, 1) && consecutive(candidate, 2)) ||
                                           (consecutive(candidate, 2) && consecutive(candidate, 3))))
        return false;

    // 4. Cross sum, always.
    const int qs = candidate.crossSum();
    if (qs < o.position(Spin::CrossSumLowest) || qs > o.position(Spin::CrossSumHighest)) return false;

    // 5. to 7. The last three draws.
    const LastDraws& last = context.last;
    if (lastDrawFails(context, candidate, mask, last.letzte, masks.main[0], Check::LastDrawLimit, Spin::LastDrawLimit))
        return false;
    if (lastDrawFails(context, candidate, mask, last.vorletzte, masks.main[1], Check::DrawBeforeLimit,
                      Spin::DrawBeforeLimit))
        return false;
    if (lastDrawFails(context, candidate, mask, last.vorvorletzte, masks.main[2], Check::ThirdLastDrawLimit,
                      Spin::ThirdLastDrawLimit))
        return false;

    // 8. and 9. Even and odd numbers.
    if (o.checked(Check::MinimumEven) &&
        countIf(candidate, [](int v) { return v % 2 == 0; }) < o.position(Spin::MinimumEven))
        return false;
    if (o.checked(Check::MinimumOdd) &&
        countIf(candidate, [](int v) { return v % 2 != 0; }) < o.position(Spin::MinimumOdd))
        return false;

    // 10. and 11. The history.
    if (o.checked(Check::HistoryRule) && !knownWindowPasses(context, candidate, mask)) return false;
    if (o.checked(Check::RecentRule) && !recentWindowPasses(context, candidate, mask)) return false;

    // 12. Primes.
    if (o.checked(Check::MinimumPrimes) && primzahlen(candidate) < o.position(Spin::MinimumPrimes)) return false;

    return true;
}

}  // namespace tombolix
