/*
 * Builds the weighted pool the engine picks numbers from, where a number listed more often counts
 * for more. PoolBuilder reads options and history from the EngineContext and appends entries in a
 * fixed order: groups, frequent, rare and overdue numbers, neighbours, then the base run. It then
 * strikes entries by the draw, month and day rules. When ShowNumberChoice is ticked, the dialog
 * may replace the pool with typed weights.
 */
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/convert.h"
#include "core/settings/message_table.h"
#include "core/calc/engine.h"

namespace tombolix {

namespace {
// Highest weight the number dialog accepts; a larger one throws before that number's entries are
// appended.
constexpr std::int32_t kMaxWeight = 100000;
}  // namespace

namespace {

class PoolBuilder {
public:
    explicit PoolBuilder(EngineContext& context) : c_(context), o_(context.options) {}

    std::vector<int> entries;

    void progress(Msg line) { c_.host.status(c_.messages.text(line)); }

    // Every statistic is computed over the window the pickers show right now.
    Statistic groups(int length) {
        // Each call recomputes from the history over startDate to endDate and passes the result to
        // the host. That is why groupStep and build reuse one statistic for both of their passes.
        Statistic s = runs(c_.history.draws(), o_.startDate, o_.endDate, length, c_.current);
        c_.host.statisticComputed(s);
        return s;
    }
    Statistic numberFrequency() {
        Statistic s = frequency(c_.history.draws(), o_.startDate, o_.endDate);
        c_.host.statisticComputed(s);
        return s;
    }
    Statistic numberOverdue() {
        Statistic s = overdue(c_.history.draws(), o_.startDate, o_.endDate);
        c_.host.statisticComputed(s);
        return s;
    }

    // The shown pool size is the size before the pass that follows appends.
    void threshold(int lower, int upper, bool narrow = false) {
        c_.host.status(thresholdText(lower, upper, entries.size(), narrow));
    }

    // Bar k stands for the group k+1 … k+length; the last length − 1 bars are never looked at.
    // Unlike the number passes, the lower bound itself is outside.
    void appendGroups(const Statistic& s, int length, int lower, int upper) {
        // Example: with length 3, bar k = 4 inside (lower, upper] appends 5, 6 and 7, one entry
        // each.
        const int count = static_cast<int>(s.bars.size());
        for (int k = 0; k <= count - length; ++k) {
            const int v = s.bars[static_cast<std::size_t>(k)].y;
            if (lower < v && v <= upper)
                for (int m = 1; m <= length; ++m) entries.push_back(k + m);
        }
    }

    // Bar k stands for number k + 1. Only the first 50 bars are read, both bounds count, and every
    // match adds times entries.
    void appendNumbers(const Statistic& s, int lower, int upper, int times) {
        for (int k = 0; k < 50 && k < static_cast<int>(s.bars.size()); ++k) {
            const int v = s.bars[static_cast<std::size_t>(k)].y;
            if (lower <= v && v <= upper)
                for (int t = 0; t < times; ++t) entries.push_back(k + 1);
        }
    }

    // The upper part of the range: x/100 of it for two entries, then x/200 for a third.
    void upperPasses(const Statistic& s, int x, bool narrowFirst) {
        const std::int64_t max = s.maximum;
        const std::int64_t span = max - s.minimum;
        const int upper = s.maximum;
        // lower is max minus x% of the span, rounded half to even. With minimum 80, maximum 120
        // and x = 30, it is 108 for the two-entry pass and 114 for the one-entry pass. So a bar of
        // 114 or more ends with three entries, and one of 108 to 113 with two.
        int lower = roundEvenRational(100 * max - x * span, 100);
        threshold(lower, upper, narrowFirst);
        appendNumbers(s, lower, upper, 2);
        lower = roundEvenRational(200 * max - x * span, 200);
        threshold(lower, upper);
        appendNumbers(s, lower, upper, 1);
    }

    void groupStep(int length, Check frequentBox, Check rareBox, Msg progressLine) {
        std::optional<Statistic> s;
        if (o_.checked(frequentBox)) {
            progress(progressLine);
            s = groups(length);
            const std::int64_t max = s->maximum;
            // The frequent band is the top 30% of the span. With minimum 10 and maximum 20, the
            // lower bound is (200 − 30) / 10 = 17, so bars of 18 to 20 qualify.
            const int lower = roundEvenRational(10 * max - 3 * (max - s->minimum), 10);
            const int upper = s->maximum;
            threshold(lower, upper);
            appendGroups(*s, length, lower, upper);
        }
        if (o_.checked(rareBox)) {
            if (!o_.checked(frequentBox) || !s) {
                progress(progressLine);
                s = groups(length);
            }
            const std::int64_t min = s->minimum;
            // The rare band reaches 30% of the span above the minimum and starts above 0, so
            // groups never drawn get no entry. With minimum 10 and maximum 20, the upper bound is
            // 13. The narrow status text is used only for quads.
            const int upper = roundEvenRational(10 * min + 3 * (s->maximum - min), 10);
            threshold(0, upper, length == 4);
            appendGroups(*s, length, 0, upper);
        }
    }

    void build() {
        groupStep(2, Check::FrequentPairs, Check::RarePairs, Msg::PairsStep);
        groupStep(3, Check::FrequentTriples, Check::RareTriples, Msg::TriplesStep);
        groupStep(4, Check::FrequentQuads, Check::RareQuads, Msg::QuadsStep);

        std::optional<Statistic> freq;
        if (o_.checked(Check::FrequentNumbers)) {
            progress(Msg::FrequencyStep);
            freq = numberFrequency();
            upperPasses(*freq, o_.position(Spin::FrequentPercent), false);
        }
        if (o_.checked(Check::RareNumbers)) {
            if (!o_.checked(Check::FrequentNumbers) || !freq) {
                progress(Msg::FrequencyStep);
                freq = numberFrequency();
            }
            const int x = o_.position(Spin::RarePercent);
            const std::int64_t min = freq->minimum;
            const std::int64_t span = freq->maximum - min;
            const int lower = freq->minimum;
            // Mirrors upperPasses from the bottom. With minimum 80, maximum 120 and x = 20, the
            // bounds are 88 and then 84, so bars of 80 to 84 get three entries and 85 to 88 get
            // two.
            int upper = roundEvenRational(100 * min + x * span, 100);
            threshold(lower, upper);
            appendNumbers(*freq, lower, upper, 2);
            upper = roundEvenRational(200 * min + x * span, 200);
            threshold(lower, upper);
            appendNumbers(*freq, lower, upper, 1);
        }
        if (o_.checked(Check::OverdueNumbers)) {
            progress(Msg::OverdueStep);
            const Statistic od = numberOverdue();
            upperPasses(od, o_.position(Spin::OverduePercent), true);
        }
        if (o_.checked(Check::Neighbours)) {
            progress(Msg::NeighboursStep);
            // Each of the last draw's five main numbers adds four copies of each neighbour. 1 has
            // no lower and 50 no upper neighbour; 17 adds four 16s and four 18s.
            for (int i = 0; i < 5; ++i) {
                const int b = c_.last.letzte.main(i);
                // A damaged draw's number over 51 has no neighbour among 1…50.
                if (b > 1 && b <= 51) entries.insert(entries.end(), 4, b - 1);
                if (b < 50) entries.insert(entries.end(), 4, b + 1);
            }
        }
        // Unless only preferred numbers are wanted, every number gets one base entry, and 1 gets a
        // second.
        if (!o_.checked(Check::PreferredOnly)) {
            for (int n = 1; n <= 50; ++n) entries.push_back(n);
            entries.push_back(1);
        }
        removals();
    }

    // Marks entries empty in rule order, then drops them keeping the order of the rest.
    void removals() {
        std::vector<bool> removed(entries.size(), false);
        const auto removeDraw = [&](const AktuelleZiehung& draw) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                for (int m = 0; m < 5; ++m)
                    if (entries[i] == draw.main(m)) removed[i] = true;
        };
        // A draw's numbers are struck only when its box is ticked and its limit is 0; a limit
        // above 0 strikes nothing here.
        auto noneAllowed = [&](Check box, Spin limit) { return o_.checked(box) && o_.position(limit) == 0; };
        if (noneAllowed(Check::LastDrawLimit, Spin::LastDrawLimit)) removeDraw(c_.last.letzte);
        if (noneAllowed(Check::DrawBeforeLimit, Spin::DrawBeforeLimit)) removeDraw(c_.last.vorletzte);
        if (noneAllowed(Check::ThirdLastDrawLimit, Spin::ThirdLastDrawLimit)) removeDraw(c_.last.vorvorletzte);
        if (o_.checked(Check::AvoidMonths))
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i] < 13) removed[i] = true;
        // Strikes only one copy per value 1 to 31, the first copy not yet struck, so a number with
        // three entries keeps two.
        if (o_.checked(Check::FewerDays)) {
            for (int v = 1; v <= 31; ++v) {
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    if (!removed[i] && entries[i] == v) {
                        removed[i] = true;
                        break;
                    }
                }
            }
        }
        // Struck entries are dropped in one pass at the end, so the marks above never have to deal
        // with shifting positions.
        std::vector<int> kept;
        kept.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!removed[i]) kept.push_back(entries[i]);
        entries = std::move(kept);
    }

    // The number-choice dialog; false when it was cancelled.
    bool choose() {
        c_.host.showTipOverview();
        // Each number is offered with its pool count as weight, ticked when it occurs at all.
        std::array<NumberChoice, kNumberRange> numbers{};
        for (int n = 1; n <= kNumberRange; ++n) {
            std::size_t count = 0;
            for (int e : entries)
                if (e == n) ++count;
            NumberChoice& choice = numbers[static_cast<std::size_t>(n - 1)];
            choice.checked = count > 0;
            choice.weight = std::to_string(count);
        }
        switch (c_.host.chooseNumbers(numbers)) {
        // Ok keeps the built pool; only Rechnen reads the dialog's ticks and weights back.
        case EngineHost::ChoiceResult::Ok:
            return true;
        case EngineHost::ChoiceResult::Rechnen:
            entries.clear();
            for (int n = 1; n <= kNumberRange; ++n) {
                const NumberChoice& choice = numbers[static_cast<std::size_t>(n - 1)];
                if (!choice.checked) continue;
                const std::optional<std::int32_t> parsed = toInt(choice.weight);
                if (!parsed) throw std::runtime_error(notAnIntegerMessage(choice.weight));
                // A weight in the millions would only exhaust the memory; no pool is meant to be that large.
                if (*parsed > kMaxWeight)
                    throw std::runtime_error(
                        message(Msg::WeightTooLarge, {choice.weight, std::to_string(n), std::to_string(kMaxWeight)}));
                // A ticked number gets its weight plus one entries, with a weight of 0 counting as
                // 1. So weights 0 and 1 both give two entries, and 3 gives four.
                const std::int64_t w = *parsed == 0 ? 1 : *parsed;
                for (std::int64_t t = 0; t < w + 1; ++t) entries.push_back(n);
            }
            return true;
        case EngineHost::ChoiceResult::Cancelled:
            break;
        }
        return false;
    }

private:
    EngineContext& c_;
    Berechnungsoptionen& o_;
};

}  // namespace

// Example: lower 17, upper 20 and 42 entries give "Min: 17  Max: 20  42"; narrow leaves one blank
// before Max instead of two.
std::string thresholdText(int lower, int upper, std::size_t poolSize, bool narrow) {
    return "Min: " + std::to_string(lower) + (narrow ? " Max: " : "  Max: ") + std::to_string(upper) + "  " +
           std::to_string(poolSize);
}

// Rounds numerator / denominator to the nearest integer, with halves going to the even one. 5/2
// gives 2 and 7/2 gives 4; −5/2 floors to q = −3 with rest 1 and gives −2. A zero denominator
// throws, and a negative one flips both signs first.
int roundEvenRational(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) throw std::invalid_argument("roundEvenRational: denominator 0");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Floor division, so the rest lies in [0, denominator) for negative numerators too.
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator;
    if (r < 0) {
        --q;
        r += denominator;
    }
    const std::int64_t twice = 2 * r;
    if (twice > denominator || (twice == denominator && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

// The dialog runs only when ShowNumberChoice is ticked. The entries are returned even after a
// cancel, with cancelled set.
PoolResult buildPool(EngineContext& context) {
    PoolBuilder builder(context);
    builder.build();
    PoolResult result;
    if (context.options.checked(Check::ShowNumberChoice)) result.cancelled = !builder.choose();
    result.entries = std::move(builder.entries);
    return result;
}

}  // namespace tombolix
