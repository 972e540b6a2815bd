#include "core/stats/statistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "core/base/convert.h"
#include "core/eval/matching.h"

namespace tombolix {

bool inFrequencyWindow(const Ziehung& z, DayNumber start, DayNumber end) { return start <= z.date && z.date <= end; }
bool inOpenWindow(const Ziehung& z, DayNumber start, DayNumber end) { return start < z.date && z.date <= end; }

namespace {

constexpr int kHighestNumber = 50;

// The chart reads its axis from the bars; the calculation reads minimum and maximum back even when
// the axis scales itself, so they are always filled.
Statistic finish(std::vector<StatisticBar> bars, bool manualAxis, std::optional<LocalText> title) {
    Statistic s;
    s.bars = std::move(bars);
    s.manualAxis = manualAxis;
    if (!s.bars.empty()) {
        const auto [lo, hi] = std::minmax_element(s.bars.begin(), s.bars.end(),
                                                  [](const StatisticBar& a, const StatisticBar& b) { return a.y < b.y; });
        s.minimum = lo->y;
        s.maximum = hi->y;
    }
    s.title = std::move(title);
    return s;
}

// Bars for 1 … last with y = table[x]; table has at least last + 1 entries.
std::vector<StatisticBar> numberBars(const std::vector<int>& table, int last, bool primesRed) {
    std::vector<StatisticBar> bars;
    for (int x = 1; x <= last; ++x) bars.push_back({x, table[static_cast<std::size_t>(x)], primesRed && isPrime(x)});
    return bars;
}

// sum / count rounded half to even, in integers so a half is recognised exactly; count > 0, sum ≥ 0.
std::int64_t averageHalfEven(std::int64_t sum, std::int64_t count) {
    const std::int64_t q = sum / count;
    const std::int64_t twiceRest = 2 * (sum - q * count);
    if (twiceRest < count) return q;
    if (twiceRest > count) return q + 1;
    return q % 2 == 0 ? q : q + 1;
}

bool isMainNumber(int n) { return n >= 1 && n <= kHighestNumber; }

}  // namespace

int Statistic::valueAt(int x) const {
    for (const StatisticBar& b : bars)
        if (b.x == x) return b.y;
    return 0;
}

bool isPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

Statistic frequency(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end) {
    std::vector<int> count(kHighestNumber + 1, 0);
    std::int64_t n = 0;
    std::int64_t sum = 0;
    for (const Ziehung& z : draws) {
        if (!inFrequencyWindow(z, start, end)) continue;
        for (int i = 0; i < 5; ++i) {
            const int m = z.main(i);
            if (isMainNumber(m)) ++count[static_cast<std::size_t>(m)];
            sum += m;
        }
        ++n;
    }
    std::optional<LocalText> title;  // no draw: the average cannot be formed, the old title stays
    if (n > 0)
        title = LocalText(Msg::FrequencyTitle) << "     " << Msg::DrawsLabel << std::to_string(n) << "    "
                                               << Msg::CrossSumLabel << std::to_string(averageHalfEven(sum, n));
    return finish(numberBars(count, kHighestNumber, true), true, std::move(title));
}

Statistic overdue(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end) {
    std::vector<int> gap(kHighestNumber + 1, 1);
    for (const Ziehung& z : draws) {
        if (!inOpenWindow(z, start, end)) continue;
        for (int& g : gap) ++g;
        for (int i = 0; i < 5; ++i)
            if (isMainNumber(z.main(i))) gap[z.main(i)] = 1;
    }
    return finish(numberBars(gap, kHighestNumber, true), true, LocalText(Msg::OverdueTitle));
}

Statistic euroFrequency(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int euroMax) {
    euroMax = std::max(euroMax, 0);
    std::vector<int> count(static_cast<std::size_t>(euroMax) + 1, 0);
    for (const Ziehung& z : draws) {
        if (!inFrequencyWindow(z, start, end)) continue;
        for (int i = 0; i < 2; ++i)
            if (z.euro(i) >= 1 && z.euro(i) <= euroMax) ++count[z.euro(i)];
    }
    return finish(numberBars(count, euroMax, false), true, LocalText(Msg::EuroFrequencyTitle));
}

Statistic euroOverdue(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int euroMax) {
    euroMax = std::max(euroMax, 0);
    // Starts at 0, unlike the main numbers: a Euro number never drawn shows N, not N + 1.
    std::vector<int> gap(static_cast<std::size_t>(euroMax) + 1, 0);
    for (const Ziehung& z : draws) {
        if (!inOpenWindow(z, start, end)) continue;
        for (int& g : gap) ++g;
        for (int i = 0; i < 2; ++i)
            if (z.euro(i) >= 1 && z.euro(i) <= euroMax) gap[z.euro(i)] = 1;
    }
    return finish(numberBars(gap, euroMax, false), true, LocalText(Msg::EuroOverdueTitle));
}

Statistic runs(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int length, AktuelleZiehung& current) {
    length = std::clamp(length, 2, 4);
    const int lastStart = length == 2 ? 49 : 48;  // quads look at 48-49-50-51 too, which never occurs
    const int lastBar = length == 4 ? 50 : lastStart;
    const Msg titleLine = length == 2 ? Msg::PairsFound : length == 3 ? Msg::TriplesFound : Msg::QuadsFound;

    // The rows of every run: its members, then 0 fields, Euro numbers 0 and 0. As tip texts they would
    // all convert, so they are compared as converted numbers: converting once, not once per draw.
    std::vector<std::array<std::int32_t, 7>> rows;
    for (int j = 1; j <= lastStart; ++j) {
        std::array<std::int32_t, 7> row{};
        for (int k = 0; k < length; ++k) row[static_cast<std::size_t>(k)] = j + k;
        rows.push_back(row);
    }

    std::vector<int> count(static_cast<std::size_t>(lastBar) + 1, 0);
    int n = 0;
    int found = 0;
    for (const Ziehung& z : draws) {
        if (!inOpenWindow(z, start, end)) continue;
        ++n;
        // The matching compares with the current draw, so the counted draw becomes its numbers.
        for (std::size_t i = 0; i < 8; ++i) current.numbers[i] = z.numbers[i];
        const std::uint64_t mask = current.mainMask();
        if (std::popcount(mask) == 5) {
            // Five distinct numbers: the run starting at j is complete exactly when all its bits are set
            // (its 0 fields match nothing), which is what the row comparison finds.
            const std::uint64_t members = (std::uint64_t{1} << length) - 1;
            for (int j = 1; j <= lastStart; ++j) {
                const bool complete = ((mask >> j) & members) == members;
                count[static_cast<std::size_t>(j)] += complete;
                found += complete;
            }
            continue;
        }
        // A damaged draw counts as the row comparison counts it (a repeated number or a 0 counts again).
        for (int j = 1; j <= lastStart; ++j) {
            if (zettelcheckConverted(rows[static_cast<std::size_t>(j - 1)], 7, current).mainHits == length) {
                ++count[static_cast<std::size_t>(j)];
                ++found;
            }
        }
    }
    LocalText title = LocalText(Msg::DrawsLabel) << std::to_string(n) << "        " << titleLine << std::to_string(found);
    return finish(numberBars(count, lastBar, false), length != 4, std::move(title));
}

Statistic crossSums(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end) {
    // Six byte slots can add up to 6 × 255 in a damaged file.
    std::vector<int> hist(6 * 255 + 1, 0);
    int lowest = 500;
    int highest = 0;
    std::int64_t n = 0;
    std::int64_t sum = 0;
    for (const Ziehung& z : draws) {
        if (!inOpenWindow(z, start, end)) continue;
        int s = 0;
        for (std::size_t i = 0; i < 6; ++i) s += z.numbers[i];
        ++hist[static_cast<std::size_t>(s)];
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        ++n;
        sum += s;
    }
    std::vector<StatisticBar> bars;
    for (int s = lowest; s <= highest; ++s) bars.push_back({s, hist[static_cast<std::size_t>(s)], false});
    std::optional<LocalText> title;
    if (n > 0)
        title = LocalText(Msg::CrossSumTitle) << "    " << Msg::DrawsLabel << std::to_string(n) << "     "
                                              << Msg::CrossSumLabel << std::to_string(averageHalfEven(sum, n));
    return finish(std::move(bars), false, std::move(title));
}

Statistic tipDistribution(const SlateTexts& slate) {
    std::vector<int> count(kHighestNumber + 1, 0);
    [&] {
        for (const auto& row : slate) {
            for (std::size_t f = 0; f < 5; ++f) {
                const auto v = toInt(row[f]);
                if (!v) return;  // the first field that is no number ends the counting
                if (*v >= 0 && *v <= kHighestNumber) ++count[static_cast<std::size_t>(*v)];
            }
        }
    }();
    return finish(numberBars(count, kHighestNumber, true), true, LocalText(Msg::TipFrequencyTitle));
}

}  // namespace tombolix
