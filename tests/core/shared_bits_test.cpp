// The two forms of the history rules' scan give the same answer for every length (the wide form's
// remainder of one to seven sets included) and threshold.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/calc/shared_bits.h"

namespace tombolix {
namespace {

TEST(SharedBitsTest, WideScanAnswersAsThePlainOne) {
    if (!wideSharesAvailable()) GTEST_SKIP() << "this processor has no vector population count";
    std::mt19937_64 rng(77);
    // Sparse sets of up to seven numbers, as draws are, so that every threshold is sometimes reached.
    auto sparse = [&rng] {
        std::uint64_t set = 0;
        for (int i = static_cast<int>(rng() % 8); i > 0; --i) set |= std::uint64_t{1} << (rng() % 64);
        return set;
    };
    int reached = 0;
    int checked = 0;
    for (std::size_t n = 0; n <= 40; ++n)
        for (int round = 0; round < 60; ++round) {
            std::vector<std::uint64_t> sets(n);
            for (auto& set : sets) set = sparse();
            const std::uint64_t probe = sparse() | sparse();
            for (int x = 0; x <= 8; ++x) {
                const bool plain = anySharesPlain(sets.data(), n, probe, x);
                ASSERT_EQ(anySharesWide(sets.data(), n, probe, x), plain) << "n " << n << " x " << x;
                reached += plain;
                ++checked;
            }
        }
    EXPECT_GT(reached, checked / 10);
    EXPECT_LT(reached, checked - checked / 10);
}

}  // namespace
}  // namespace tombolix
