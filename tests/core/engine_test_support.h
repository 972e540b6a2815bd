/*
 * Thin builders for engine tests: makeDraw forwards to the shared draw helper, and kandidat fills
 * one candidate's values.
 */
#pragma once
// Small builders shared by the engine tests.
#include <array>

#include "core/calc/engine.h"
#include "core/draws/ziehung.h"
#include "../support/draws.h"

namespace tombolix::test_support {

inline Ziehung makeDraw(DayNumber date, std::array<int, 5> mains, int euro1, int euro2) {
    return test::drawOf(date, mains, euro1, euro2);
}

inline Kandidat kandidat(std::array<int, 5> mains, int euro1 = 0, int euro2 = 0) {
    Kandidat k;
    for (std::size_t i = 0; i < 5; ++i) k.values[i] = mains[i];
    // Slots 5 and 6 take the two Euro numbers after the five mains, and each defaults to 0.
    k.values[5] = euro1;
    k.values[6] = euro2;
    return k;
}

}  // namespace tombolix::test_support
