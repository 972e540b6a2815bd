#pragma once
// A first wheel, one ticket at a time: an m-subset still uncovered gets, of the tickets that cover it, the
// one covering the most m-subsets still uncovered. All such tickets are weighed where that is cheap (the
// coverings, few numbers), else a sample of them, so the greedy wheel stays quick for any guarantee.
#include <cstdint>
#include <vector>

#include "core/wheel/coverage_counter.h"
#include "core/wheel/wheel_random.h"

namespace tombolix::wheel {

// Adds tickets to the counter until nothing is uncovered.
void completeGreedily(CoverageCounter& counter, WheelRandom& random);

}  // namespace tombolix::wheel
