#pragma once
// How few tickets a wheel can have: no wheel of five-number tickets with that guarantee on v numbers is
// smaller. The builder stops once it reaches this size; elsewhere it is the yardstick for a size found.
#include <cstdint>

#include "core/wheel/guarantee.h"

namespace tombolix::wheel {

// Schönheim's bound on coverings of all t-subsets of v points by k-subsets:
// ⌈v/k ⌈(v − 1)/(k − 1) ⌈ … ⌈(v − t + 1)/(k − t + 1)⌉ … ⌉⌉⌉. 1 for t = 0.
std::int64_t schoenheimBound(int v, int k, int t);

// For t = m Schönheim's bound with k = 5. For t < m the larger of two weaker ones: each m-subset needs a
// ticket holding t of it and one ticket does that for Σ_{i ≥ t} C(5, i) C(v − 5, m − i) of them; and a
// wheel "t if m" is also one for "t − 1 if m − 1" (one more number added to m − 1 of them), so that
// guarantee's bound holds too, down to t = 1.
std::int64_t wheelLowerBound(int v, Guarantee guarantee);

}  // namespace tombolix::wheel
