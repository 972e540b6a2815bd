/*
 * Computes lower bounds on wheel sizes from Schönheim's nested ceilings or, for t < m, by
 * counting.
 */
#include "core/wheel/wheel_lower_bound.h"

#include <algorithm>

#include "core/wheel/subset_rank.h"
#include "core/wheel/ticket.h"

namespace tombolix::wheel {

std::int64_t schoenheimBound(int v, int k, int t) {
    std::int64_t bound = 1;
    // Works outward from the innermost ceiling with integer ceiling division; for v = 7, k = 5, t
    // = 2 it gives ⌈6/4⌉ = 2, then ⌈7·2/5⌉ = 3.
    for (int i = t - 1; i >= 0; --i) bound = (bound * (v - i) + (k - i) - 1) / (k - i);
    return bound;
}

std::int64_t wheelLowerBound(int v, Guarantee guarantee) {
    const int t = guarantee.hits;
    const int m = guarantee.of;
    if (t == m) return schoenheimBound(v, kTicketNumbers, t);
    std::int64_t perTicket = 0;
    for (int i = t; i <= std::min(m, kTicketNumbers); ++i)
        perTicket += binomial(kTicketNumbers, i) * binomial(v - kTicketNumbers, m - i);
    // Rounds up the count of m-subsets over those one ticket can serve.
    const std::int64_t counted = (binomial(v, m) + perTicket - 1) / perTicket;
    if (t == 1) return counted;
    return std::max(counted, wheelLowerBound(v, Guarantee{t - 1, m - 1}));
}

}  // namespace tombolix::wheel
