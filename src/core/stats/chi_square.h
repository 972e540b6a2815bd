#pragma once
// The χ² law's upper tail, for the tests of the frequency charts and the fairness report.

namespace tombolix::chance {

// P(χ²(dof) ≥ x); 1 for dof ≤ 0 or x ≤ 0.
double chiSquareUpperTail(double x, int dof);

}  // namespace tombolix::chance
