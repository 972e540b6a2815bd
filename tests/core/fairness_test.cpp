// The fairness report's pieces that have an answer to check by hand: the runs test's exact law against every
// arrangement counted out, Holm's adjustment, and the verdict in words. Its calibration on fair histories and
// the bias it finds are in chance_calibration_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/stats/fairness.h"
#include "test_paths.h"

namespace tombolix::chance {
namespace {

// Every arrangement of n1 "above" and n2 "below": the two-sided p-value of each number of runs, counted out.
std::map<long long, double> runsByEnumeration(int n1, int n2) {
    std::vector<int> signs(static_cast<std::size_t>(n1), 1);
    signs.resize(static_cast<std::size_t>(n1 + n2), 0);
    std::sort(signs.begin(), signs.end());
    std::map<long long, double> count;
    double total = 0;
    do {
        long long runs = 1;
        for (std::size_t i = 1; i < signs.size(); ++i) runs += signs[i] != signs[i - 1];
        count[runs] += 1;
        total += 1;
    } while (std::next_permutation(signs.begin(), signs.end()));
    std::map<long long, double> p;
    for (const auto& [r, c] : count) {
        double atMost = 0, atLeast = 0;
        for (const auto& [other, n] : count) {
            if (other <= r) atMost += n / total;
            if (other >= r) atLeast += n / total;
        }
        p[r] = std::min(1.0, 2 * std::min(atMost, atLeast));
    }
    return p;
}

TEST(Fairness, RunsLawMatchesEveryArrangementCountedOut) {
    for (const auto& [n1, n2] : std::vector<std::pair<int, int>>{{1, 1}, {3, 4}, {5, 5}, {2, 9}, {7, 6}})
        for (const auto& [runs, p] : runsByEnumeration(n1, n2))
            EXPECT_NEAR(runsPValue(runs, n1, n2), p, 1e-12) << n1 << " above, " << n2 << " below, " << runs << " runs";
}

TEST(Fairness, HolmAdjustsStepDown) {
    const struct {
        std::vector<double> p, adjusted;
    } cases[] = {
        {{0.01, 0.04, 0.03}, {0.03, 0.06, 0.06}},  // the larger p-values keep at least the smaller's adjustment
        {{0.5, 0.001}, {0.5, 0.002}},
        {{0.4, 0.3, 0.9}, {0.9, 0.9, 0.9}},
        {{0.7, 0.6}, {1, 1}},  // never above 1
        {{}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> adjusted = holmAdjusted(c.p);
        ASSERT_EQ(adjusted.size(), c.adjusted.size());
        for (std::size_t i = 0; i < adjusted.size(); ++i) EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-12) << i;
    }
}

FairnessReport reportWith(double adjustedPairs, double adjustedOthers) {
    FairnessReport report;
    report.draws = 800;
    for (FairnessKind kind : {FairnessKind::MainFrequency, FairnessKind::Pairs, FairnessKind::SumRuns}) {
        FairnessTest test{.kind = kind, .method = PValueMethod::ChiSquare};
        test.adjustedP = kind == FairnessKind::Pairs ? adjustedPairs : adjustedOthers;
        report.tests.push_back(test);
    }
    report.adjustedMinP = std::min(adjustedPairs, adjustedOthers);
    return report;
}

TEST(Fairness, VerdictInWordsOfTheLanguage) {
    MessageTable english;
    english.load(std::string(test::shippedLandDir()) + "/meldungen.txt.en");
    const MessageTable german;
    const struct {
        double pairs;
        const char* german;
        const char* english;
    } cases[] = {
        {0.41, "Kein Anzeichen, dass die Ziehungen anders als zufällig sind (kleinstes bereinigtes p\u00A0=\u00A00,41).",
         "No sign that the draws are anything but random (smallest adjusted p\u00A0=\u00A00.41)."},
        {0.03, "Ein Anzeichen, dass die Ziehungen nicht zufällig sind: Paare von Zahlen (bereinigtes p\u00A0=\u00A00,03).",
         "A sign that the draws are not random: Pairs of numbers (adjusted p\u00A0=\u00A00.03)."},
        {0.0042,
         "Ein starkes Anzeichen, dass die Ziehungen nicht zufällig sind: Paare von Zahlen (bereinigtes p\u00A0=\u00A00,0042).",
         "A strong sign that the draws are not random: Pairs of numbers (adjusted p\u00A0=\u00A00.0042)."},
    };
    for (const auto& c : cases) {
        const FairnessReport report = reportWith(c.pairs, 0.8);
        EXPECT_EQ(fairnessVerdict(german, report), c.german);
        EXPECT_EQ(fairnessVerdict(english, report), c.english);
    }
    // Without a single test made there is nothing to conclude.
    EXPECT_EQ(fairnessVerdict(english, fairnessReport({}, 0, 1)), "Too few draws for a test.");
}

}  // namespace
}  // namespace tombolix::chance
