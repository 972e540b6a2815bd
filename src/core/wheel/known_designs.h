#pragma once
// Designs of finite geometry that are the best wheels there are for their sizes, built here from their
// fields rather than kept as tables. Blocks are sets of labels; each design covers every t-subset of its
// points exactly once.
#include <vector>

#include "core/wheel/guarantee.h"
#include "core/wheel/subset_rank.h"

namespace tombolix::wheel {

// 3-(17,5,1), 68 blocks: the inversive plane of order 4. Points GF(16) ∪ {∞}, blocks the images of
// GF(4) ∪ {∞} under the maps z ↦ (az + b)/(cz + d). Labels 0…15 are the field elements, 16 is ∞.
std::vector<LabelSet> inversivePlaneOfOrder4();

// 4-(11,5,1), 66 blocks: the 5-(12,6,1) design on GF(11) ∪ {∞} (the images of ∞ and the nonzero squares
// under the maps of determinant a nonzero square), its blocks through ∞ without ∞.
std::vector<LabelSet> quadrupleSystemOn11();

// 2-(21,5,1), 21 blocks: the lines of the projective plane over GF(4).
std::vector<LabelSet> projectivePlaneOfOrder4();

// A start for a wheel of `labels` points from the design above whose blocks cover the guarantee's
// t-subsets. With fewer points than the design, the points from `labels` on are deleted, each deleted point
// of a block replaced by the smallest label the block lacks, repeated blocks dropped: the result covers
// every t-subset of the remaining points, so it keeps "t if m" for every m ≥ t. With more points, the design
// as it is, covering the t-subsets of its own points: the rest is left to the greedy completion. Empty for
// t = 5.
std::vector<LabelSet> knownDesignStart(int labels, Guarantee guarantee);

}  // namespace tombolix::wheel
