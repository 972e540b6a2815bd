// The engine's headless run against the plain reference run, on many random histories, option sets,
// slates and seeds. Any difference in a row, the budget count, the pool, a status text, the closing text,
// the evaluated slate, the random sequence or the options afterwards is reported with the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/headless_run.h"
#include "core/calc/history_source.h"
#include "core/calc/option_catalogue.h"
#include "core/draws/draw_file.h"
#include "reference_engine.h"

namespace tombolix {
namespace {

struct Case {
    int index = 0;
    std::uint32_t caseSeed = 0;
    std::string history;  // how the history was made
    std::vector<Ziehung> draws;
    Berechnungsoptionen options;
    HeadlessRunInput input;
    std::uint32_t seed = 0;
};

class Gen {
public:
    explicit Gen(std::uint32_t seed) : rng_(seed) {}
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    std::uint32_t word() { return static_cast<std::uint32_t>(rng_()); }

private:
    std::mt19937 rng_;
};

std::string numberText(Gen& g, int n) { return g.chance(0.1) ? "0" + std::to_string(n) : std::to_string(n); }

Case makeCase(int index, std::uint32_t caseSeed) {
    Gen g(caseSeed);
    Case c;
    c.index = index;
    c.caseSeed = caseSeed;

    // Kind of options: below 35 fully random (mostly hopeless: the budget decides), from 35 leaning
    // towards settings under which rows are found; from 88 long runs that reach the relaxation points
    // (from 92 with every row slow).
    const int profile = g.between(0, 99);
    const bool slowRows = profile >= 92;

    // History: usually a long one, sometimes short or empty, sometimes with a repeated main number.
    const int kind = g.between(0, 99);
    DayNumber lastDay = kFirstDrawDay + g.between(30, 4800);
    if (slowRows) lastDay = kFirstDrawDay + g.between(2500, 4800);
    else if (kind < 6) lastDay = kFirstDrawDay - 7;  // no draw at all
    else if (kind < 16) lastDay = kFirstDrawDay + 7 * g.between(0, 5);
    const std::uint32_t demoSeed = g.word();
    c.draws = makeDemoHistory(lastDay, demoSeed);
    std::ostringstream history;
    history << "demo(" << formatDate(lastDay) << ", " << demoSeed << ") " << c.draws.size() << " draws";
    auto damage = [&](std::size_t at) {
        const auto i = static_cast<std::size_t>(g.between(0, 4));
        auto j = static_cast<std::size_t>(g.between(0, 3));
        if (j >= i) ++j;
        c.draws[at].numbers[j] = c.draws[at].numbers[i];
        history << ", draw " << at << " main " << j + 1 << " := main " << i + 1;
    };
    // Many damaged draws at the end, with the history rules and the last-draw limits made to matter.
    const bool damagedEnd = c.draws.size() > 40 && g.chance(0.1);
    if (damagedEnd) {
        for (std::size_t at = c.draws.size() - 40; at < c.draws.size(); ++at)
            if (g.chance(0.6)) damage(at);
    } else if (!c.draws.empty() && g.chance(0.15)) {
        // Near the end, where the last draws and the recent window see it.
        const int from = std::max(0, static_cast<int>(c.draws.size()) - 6);
        damage(static_cast<std::size_t>(g.between(from, static_cast<int>(c.draws.size()) - 1)));
    }
    if (c.draws.size() >= 2 && g.chance(0.04)) {
        // Two draws of one date near the end: the selection finds the first, the statistics count both.
        const auto at = static_cast<std::size_t>(g.between(std::max(1, static_cast<int>(c.draws.size()) - 3),
                                                           static_cast<int>(c.draws.size()) - 1));
        c.draws[at].date = c.draws[at - 1].date;
        history << ", draw " << at << " dated like the one before";
    }
    if (c.draws.size() >= 8 && g.chance(0.12)) {
        // Numbers no sound file holds, near the end: a main number 0 or above 63, a Euro number 0 or above
        // every era's highest. The bit-set paths must hand these draws to the field-by-field comparison.
        for (int n = g.between(1, 3); n > 0; --n) {
            const auto at = static_cast<std::size_t>(g.between(static_cast<int>(c.draws.size()) - 8,
                                                               static_cast<int>(c.draws.size()) - 1));
            const bool euro = g.chance(0.5);
            const auto slot = static_cast<std::size_t>(euro ? 6 + g.between(0, 1) : g.between(0, 4));
            const int value = g.chance(0.4) ? 0 : euro ? g.between(11, 70) : g.between(64, 99);
            c.draws[at].numbers[slot] = static_cast<std::uint8_t>(value);
            history << ", draw " << at << (euro ? " euro " : " main ") << slot + 1 << " := " << value;
        }
    }
    c.history = history.str();
    const DayNumber lastDrawDay = c.draws.empty() ? kFirstDrawDay + 700 : c.draws.back().date;
    auto someDrawDay = [&] {
        return c.draws.empty() ? kFirstDrawDay
                               : c.draws[static_cast<std::size_t>(g.between(0, static_cast<int>(c.draws.size()) - 1))].date;
    };

    Berechnungsoptionen& o = c.options;
    for (int n = 1; n <= kCheckBoxCount; ++n) o.setChecked(static_cast<Check>(n), g.chance(0.5));
    o.setRange(Spin::HistoryHits, optionRow(Spin::HistoryHits).minimum, upDown6Maximum(o.checked(Check::EuroNumbersCount)));
    for (int n = 1; n <= kSpinCount; ++n) o.setPosition(static_cast<Spin>(n), g.between(o.minimum(static_cast<Spin>(n)), o.maximum(static_cast<Spin>(n))));
    if (profile >= 35) {
        const int low = g.between(21, 150);
        o.setPosition(Spin::CrossSumLowest, low);
        o.setPosition(Spin::CrossSumHighest, g.between(std::max(low + 25, 100), 239));
        o.setPosition(Spin::OverlapMaximum, g.between(2, 5));
        o.setPosition(Spin::OverlapMinimum, g.between(0, 1));
        o.setPosition(Spin::HistoryHits, g.between(4, o.maximum(Spin::HistoryHits)));
        o.setPosition(Spin::RecentHits, g.between(3, 6));
        o.setPosition(Spin::MinimumPrimes, g.between(0, 3));
        o.setPosition(Spin::MinimumEven, g.between(0, 3));
        o.setPosition(Spin::MinimumOdd, g.between(0, 5 - o.position(Spin::MinimumEven)));
        o.setPosition(Spin::LastDrawLimit, g.between(0, 3));
        o.setPosition(Spin::DrawBeforeLimit, g.between(0, 3));
        o.setPosition(Spin::ThirdLastDrawLimit, g.between(0, 3));
    }
    if (profile < 88) {
        o.setPosition(Spin::Budget, g.between(1, 3));
    } else if (!slowRows) {
        // Later rows are hard to find: every row must share exactly one number with each earlier
        // row, so the relaxation points are reached while rows 3 to 12 are drawn.
        o.setPosition(Spin::Budget, std::array<int, 8>{6, 10, 11, 15, 20, 21, 22, 25}[static_cast<std::size_t>(g.between(0, 7))]);
        o.setPosition(Spin::Rows, 12);
        o.setChecked(Check::OverlapWithEveryTip, true);
        o.setPosition(Spin::OverlapMaximum, 1);
        o.setPosition(Spin::OverlapMinimum, 1);
        o.setChecked(Check::ForcedPair, g.chance(0.7));
    } else {
        // Every row is slow (a few hundred candidates) but possible, and the rules the relaxation
        // changes decide many candidates: the history rules with low hit counts and the limit on the
        // draw before the last.
        o.setPosition(Spin::Budget, std::array<int, 5>{6, 11, 11, 16, 21}[static_cast<std::size_t>(g.between(0, 4))]);
        o.setPosition(Spin::Rows, 12);
        if (g.chance(0.5)) {
            // Slow through the history rules.
            o.setChecked(Check::HistoryRule, g.chance(0.7));
            o.setPosition(Spin::HistoryHits, g.between(3, 4));
            o.setChecked(Check::RecentRule, true);
            o.setPosition(Spin::RecentHits, 2);
            o.setPosition(Spin::RecentDraws, g.between(6, 12));
            o.setPosition(Spin::CrossSumLowest, g.between(21, 60));
            o.setPosition(Spin::CrossSumHighest, g.between(180, 239));
        } else {
            // Slow through a narrow cross-sum band, so that the history rules do not hide the limits on
            // the last draws.
            o.setChecked(Check::HistoryRule, false);
            o.setChecked(Check::RecentRule, false);
            const int qs = g.between(100, 150);
            o.setPosition(Spin::CrossSumLowest, qs);
            o.setPosition(Spin::CrossSumHighest, qs + g.between(0, 2));
        }
        o.setChecked(Check::LastDrawLimit, true);
        o.setPosition(Spin::LastDrawLimit, g.between(0, 1));
        o.setChecked(Check::DrawBeforeLimit, true);
        o.setPosition(Spin::DrawBeforeLimit, 1);
        o.setChecked(Check::OverlapWithEveryTip, false);
        o.setChecked(Check::OverlapMaximum, g.chance(0.5));
        o.setPosition(Spin::OverlapMaximum, g.between(2, 5));
        o.setChecked(Check::OverlapMinimum, g.chance(0.5));
        o.setPosition(Spin::OverlapMinimum, g.between(0, 1));
        o.setChecked(Check::MinimumEven, false);
        o.setChecked(Check::MinimumOdd, false);
        o.setChecked(Check::MinimumPrimes, false);
        o.setChecked(Check::PreferredOnly, false);
        o.setChecked(Check::AvoidMonths, false);
    }
    o.setRadio(Radio::FirstEuro, g.between(-1, 2));
    o.setRadio(Radio::SecondEuro, g.between(-1, 2));
    o.eurozahlMax = g.chance(0.7) ? 10 : 8;

    const int startKind = g.between(0, 9);
    if (startKind < 3 || slowRows) o.startDate = kFirstDrawDay;
    else if (startKind < 5) o.startDate = someDrawDay();
    else o.startDate = kFirstDrawDay + g.between(0, static_cast<int>(lastDrawDay - kFirstDrawDay) + 20);
    const int pickerKind = g.between(0, 9);
    if (pickerKind < 5) c.input.pickerDate = std::max(kFirstDrawDay, lastDrawDay + g.between(-60, 30));
    else if (pickerKind < 7) c.input.pickerDate = someDrawDay();
    else c.input.pickerDate = kFirstDrawDay + g.between(0, static_cast<int>(lastDrawDay - kFirstDrawDay) + 30);
    if (damagedEnd) {
        // The recent window (8 to 16 weeks) stays shorter than the main one, so that one history rule
        // does not hide what the other decides.
        o.setChecked(Check::HistoryRule, g.chance(0.7));
        o.setPosition(Spin::HistoryHits, g.between(3, 4));
        o.setChecked(Check::RecentRule, g.chance(0.6));
        o.setPosition(Spin::RecentHits, 3);
        o.setPosition(Spin::RecentDraws, g.between(4, 8));
        o.setChecked(Check::LastDrawLimit, true);
        o.setPosition(Spin::LastDrawLimit, g.between(1, 2));
        o.setChecked(Check::DrawBeforeLimit, true);
        o.setPosition(Spin::DrawBeforeLimit, g.between(1, 2));
        // A start date on a (possibly damaged) draw: that draw is outside the main window.
        o.startDate = c.draws[c.draws.size() - static_cast<std::size_t>(g.between(10, 40))].date;
        c.input.pickerDate = lastDrawDay + g.between(-20, 10);
    }
    o.endDate = c.input.pickerDate;

    // Slate: locked rows hold valid numbers (not always sorted, sometimes with a leading zero);
    // unlocked rows hold leftovers the run must clear.
    for (std::size_t r = 0; r < 12; ++r) {
        c.input.locked[r] = slowRows && r < 2 ? g.chance(0.5) : g.chance(0.15);
        auto& row = c.input.slate[r];
        if (c.input.locked[r]) {
            std::vector<int> numbers;
            while (numbers.size() < 5) {
                const int n = g.between(1, 50);
                if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
            }
            if (g.chance(0.5)) std::sort(numbers.begin(), numbers.end());
            // Typed by hand, a row may repeat a number; the comparisons count it as the text says.
            if (g.chance(0.1)) numbers[static_cast<std::size_t>(g.between(1, 4))] = numbers[0];
            for (std::size_t f = 0; f < 5; ++f) row[f] = numberText(g, numbers[f]);
            const int e1 = g.between(1, o.eurozahlMax);
            int e2 = g.between(1, o.eurozahlMax - 1);
            if (e2 >= e1) ++e2;
            const bool ordered = g.chance(0.8);
            row[5] = numberText(g, ordered ? std::min(e1, e2) : std::max(e1, e2));
            row[6] = numberText(g, ordered ? std::max(e1, e2) : std::min(e1, e2));
        } else if (g.chance(0.3)) {
            for (std::size_t f = 0; f < 7; ++f) row[f] = std::to_string(g.between(1, 8));
        }
    }
    c.seed = g.word();
    return c;
}

std::string describe(const Case& c) {
    std::ostringstream s;
    const Berechnungsoptionen& o = c.options;
    s << "case " << c.index << " (case seed " << c.caseSeed << "), random seed " << c.seed << "\n  history " << c.history
      << "\n  checked:";
    for (int n = 1; n <= kCheckBoxCount; ++n)
        if (o.checked(static_cast<Check>(n))) s << ' ' << n;
    s << "\n  UpDown:";
    for (int n = 1; n <= kSpinCount; ++n) s << ' ' << n << '=' << o.position(static_cast<Spin>(n));
    s << " (UpDown6 max " << o.maximum(Spin::HistoryHits) << ")\n  radio " << o.radio(Radio::FirstEuro) << '/' << o.radio(Radio::SecondEuro) << ", euroMax "
      << o.eurozahlMax << ", start " << formatDate(o.startDate) << ", picker " << formatDate(c.input.pickerDate)
      << "\n  locked:";
    for (std::size_t r = 0; r < 12; ++r)
        if (c.input.locked[r]) {
            s << " row " << r + 1 << " [";
            for (std::size_t f = 0; f < 7; ++f) s << (f ? " " : "") << c.input.slate[r][f];
            s << "]";
        }
    return s.str();
}

std::string rowText(const std::array<int, 7>& row) {
    std::string t;
    for (std::size_t f = 0; f < 7; ++f) t += (f ? " " : "") + std::to_string(row[f]);
    return t;
}

std::string listText(const std::vector<int>& v) {
    std::string t;
    for (std::size_t i = 0; i < v.size(); ++i) t += (i ? "," : "") + std::to_string(v[i]);
    return t;
}

std::string drawText(const AktuelleZiehung& d) {
    std::string t = formatDate(d.date) + " #" + std::to_string(d.position) + " [";
    for (std::size_t i = 0; i < 8; ++i) t += (i ? " " : "") + std::to_string(d.numbers[i]);
    return t + "]";
}

// Every difference between the two runs, one line each; empty when they agree.
std::vector<std::string> differences(const HeadlessRunResult& prod, const Berechnungsoptionen& prodOptions,
                                     std::uint32_t prodSeed, const reference::Result& ref, std::uint32_t refSeed) {
    std::vector<std::string> d;
    auto add = [&](const std::string& what, const std::string& engine, const std::string& expected) {
        d.push_back(what + ": engine " + engine + ", reference " + expected);
    };
    for (std::size_t r = 0; r < 12; ++r)
        if (prod.rows[r] != ref.rows[r]) add("row " + std::to_string(r + 1), rowText(prod.rows[r]), rowText(ref.rows[r]));
    for (std::size_t r = 0; r < 12; ++r)
        if (prod.slate[r] != ref.slate[r]) {
            std::string a, b;
            for (std::size_t f = 0; f < 7; ++f) {
                a += "'" + prod.slate[r][f] + "'";
                b += "'" + ref.slate[r][f] + "'";
            }
            add("slate row " + std::to_string(r + 1), a, b);
        }
    if (prod.laufzaehler != ref.laufzaehler)
        add("laufzaehler", std::to_string(prod.laufzaehler), std::to_string(ref.laufzaehler));
    if (prodSeed != refSeed) add("random seed afterwards", std::to_string(prodSeed), std::to_string(refSeed));
    if (prod.pool != ref.pool) add("pool", listText(prod.pool), listText(ref.pool));
    if (prod.statuses != ref.statuses) {
        std::string a, b;
        for (const auto& t : prod.statuses) a += "[" + t + "]";
        for (const auto& t : ref.statuses) b += "[" + t + "]";
        add("statuses", a, b);
    }
    if (prod.closing != ref.closing) add("closing", prod.closing, ref.closing);
    if (prod.bestCode != ref.bestCode) add("best code", std::to_string(prod.bestCode), std::to_string(ref.bestCode));
    if (prod.klassenzaehler.cells != ref.klassenzaehler.cells) add("Klassenzaehler", "differs", "differs");
    if (prod.current.date != ref.current.date || prod.current.numbers != ref.current.numbers ||
        prod.current.position != ref.current.position)
        add("current draw", drawText(prod.current), drawText(ref.current));

    const reference::Controls& rc = ref.controls;
    for (int n = 1; n <= kCheckBoxCount; ++n)
        if (prodOptions.checked(static_cast<Check>(n)) != rc.checked[static_cast<std::size_t>(n)])
            add("CheckBox" + std::to_string(n) + " afterwards", std::to_string(prodOptions.checked(static_cast<Check>(n))),
                std::to_string(rc.checked[static_cast<std::size_t>(n)]));
    for (int n = 1; n <= kSpinCount; ++n)
        if (prodOptions.position(static_cast<Spin>(n)) != rc.position[static_cast<std::size_t>(n)])
            add("UpDown" + std::to_string(n) + " afterwards", std::to_string(prodOptions.position(static_cast<Spin>(n))),
                std::to_string(rc.position[static_cast<std::size_t>(n)]));
    for (int g = 1; g <= 2; ++g)
        if (prodOptions.radio(static_cast<Radio>(g)) != rc.radio[static_cast<std::size_t>(g)])
            add("RadioGroup" + std::to_string(g) + " afterwards", std::to_string(prodOptions.radio(static_cast<Radio>(g))),
                std::to_string(rc.radio[static_cast<std::size_t>(g)]));
    if (prodOptions.startDate != rc.startDate)
        add("start date afterwards", formatDate(prodOptions.startDate), formatDate(rc.startDate));
    if (prodOptions.endDate != rc.endDate)
        add("end date afterwards", formatDate(prodOptions.endDate), formatDate(rc.endDate));
    return d;
}

TEST(EngineDifferential, HeadlessRunMatchesThePlainReferenceRun) {
    constexpr int kCases = 1500;
    std::mt19937 master(0x5eed2024u);
    const MessageTable messages;
    int mismatches = 0;
    for (int i = 0; i < kCases; ++i) {
        const Case c = makeCase(i, static_cast<std::uint32_t>(master()));

        Berechnungsoptionen prodOptions = c.options;
        FixedHistory history(c.draws);
        Zufall prodRandom(c.seed);
        reference::Input in;
        in.slate = c.input.slate;
        in.locked = c.input.locked;
        in.pickerDate = c.input.pickerDate;
        Zufall refRandom(c.seed);
        HeadlessRunResult prod;
        reference::Result ref;
        try {
            prod = runHeadless(prodOptions, history, messages, prodRandom, c.input);
            ref = reference::run(c.options, c.draws, messages, refRandom, in);
        } catch (const std::exception& e) {
            ++mismatches;
            ADD_FAILURE() << describe(c) << "\n    threw: " << e.what();
            continue;
        }

        const std::vector<std::string> diff = differences(prod, prodOptions, prodRandom.seed(), ref, refRandom.seed());
        if (!diff.empty()) {
            ++mismatches;
            std::string lines;
            for (const auto& line : diff) lines += "\n    " + line;
            std::string changes;
            for (const auto& ch : ref.changes) changes += " " + ch;
            ADD_FAILURE() << describe(c) << "\n  reference: laufzaehler " << ref.laufzaehler << " of " << ref.maxLaeufe
                          << ", end " << formatDate(ref.endDate) << ", last draws " << drawText(ref.letzte) << " "
                          << drawText(ref.vorletzte) << " " << drawText(ref.vorvorletzte) << ", relaxed:" << changes
                          << lines;
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << kCases << " cases";
}

// The literal rounding the pool thresholds rely on.
TEST(EngineDifferential, ReferenceRoundsHalvesToEven) {
    struct Row {
        std::int64_t num, den, expected;
    };
    for (const Row& r : {Row{105, 10, 10}, Row{115, 10, 12}, Row{525, 10, 52}, Row{-5, 10, 0}, Row{-15, 10, -2},
                         Row{1049, 100, 10}, Row{1051, 100, 11}, Row{7, 1, 7}})
        EXPECT_EQ(reference::roundEven(r.num, r.den), r.expected) << r.num << "/" << r.den;
}

}  // namespace
}  // namespace tombolix
