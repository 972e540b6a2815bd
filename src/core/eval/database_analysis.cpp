#include "core/eval/database_analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/draws/draw_selection.h"
#include "core/eval/matching.h"

namespace tombolix {

namespace {

// std::popcount without a POPCNT target is a library call; the hot loops count bits inline.
inline int bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

bool regular(std::uint64_t mask) { return bitCount(mask) == 5; }

std::array<std::int32_t, 7> tipValues(const Ziehung& z) {
    return {z.main(0), z.main(1), z.main(2), z.main(3), z.main(4), z.euro(0), z.euro(1)};
}

// How many earlier draws hold each set of main numbers, for every non-empty subset of each draw added:
// 31 entries per draw. From these the hit table of a tip against all of them follows by
// inclusion–exclusion, without visiting the draws one by one. Open addressing; keys are never 0.
class SubsetCounts {
public:
    SubsetCounts() { resize(1u << 12); }

    void add(std::uint64_t mask) {
        for (std::uint64_t s = mask; s != 0; s = (s - 1) & mask) {
            if (2 * (used_ + 1) > keys_.size()) resize(keys_.size() * 2);
            std::size_t i = slot(s);
            if (keys_[i] == 0) {
                keys_[i] = s;
                ++used_;
            }
            ++counts_[i];
        }
        ++draws_;
    }

    // Table of hits (0…5) of the tip's five numbers against every draw added.
    std::array<std::int64_t, 6> hits(std::uint64_t tip) const {
        // sums[j]: Σ over the draws of C(hits, j), the number of j-subsets of the tip they share.
        std::array<std::int64_t, 6> sums{};
        sums[0] = draws_;
        for (std::uint64_t s = tip; s != 0; s = (s - 1) & tip) {
            const std::size_t i = slot(s);
            if (keys_[i] != 0) sums[static_cast<std::size_t>(bitCount(s))] += counts_[i];
        }
        static constexpr std::int64_t binomial[6][6] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1},
                                                        {1, 5, 10, 10, 5, 1}};
        std::array<std::int64_t, 6> exact{};
        for (int k = 0; k <= 5; ++k) {
            std::int64_t n = 0;
            for (int j = k; j <= 5; ++j) n += ((j - k) % 2 ? -1 : 1) * binomial[j][k] * sums[static_cast<std::size_t>(j)];
            exact[static_cast<std::size_t>(k)] = n;
        }
        return exact;
    }

private:
    std::size_t slot(std::uint64_t key) const {
        std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
        while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & (keys_.size() - 1);
        return i;
    }
    void resize(std::size_t capacity) {
        std::vector<std::uint64_t> oldKeys = std::move(keys_);
        std::vector<std::uint32_t> oldCounts = std::move(counts_);
        keys_.assign(capacity, 0);
        counts_.assign(capacity, 0);
        shift_ = 64 - std::countr_zero(capacity);
        for (std::size_t i = 0; i < oldKeys.size(); ++i) {
            if (oldKeys[i] == 0) continue;
            const std::size_t j = slot(oldKeys[i]);
            keys_[j] = oldKeys[i];
            counts_[j] = oldCounts[i];
        }
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> counts_;
    std::size_t used_ = 0;
    std::int64_t draws_ = 0;
    int shift_ = 52;
};

// Everything the inner loops need of the draws, computed once.
struct Prepared {
    const std::vector<Ziehung>& draws;
    std::vector<std::uint64_t> masks;
    // The mask of a regular draw, all bits for a damaged one: a sieve that lets every pair through that
    // might reach a stop value of 1…5.
    std::vector<std::uint64_t> sieve;
    std::vector<AktuelleZiehung> current;
    bool ascending = true;  // every date a number and none before the one in front of it

    explicit Prepared(const std::vector<Ziehung>& d) : draws(d) {
        masks.reserve(d.size());
        current.reserve(d.size());
        for (std::size_t i = 0; i < d.size(); ++i) {
            masks.push_back(d[i].mainMask());
            sieve.push_back(regular(masks.back()) ? masks.back() : ~std::uint64_t{0});
            current.push_back(AktuelleZiehung::from(d[i], static_cast<int>(i)));
            if (std::isnan(d[i].date) || (i > 0 && d[i].date < d[i - 1].date)) ascending = false;
        }
    }

    int hits(std::size_t tip, std::size_t drawn) const {
        if (regular(masks[tip]) && regular(masks[drawn])) return bitCount(masks[tip] & masks[drawn]);
        return zettelcheckConverted(tipValues(draws[tip]), 7, current[drawn]).mainHits;
    }
};

}  // namespace

int databaseHits(const Ziehung& tip, const Ziehung& drawn) {
    const std::uint64_t a = tip.mainMask(), b = drawn.mainMask();
    if (regular(a) && regular(b)) return bitCount(a & b);
    return zettelcheckConverted(tipValues(tip), 7, AktuelleZiehung::from(drawn, 0)).mainHits;
}

std::string databaseQuestion(DayNumber foundDate, const MessageTable& messages) {
    return messages.text(Msg::DatabaseHitFound) + " :  " + formatDate(foundDate) + ". " +
           messages.text(Msg::DatabaseContinue);
}

std::vector<std::string> databaseReportLines(const HitTable& earlier, const HitTable& next,
                                             const MessageTable& messages) {
    std::vector<std::string> lines;
    auto table = [&](const HitTable& counts) {
        for (std::size_t h = 0; h <= 5; ++h) lines.push_back(std::to_string(h) + "x    =>" + std::to_string(counts[h]));
    };
    lines.push_back(messages.text(Msg::DatabaseReportTitle));
    table(earlier);
    lines.push_back(" ");
    lines.push_back(messages.text(Msg::DatabaseNextTitle));
    table(next);
    return lines;
}

DatabaseAnalysisResult runDatabaseAnalysis(const DatabaseAnalysisInput& input, const std::vector<Ziehung>& draws,
                                           const MessageTable& messages, AnalysisHost& host) {
    DatabaseAnalysisResult result;
    const std::string& caption = messages.text(Msg::DatabaseHitCaption);
    const DayNumber from = std::floor(input.chartStart);
    const Prepared p(draws);
    const std::size_t n = draws.size();
    const std::size_t first = n == 0 ? 0
        : static_cast<std::size_t>(selectByDate(draws, input.chosenDate, AktuelleZiehung{}).draw.position);

    // In an ascending file the earlier draws of a tip are one stretch [low, high) that only grows.
    const bool ascending = p.ascending && !std::isnan(from);
    const std::size_t low = ascending
        ? static_cast<std::size_t>(std::lower_bound(draws.begin(), draws.end(), from,
                                                    [](const Ziehung& z, DayNumber d) { return z.date < d; }) -
                                   draws.begin())
        : 0;
    std::size_t high = low;
    SubsetCounts subsets;
    std::vector<std::size_t> oddInRange;  // damaged draws of the stretch, compared one by one

    for (std::size_t d = first; d + 1 < n; ++d) {
        if (!host.progress(d, n)) return result;
        result.lastTip = p.current[d];
        const DayNumber tipDate = draws[d].date;

        // The draws a tip is compared with, in file order.
        auto earlierDraw = [&](std::size_t e) { return draws[e].date >= from && draws[e].date < tipDate; };
        bool oneByOne = true;
        HitTable counts{};
        if (ascending) {
            for (; high < n && draws[high].date < tipDate; ++high) {
                if (regular(p.masks[high])) subsets.add(p.masks[high]);
                else oddInRange.push_back(high);
            }
            if (regular(p.masks[d])) {
                const auto exact = subsets.hits(p.masks[d]);
                std::copy(exact.begin(), exact.end(), counts.begin());
                for (const std::size_t e : oddInRange) ++counts[static_cast<std::size_t>(p.hits(d, e))];
                // A question has to come at its own draw: such a tip is walked draw by draw instead.
                const std::size_t ask = static_cast<std::size_t>(std::clamp(input.stopValue, 0, 26));
                oneByOne = std::any_of(counts.begin() + static_cast<std::ptrdiff_t>(ask), counts.end(),
                                       [](std::int64_t c) { return c > 0; });
            }
        }
        if (oneByOne && ascending && regular(p.masks[d]) && input.stopValue >= 1 && input.stopValue <= 5) {
            // The counts are complete; only the questions remain, each at its own draw.
            const std::uint64_t tip = p.masks[d];
            for (std::size_t e = low; e < high; ++e) {
                if (bitCount(p.sieve[e] & tip) < input.stopValue) continue;
                const int h = p.hits(d, e);
                if (h < input.stopValue) continue;
                result.finds.push_back({tipDate, draws[e].date, h});
                if (!host.confirm(databaseQuestion(draws[e].date, messages), caption)) {
                    result.current = p.current[e];
                    return result;
                }
            }
        } else if (oneByOne) {
            counts = {};
            const std::size_t begin = ascending ? low : 0, end = ascending ? high : n;
            for (std::size_t e = begin; e < end; ++e) {
                if (!earlierDraw(e)) continue;
                const int h = p.hits(d, e);
                ++counts[static_cast<std::size_t>(h)];
                if (h >= input.stopValue) {
                    result.finds.push_back({tipDate, draws[e].date, h});
                    if (!host.confirm(databaseQuestion(draws[e].date, messages), caption)) {
                        result.current = p.current[e];
                        return result;
                    }
                }
            }
        }
        for (std::size_t h = 0; h < counts.size(); ++h) result.earlier[h] += counts[h];
        ++result.next[static_cast<std::size_t>(p.hits(d, d + 1))];
        result.current = p.current[d + 1];
    }
    result.completed = true;
    result.report = databaseReportLines(result.earlier, result.next, messages);
    return result;
}


}  // namespace tombolix
