// The designs of finite geometry: each block five points, every t-subset in exactly one block (counted
// block by block), and the cut-down starts for fewer points proven like any wheel.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "core/wheel/guarantee_proof.h"
#include "core/wheel/known_designs.h"
#include "core/wheel/subset_rank.h"
#include "core/wheel/wheel_lower_bound.h"
#include "../support/wheel_naive_check.h"

namespace tombolix::wheel {
namespace {

std::vector<int> points(int count) {
    std::vector<int> all;
    for (int p = 0; p < count; ++p) all.push_back(p);
    return all;
}

std::vector<std::uint64_t> widened(const std::vector<LabelSet>& blocks) { return {blocks.begin(), blocks.end()}; }

// Every t-subset of the points lies in exactly one block.
void expectSteinerSystem(const std::vector<LabelSet>& blocks, int pointCount, int t) {
    for (LabelSet block : blocks) {
        EXPECT_EQ(std::popcount(block), 5);
        EXPECT_EQ(block >> pointCount, 0u);
    }
    int subsets = 0;
    naive::forEachSubset(points(pointCount), t, [&](std::uint64_t subset) {
        int holding = 0;
        for (LabelSet block : blocks) holding += (block & subset) == subset;
        EXPECT_EQ(holding, 1) << "subset " << subset;
        ++subsets;
    });
    EXPECT_EQ(subsets, binomial(pointCount, t));
}

TEST(WheelDesigns, AreSteinerSystemsOfTheirSize) {
    const struct {
        const char* name;
        std::vector<LabelSet> blocks;
        int points;
        int t;
        std::size_t size;
    } designs[] = {
        {"inversive plane", inversivePlaneOfOrder4(), 17, 3, 68},
        {"4-(11,5,1)", quadrupleSystemOn11(), 11, 4, 66},
        {"projective plane", projectivePlaneOfOrder4(), 21, 2, 21},
    };
    for (const auto& design : designs) {
        SCOPED_TRACE(design.name);
        EXPECT_EQ(design.blocks.size(), design.size);
        expectSteinerSystem(design.blocks, design.points, design.t);
        EXPECT_TRUE(holdsGuaranteeOnLabels(design.blocks, design.points, {design.t, design.t}));
        // As small as a covering can be.
        EXPECT_EQ(schoenheimBound(design.points, 5, design.t), static_cast<std::int64_t>(design.size));
    }
}

TEST(WheelDesigns, CutDownStartsCoverEveryTSubsetOfFewerPoints) {
    const struct {
        int t;
        int points;
        std::size_t size;
    } designs[] = {{2, 21, 21}, {3, 17, 68}, {4, 11, 66}};
    for (const auto& design : designs)
        for (int v = 6; v <= design.points; ++v) {
            SCOPED_TRACE(testing::Message() << design.t << " if " << design.t << ", v " << v);
            const std::vector<LabelSet> start = knownDesignStart(v, {design.t, design.t});
            EXPECT_LE(start.size(), design.size);
            for (LabelSet block : start) EXPECT_EQ(std::popcount(block), 5);
            EXPECT_TRUE(naive::holds(widened(start), points(v), design.t, design.t));
            EXPECT_TRUE(holdsGuaranteeOnLabels(start, v, {design.t, 5}));
        }
    // One point less than the projective plane: the lines through it lose it and are still 21.
    EXPECT_EQ(knownDesignStart(20, {2, 2}).size(), 21u);
    // More points than the design: the design as it is, for the greedy completion.
    EXPECT_EQ(knownDesignStart(18, {3, 4}), inversivePlaneOfOrder4());
    EXPECT_EQ(knownDesignStart(25, {4, 5}), quadrupleSystemOn11());
    EXPECT_TRUE(knownDesignStart(6, {5, 5}).empty());
}

}  // namespace
}  // namespace tombolix::wheel
