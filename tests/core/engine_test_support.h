#pragma once
// Small builders shared by the engine tests.
#include <array>

#include "core/calc/engine.h"
#include "core/draws/ziehung.h"

namespace tombolix::test_support {

inline Ziehung makeDraw(DayNumber date, std::array<int, 5> mains, int euro1, int euro2) {
    Ziehung z;
    z.date = date;
    for (std::size_t i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(mains[i]);
    z.numbers[6] = static_cast<std::uint8_t>(euro1);
    z.numbers[7] = static_cast<std::uint8_t>(euro2);
    return z;
}

inline Kandidat kandidat(std::array<int, 5> mains, int euro1 = 0, int euro2 = 0) {
    Kandidat k;
    for (std::size_t i = 0; i < 5; ++i) k.values[i] = mains[i];
    k.values[5] = euro1;
    k.values[6] = euro2;
    return k;
}

}  // namespace tombolix::test_support
