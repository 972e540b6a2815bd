// The plain second implementation of a calculation run; see reference_engine.h.
// Every step is written the slow, obvious way on purpose: it has to be easy to check by reading.
#include "reference_engine.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/convert.h"
#include "core/draws/draw_selection.h"
#include "core/slate/slate_rules.h"
#include "core/stats/statistics.h"

namespace tombolix::reference {

namespace {

// Frequency value given to a Euro number that may not be picked again. Being above any real count,
// it keeps minOver and highestWith from choosing that number as the rarest.
constexpr int kBlocked = 999999;

// A candidate with 1-based positions: 1…5 main numbers, 6 and 7 the Euro numbers; index 0 unused.
using Cand = std::array<int, 8>;

// State shared by one calculation: a working copy of the controls (fillRow relaxes some during the
// run), the draw history, the current draw and the three before it, the attempt counter
// laufzaehler against the budget maxLaeufe, the main numbers of every row handled so far, the
// weighted pool, and logs of status texts and control changes.
struct Run {
    Controls c;
    const std::vector<Ziehung>& draws;
    const MessageTable& messages;
    Zufall& random;
    AktuelleZiehung current;
    AktuelleZiehung letzte, vorletzte, vorvorletzte;
    int laufzaehler = 0;
    int maxLaeufe = 0;
    std::vector<std::array<int, 5>> tippspeicher;
    std::vector<int> pool;
    std::vector<std::string> statuses;
    std::vector<std::string> changes;

    void status(const std::string& text) { statuses.push_back(text); }
    void statusMsg(Msg line) { status(messages.text(line)); }
};

// Dates before the first draw day are raised to that day; later dates pass unchanged.
DayNumber pickerAccepts(DayNumber date) { return date < kFirstDrawDay ? kFirstDrawDay : date; }

// ---- pool ----

std::vector<int> barValues(const Statistic& s) {
    std::vector<int> v;
    for (const StatisticBar& bar : s.bars) v.push_back(bar.y);
    return v;
}

int smallest(const std::vector<int>& v) {
    int m = v.empty() ? 0 : v[0];
    for (int x : v)
        if (x < m) m = x;
    return m;
}

int largest(const std::vector<int>& v) {
    int m = v.empty() ? 0 : v[0];
    for (int x : v)
        if (x > m) m = x;
    return m;
}

// Status text; narrow drops one blank before "Max:". Example: (5, 9, 120, false) gives "Min: 5
// Max: 9  120", where the last number is the pool size before the step adds anything.
std::string threshold(std::int64_t lower, std::int64_t upper, std::size_t size, bool narrow) {
    return "Min: " + std::to_string(lower) + (narrow ? " Max: " : "  Max: ") + std::to_string(upper) + "  " +
           std::to_string(size);
}

void append(Run& run, int number, int times) {
    for (int i = 0; i < times; ++i) run.pool.push_back(number);
}

// v[k] is the statistic for the run of n consecutive numbers k+1 … k+n. Frequent: runs with Max −
// 0.3·(Max−Min) < v ≤ Max add each of their n numbers once. Example: Min 2, Max 12 gives lower
// roundEven(90, 10) = 9, so 9 < v ≤ 12. Rare: runs with 0 < v ≤ Min + 0.3·(Max−Min) qualify; with
// the same values that is roundEven(50, 10) = 5. The statistic is computed once even when both
// boxes are set.
void groupStep(Run& run, int n, int frequentBox, int rareBox, Msg progress) {
    std::vector<int> v;
    auto compute = [&] {
        run.statusMsg(progress);
        v = barValues(runs(run.draws, run.c.startDate, run.c.endDate, n, run.current));
    };
    const bool frequent = run.c.checked[static_cast<std::size_t>(frequentBox)];
    if (frequent) {
        compute();
        const std::int64_t mn = smallest(v), mx = largest(v);
        // Max − 0.3 · (Max − Min)
        const std::int64_t lower = roundEven(10 * mx - 3 * (mx - mn), 10);
        const std::int64_t upper = roundEven(mx, 1);
        run.status(threshold(lower, upper, run.pool.size(), false));
        // The int cast makes the bound negative when v has fewer than n values, so the loop does
        // not run at all.
        for (int k = 0; k <= static_cast<int>(v.size()) - n; ++k)
            if (lower < v[static_cast<std::size_t>(k)] && v[static_cast<std::size_t>(k)] <= upper)
                for (int j = 1; j <= n; ++j) append(run, k + j, 1);
    }
    if (run.c.checked[static_cast<std::size_t>(rareBox)]) {
        if (!frequent) compute();
        const std::int64_t mn = smallest(v), mx = largest(v);
        // Min + 0.3 · (Max − Min)
        const std::int64_t upper = roundEven(10 * mn + 3 * (mx - mn), 10);
        run.status(threshold(0, upper, run.pool.size(), n == 4));
        for (int k = 0; k <= static_cast<int>(v.size()) - n; ++k)
            if (0 < v[static_cast<std::size_t>(k)] && v[static_cast<std::size_t>(k)] <= upper)
                for (int j = 1; j <= n; ++j) append(run, k + j, 1);
    }
}

// Two passes favouring the top of the range: top x % two entries, top x/2 % one more.
void topPasses(Run& run, const std::vector<int>& v, int x, bool firstNarrow) {
    const std::int64_t mn = smallest(v), mx = largest(v);
    const std::int64_t upper = roundEven(mx, 1);
    std::int64_t lower = roundEven(100 * mx - x * (mx - mn), 100);
    run.status(threshold(lower, upper, run.pool.size(), firstNarrow));
    for (int k = 0; k < 50; ++k)
        if (lower <= v[static_cast<std::size_t>(k)] && v[static_cast<std::size_t>(k)] <= upper) append(run, k + 1, 2);
    lower = roundEven(200 * mx - x * (mx - mn), 200);
    run.status(threshold(lower, upper, run.pool.size(), false));
    for (int k = 0; k < 50; ++k)
        if (lower <= v[static_cast<std::size_t>(k)] && v[static_cast<std::size_t>(k)] <= upper) append(run, k + 1, 1);
}

// The pool is a multiset whose copies weight the random draw in fillRow. Steps run in a fixed
// order because each status line records the pool size reached so far.
void buildPool(Run& run) {
    Controls& c = run.c;
    run.pool.clear();
    groupStep(run, 2, 1, 11, Msg::PairsStep);
    groupStep(run, 3, 6, 12, Msg::TriplesStep);
    groupStep(run, 4, 7, 13, Msg::QuadsStep);

    std::vector<int> freq;
    if (c.checked[2]) {
        run.statusMsg(Msg::FrequencyStep);
        freq = barValues(frequency(run.draws, c.startDate, c.endDate));
        topPasses(run, freq, c.position[12], false);
    }
    // The rare side of the frequency: from Min up to Min + x % of the span, two copies, then up to
    // Min + x/2 %, one more. It reuses the statistic from box 2 when that box already computed it.
    if (c.checked[14]) {
        if (!c.checked[2]) {
            run.statusMsg(Msg::FrequencyStep);
            freq = barValues(frequency(run.draws, c.startDate, c.endDate));
        }
        const int x = c.position[14];
        const std::int64_t mn = smallest(freq), mx = largest(freq);
        const std::int64_t lower = roundEven(mn, 1);
        std::int64_t upper = roundEven(100 * mn + x * (mx - mn), 100);
        run.status(threshold(lower, upper, run.pool.size(), false));
        for (int k = 0; k < 50; ++k)
            if (lower <= freq[static_cast<std::size_t>(k)] && freq[static_cast<std::size_t>(k)] <= upper)
                append(run, k + 1, 2);
        upper = roundEven(200 * mn + x * (mx - mn), 200);
        run.status(threshold(lower, upper, run.pool.size(), false));
        for (int k = 0; k < 50; ++k)
            if (lower <= freq[static_cast<std::size_t>(k)] && freq[static_cast<std::size_t>(k)] <= upper)
                append(run, k + 1, 1);
    }
    if (c.checked[10]) {
        run.statusMsg(Msg::OverdueStep);
        const std::vector<int> od = barValues(overdue(run.draws, c.startDate, c.endDate));
        topPasses(run, od, c.position[13], true);
    }
    // Neighbours of the last draw's main numbers, four copies each. b − 1 is added only while it
    // is in 1…50, and b + 1 only while b < 50.
    if (c.checked[19]) {
        run.statusMsg(Msg::NeighboursStep);
        for (int i = 0; i < 5; ++i) {
            const int b = run.letzte.main(i);
            if (b > 1 && b <= 51) append(run, b - 1, 4);
            if (b < 50) append(run, b + 1, 4);
        }
    }
    // Unless box 15 is set, every number 1…50 gets one base copy, and number 1 gets a second one.
    if (!c.checked[15]) {
        for (int n = 1; n <= 50; ++n) append(run, n, 1);
        append(run, 1, 1);
    }

    // Removals are only marked here and applied together at the end, so each check looks at the
    // pool as it was built.
    std::vector<bool> removed(run.pool.size(), false);
    auto removeDrawn = [&](const AktuelleZiehung& draw) {
        for (std::size_t e = 0; e < run.pool.size(); ++e)
            for (int i = 0; i < 5; ++i)
                if (run.pool[e] == draw.main(i)) removed[e] = true;
    };
    // A last-draw box whose spin is 0 removes every copy of that draw's numbers. With a spin above
    // 0, accept applies the rule later instead.
    if (c.checked[4] && c.position[4] == 0) removeDrawn(run.letzte);
    if (c.checked[5] && c.position[5] == 0) removeDrawn(run.vorletzte);
    if (c.checked[23] && c.position[11] == 0) removeDrawn(run.vorvorletzte);
    if (c.checked[29])
        for (std::size_t e = 0; e < run.pool.size(); ++e)
            if (run.pool[e] < 13) removed[e] = true;
    // Removes a single copy, the first one still unmarked, of each number 1…31; other copies stay.
    if (c.checked[30])
        for (int v = 1; v <= 31; ++v)
            for (std::size_t e = 0; e < run.pool.size(); ++e)
                if (!removed[e] && run.pool[e] == v) {
                    removed[e] = true;
                    break;
                }
    std::vector<int> kept;
    for (std::size_t e = 0; e < run.pool.size(); ++e)
        if (!removed[e]) kept.push_back(run.pool[e]);
    run.pool = kept;
    // CheckBox20: the number-choice dialog is answered with OK, which keeps the pool as it is.
}

// ---- Euro-number choice ----

int minOver(const std::vector<int>& list, int euroMax) {
    int m = list[1];
    for (int e = 1; e <= euroMax; ++e)
        if (list[static_cast<std::size_t>(e)] < m) m = list[static_cast<std::size_t>(e)];
    return m;
}

// The highest Euro number holding that value, or 0 when none does.
int highestWith(const std::vector<int>& list, int euroMax, int value) {
    int found = 0;
    for (int e = 1; e <= euroMax; ++e)
        if (list[static_cast<std::size_t>(e)] == value) found = e;
    return found;
}

// A negative value (no button selected) counts as the first option, a random Euro number.
int radioOption(const Run& run, int group) {
    const int index = run.c.radio[static_cast<std::size_t>(group)];
    return index < 0 ? 0 : index;
}

// The first Euro comes from radio group 1: random, the rarest by frequency (the highest number on
// ties), or the longest overdue (the highest on ties). With box 16 set, a pick whose overdue value
// is at most spin 19 is blocked and the loop tries again. Every try counts against the budget.
// When the budget runs out the function returns early and leaves a Euro field at 0. The second
// Euro follows the same pattern with group 2, box 17 and spin 20, and must differ from the first.
// The pair ends up in ascending order.
void chooseEuro(Run& run, Cand& cand) {
    Controls& c = run.c;
    const int euroMax = c.eurozahlMax;
    cand[6] = 0;
    // Both arrays are 1-based. Euro numbers beyond the statistic's bars keep the value 0.
    std::vector<int> od(static_cast<std::size_t>(euroMax) + 1, 0), fr(static_cast<std::size_t>(euroMax) + 1, 0);
    const Statistic odStat = euroOverdue(run.draws, c.startDate, c.endDate, euroMax);
    for (int e = 1; e <= euroMax; ++e)
        if (static_cast<std::size_t>(e - 1) < odStat.bars.size())
            od[static_cast<std::size_t>(e)] = odStat.bars[static_cast<std::size_t>(e - 1)].y;
    int odMax = od[1];
    for (int e = 1; e <= euroMax; ++e) odMax = std::max(odMax, od[static_cast<std::size_t>(e)]);
    int longest1 = 1;
    for (int e = 1; e <= euroMax; ++e)
        if (od[static_cast<std::size_t>(e)] == odMax) longest1 = e;

    const Statistic frStat = euroFrequency(run.draws, c.startDate, c.endDate, euroMax);
    for (int e = 1; e <= euroMax; ++e)
        if (static_cast<std::size_t>(e - 1) < frStat.bars.size())
            fr[static_cast<std::size_t>(e)] = frStat.bars[static_cast<std::size_t>(e - 1)].y;
    int frMin = minOver(fr, euroMax);

    do {
        int pick = 0;
        switch (radioOption(run, 1)) {
            case 0: pick = static_cast<int>(run.random.next(static_cast<std::uint32_t>(euroMax))) + 1; break;
            case 1: pick = highestWith(fr, euroMax, frMin); break;
            case 2: pick = longest1; break;
            default: pick = 0; break;
        }
        cand[6] = pick;
        if (pick != 0 && c.checked[16] && c.position[19] >= od[static_cast<std::size_t>(pick)]) {
            fr[static_cast<std::size_t>(pick)] = kBlocked;
            cand[6] = 0;
            frMin = minOver(fr, euroMax);
        }
        ++run.laufzaehler;
        if (run.laufzaehler > run.maxLaeufe) return;
    } while (cand[6] == 0);

    const int first = cand[6];
    // The first Euro is blocked for the rarest choice and zeroed for the overdue one, so neither
    // choice can pick it again.
    fr[static_cast<std::size_t>(first)] = kBlocked;
    od[static_cast<std::size_t>(first)] = 0;
    // This search starts at 1 and replaces only on a strictly greater value. Ties therefore go to
    // the lowest number, unlike longest1, and if no value exceeds 1 the result is 1.
    int odMax2 = 1, longest2 = 1;
    for (int e = 1; e <= euroMax; ++e)
        if (od[static_cast<std::size_t>(e)] > odMax2) {
            odMax2 = od[static_cast<std::size_t>(e)];
            longest2 = e;
        }
    frMin = minOver(fr, euroMax);

    cand[7] = 0;
    while (cand[7] == 0 || cand[7] == first) {
        int pick = 0;
        switch (radioOption(run, 2)) {
            case 0: pick = static_cast<int>(run.random.next(static_cast<std::uint32_t>(euroMax))) + 1; break;
            case 1: pick = highestWith(fr, euroMax, frMin); break;
            case 2: pick = longest2; break;
            default: pick = 0; break;
        }
        cand[7] = pick;
        if (pick != 0 && c.checked[17] && c.position[20] >= od[static_cast<std::size_t>(pick)]) {
            fr[static_cast<std::size_t>(pick)] = kBlocked;
            cand[7] = 0;
            frMin = minOver(fr, euroMax);
        }
        ++run.laufzaehler;
        if (run.laufzaehler > run.maxLaeufe) return;
    }
    if (cand[6] > cand[7]) std::swap(cand[6], cand[7]);
}

// ---- acceptance ----

// How many of the candidate's main numbers occur among the five numbers of the other row.
int common(const Cand& cand, const std::array<int, 5>& other) {
    int h = 0;
    for (int i = 1; i <= 5; ++i) {
        bool found = false;
        for (int j = 0; j < 5; ++j)
            if (other[static_cast<std::size_t>(j)] != 0 && other[static_cast<std::size_t>(j)] == cand[static_cast<std::size_t>(i)])
                found = true;
        if (found) ++h;
    }
    return h;
}

std::array<int, 5> mains(const AktuelleZiehung& draw) {
    return {draw.main(0), draw.main(1), draw.main(2), draw.main(3), draw.main(4)};
}

// The row comparison of the evaluation: every draw number against every tip field, then the Euro flags.
int combinedHits(const Cand& cand, const Ziehung& draw, bool withEuro) {
    int hits = 0;
    for (int d = 0; d < 5; ++d)
        for (int f = 1; f <= 5; ++f)
            if (cand[static_cast<std::size_t>(f)] == draw.main(d)) ++hits;
    bool euro1 = false, euro2 = false;
    if (cand[6] == draw.euro(0)) euro1 = true;
    if (cand[7] == draw.euro(0)) euro2 = true;
    if (cand[6] == draw.euro(1)) euro1 = true;
    if (cand[7] == draw.euro(1)) euro2 = true;
    if (withEuro) hits += (euro1 ? 1 : 0) + (euro2 ? 1 : 0);
    return hits;
}

// Applies only when the box is set and its spin is above 0, because spin 0 was already handled by
// pruning the pool. Counts shared main numbers, plus the Euro matches when box 31 is set. The
// candidate passes when the count is at most the spin.
bool lastDrawRule(const Run& run, const Cand& cand, int box, int upDown, const AktuelleZiehung& draw) {
    const Controls& c = run.c;
    if (!(c.checked[static_cast<std::size_t>(box)] && c.position[static_cast<std::size_t>(upDown)] > 0)) return true;
    int k = common(cand, mains(draw));
    if (c.checked[31]) {
        if (cand[6] == draw.euro(0) || cand[6] == draw.euro(1)) ++k;
        if (cand[7] == draw.euro(0) || cand[7] == draw.euro(1)) ++k;
    }
    return k <= c.position[static_cast<std::size_t>(upDown)];
}

bool isPrimeNumber(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// Expects the main numbers sorted. The checks run in order, and the first failure rejects the
// candidate.
bool accept(const Run& run, const Cand& cand, int row) {
    const Controls& c = run.c;
    // 1. overlap with the earlier tips
    if (row >= 2) {
        // The stored rows include zero rows and locked rows. Box 3 rejects when even the smallest
        // overlap exceeds spin 3. Box 24 rejects when even the largest overlap is below spin 9.
        // Box 27 requires every single earlier tip to lie within spin 9…spin 3.
        int hmax = 0, hmin = 0;
        bool first = true, perTipFails = false;
        for (const auto& t : run.tippspeicher) {
            const int h = common(cand, t);
            if (first || h > hmax) hmax = h;
            if (first || h < hmin) hmin = h;
            first = false;
            if (h > c.position[3] || h < c.position[9]) perTipFails = true;
        }
        if (c.checked[3] && hmin > c.position[3]) return false;
        if (c.checked[24] && hmax < c.position[9]) return false;
        if (c.checked[27] && perTipFails) return false;
    }
    // 2. forced pair
    if (c.checked[8]) {
        bool pair = false;
        for (int i = 1; i <= 4; ++i)
            if (cand[static_cast<std::size_t>(i + 1)] == cand[static_cast<std::size_t>(i)] + 1) pair = true;
        if (!pair) return false;
    }
    // 3. no groups of three
    if (c.checked[18]) {
        for (int i = 1; i <= 3; ++i)
            if (cand[static_cast<std::size_t>(i + 1)] == cand[static_cast<std::size_t>(i)] + 1 &&
                cand[static_cast<std::size_t>(i + 2)] == cand[static_cast<std::size_t>(i + 1)] + 1)
                return false;
    }
    // 4. cross sum
    const int qs = cand[1] + cand[2] + cand[3] + cand[4] + cand[5];
    // Example: 3 + 17 + 22 + 38 + 49 = 129 must lie within spin 1 … spin 2, both ends included.
    if (qs < c.position[1] || qs > c.position[2]) return false;
    // 5. – 7. the last three draws
    if (!lastDrawRule(run, cand, 4, 4, run.letzte)) return false;
    if (!lastDrawRule(run, cand, 5, 5, run.vorletzte)) return false;
    if (!lastDrawRule(run, cand, 23, 11, run.vorvorletzte)) return false;
    // 8., 9. even and odd
    int even = 0, odd = 0, primes = 0;
    for (int i = 1; i <= 5; ++i) {
        if (cand[static_cast<std::size_t>(i)] % 2 == 0) ++even;
        else ++odd;
        if (isPrimeNumber(cand[static_cast<std::size_t>(i)])) ++primes;
    }
    if (c.checked[25] && even < c.position[15]) return false;
    if (c.checked[26] && odd < c.position[16]) return false;
    // 10. known in the history window
    if (c.checked[9]) {
        const int x = c.position[6];
        for (const Ziehung& z : run.draws)
            if (c.startDate < z.date && z.date <= c.endDate && combinedHits(cand, z, c.checked[31]) >= x) return false;
    }
    // 11. known in the recent draws (N × 14 days)
    if (c.checked[28]) {
        const int x = c.position[17];
        // Example: spin 18 = 3 looks at the 42 days up to endDate, excluding the start day.
        const DayNumber from = c.endDate - 14.0 * c.position[18];
        for (const Ziehung& z : run.draws)
            if (from < z.date && z.date <= c.endDate && combinedHits(cand, z, c.checked[31]) >= x) return false;
    }
    // 12. primes
    if (c.checked[22] && primes < c.position[10]) return false;
    return true;
}

// ---- row drawing ----

void sortMains(Cand& cand) { std::sort(cand.begin() + 1, cand.begin() + 6); }

// Makes attempts until one is accepted or the budget, which is shared by all rows, runs out. At
// half the budget box 8 is cleared. From row 3 on, the spins 6, 5 and 4 are relaxed 20000, 10000
// and 5000 attempts before the end. These changes last for the later rows and are written to
// changes.
Cand fillRow(Run& run, int row) {
    Controls& c = run.c;
    Cand cand{};
    int k = 1;
    while (k < 6 && run.laufzaehler < run.maxLaeufe) {
        ++run.laufzaehler;
        if (run.laufzaehler == run.maxLaeufe / 2) {
            c.checked[8] = false;
            run.changes.push_back("CheckBox8@" + std::to_string(run.laufzaehler));
        }
        if (row >= 3) {
            if (run.laufzaehler == run.maxLaeufe - 20000) {
                c.setByRun(6, 6);
                run.changes.push_back("UpDown6@" + std::to_string(run.laufzaehler));
            }
            if (run.laufzaehler == run.maxLaeufe - 10000) {
                c.setByRun(5, 2);
                c.setByRun(4, 1);
                run.changes.push_back("UpDown5/4@" + std::to_string(run.laufzaehler));
            }
            if (run.laufzaehler == run.maxLaeufe - 5000) {
                c.setByRun(5, 3);
                c.setByRun(4, 2);
                run.changes.push_back("UpDown5/4@" + std::to_string(run.laufzaehler));
            }
        }
        // Draws from the pool until five distinct main numbers are found, so pool copies weight
        // the choice. The loop ends only if the pool holds at least five distinct numbers, which
        // run checks before calling.
        while (cand[5] == 0) {
            const auto i = run.random.next(static_cast<std::uint32_t>(run.pool.size()));
            cand[static_cast<std::size_t>(k)] = run.pool[i];
            bool repeated = false;
            for (int j = 1; j < k; ++j)
                if (cand[static_cast<std::size_t>(j)] == cand[static_cast<std::size_t>(k)]) repeated = true;
            if (repeated) cand[static_cast<std::size_t>(k)] = 0;
            else ++k;
        }
        // chooseEuro also counts attempts, so laufzaehler can exceed maxLaeufe here.
        chooseEuro(run, cand);
        sortMains(cand);
        if (!accept(run, cand, row)) {
            cand = Cand{};
            k = 1;
        }
    }
    // Once the budget is spent the row becomes zeros, even if the final attempt passed.
    if (run.laufzaehler >= run.maxLaeufe) cand = Cand{};
    sortMains(cand);
    return cand;
}

// Counts the different values in the pool by comparing each entry with all the entries before it.
int distinctNumbers(const std::vector<int>& pool) {
    int count = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            if (pool[j] == pool[i]) seen = true;
        if (!seen) ++count;
    }
    return count;
}

}  // namespace

// Rounds numerator/denominator to the nearest integer, with ties going to the even one; the
// denominator must be positive. Negative remainders are moved up to give floor division. Examples:
// 25/10 gives 2, 35/10 gives 4, and −25/10 gives q = −3, r = 5, a tie, so the result is −2.
std::int64_t roundEven(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator;
    if (r < 0) {
        q -= 1;
        r += denominator;
    }
    if (2 * r < denominator) return q;
    if (2 * r > denominator) return q + 1;
    return (q % 2 == 0) ? q : q + 1;
}

// Index n of checked holds Check n (1…31), and index n of position, minimum and maximum holds Spin
// n (1…20). Index 0 stays unused.
Controls Controls::from(const Berechnungsoptionen& options) {
    Controls c;
    for (int n = 1; n <= 31; ++n) c.checked[static_cast<std::size_t>(n)] = options.checked(static_cast<Check>(n));
    for (int n = 1; n <= 20; ++n) {
        c.position[static_cast<std::size_t>(n)] = options.position(static_cast<Spin>(n));
        c.minimum[static_cast<std::size_t>(n)] = options.minimum(static_cast<Spin>(n));
        c.maximum[static_cast<std::size_t>(n)] = options.maximum(static_cast<Spin>(n));
    }
    c.radio[1] = options.radio(Radio::FirstEuro);
    c.radio[2] = options.radio(Radio::SecondEuro);
    c.startDate = options.startDate;
    c.endDate = options.endDate;
    c.eurozahlMax = options.eurozahlMax;
    return c;
}

// Keeps the spin within its own limits; for example a value of 6 with a maximum of 5 becomes 5.
void Controls::setByRun(int upDown, int value) {
    const auto i = static_cast<std::size_t>(upDown);
    position[i] = std::clamp(value, minimum[i], maximum[i]);
}

Result run(const Berechnungsoptionen& options, const std::vector<Ziehung>& draws, const MessageTable& messages,
           Zufall& random, const Input& input) {
    // The initialisers follow the order of the Run fields.
    Run r{Controls::from(options), draws, messages, random, {}, {}, {}, {}, 0, 0, {}, {}, {}, {}};
    Result result;
    SlateTexts slate = input.slate;

    // The last three draws, picked the way the window's buttons pick them.
    DayNumber picker = input.pickerDate;
    // The draw at pickerDate is the last draw, and two steps back give the two before it. The
    // picker then returns to the remembered date unless that date lies before the first draw day.
    // The current draw's accepted date becomes endDate.
    const DayNumber remembered = picker;
    r.current = selectByDate(draws, picker, r.current).draw;
    picker = pickerAccepts(r.current.date);
    r.letzte = r.current;
    r.current = selectPrevious(draws, r.current).draw;
    picker = pickerAccepts(r.current.date);
    r.vorletzte = r.current;
    r.current = selectPrevious(draws, r.current).draw;
    picker = pickerAccepts(r.current.date);
    r.vorvorletzte = r.current;
    if (remembered >= kFirstDrawDay) picker = remembered;
    r.current = selectByDate(draws, picker, r.current).draw;
    picker = pickerAccepts(r.current.date);
    r.c.endDate = picker;

    // Delete-all: unlocked rows are emptied.
    for (std::size_t row = 0; row < 12; ++row)
        if (!input.locked[row]) slate[row].fill(std::string());

    // The budget is spin 7 in thousands; for example 50 gives 50000 attempts.
    r.maxLaeufe = r.c.position[7] * 1000;
    // Values that fillRow may relax; they are put back once the evaluation is done.
    const bool saved8 = r.c.checked[8];
    const int saved4 = r.c.position[4], saved5 = r.c.position[5], saved6 = r.c.position[6];

    buildPool(r);
    // fillRow's drawing loop needs at least five distinct numbers in the pool.
    const bool poolUsable = distinctNumbers(r.pool) >= 5;

    r.statusMsg(Msg::CalculationStarts);
    r.laufzaehler = 0;
    for (int row = 1; row <= 12; ++row) {
        const auto ri = static_cast<std::size_t>(row - 1);
        std::array<int, 7> values{};
        // Locked rows keep their texts; a field that is not a whole number aborts the run.
        if (input.locked[ri]) {
            for (std::size_t f = 0; f < 7; ++f) {
                const auto v = toInt(slate[ri][f]);
                if (!v) throw std::runtime_error("locked row " + std::to_string(row) + " holds no whole number");
                values[f] = *v;
            }
        } else if (row > r.c.position[8] || (row >= 2 && r.laufzaehler >= r.maxLaeufe) || !poolUsable) {
            values.fill(0);
        } else {
            const Cand cand = fillRow(r, row);
            for (std::size_t f = 0; f < 7; ++f) values[f] = cand[f + 1];
        }
        // Every row, zero rows and locked rows included, joins the store that later overlap checks
        // compare against.
        r.tippspeicher.push_back({values[0], values[1], values[2], values[3], values[4]});
        for (std::size_t f = 0; f < 7; ++f)
            slate[ri][f] = normaliseField(std::to_string(values[f]), f < 5 ? 50 : r.c.eurozahlMax);
    }

    // Rows the evaluation marks complete take its fields; the others keep their texts.
    const SlateEvaluation evaluation = Komplettcheck(slate, r.current, true);
    for (std::size_t row = 0; row < 12; ++row)
        if (evaluation.rows[row].complete) slate[row] = evaluation.rows[row].fields;
    result.bestCode = evaluation.bestCode;
    result.klassenzaehler = evaluation.counts;

    // The exhausted-budget message is shown when the budget ran out or the pool was unusable.
    result.closing = messages.text(r.laufzaehler >= r.maxLaeufe || !poolUsable ? Msg::BudgetExhausted : Msg::TipsCalculated);
    r.c.checked[8] = saved8;
    r.c.position[4] = saved4;
    r.c.position[5] = saved5;
    r.c.position[6] = saved6;

    result.slate = slate;
    // Fields that do not convert to a whole number count as 0.
    for (std::size_t row = 0; row < 12; ++row)
        for (std::size_t f = 0; f < 7; ++f) result.rows[row][f] = toInt(slate[row][f]).value_or(0);
    result.laufzaehler = r.laufzaehler;
    result.maxLaeufe = r.maxLaeufe;
    result.pool = r.pool;
    result.statuses = r.statuses;
    result.current = r.current;
    result.letzte = r.letzte;
    result.vorletzte = r.vorletzte;
    result.vorvorletzte = r.vorvorletzte;
    result.endDate = r.c.endDate;
    result.controls = r.c;
    result.changes = r.changes;
    return result;
}

}  // namespace tombolix::reference
