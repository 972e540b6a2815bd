#pragma once
// The one builder of draw records for the tests: a date, five main numbers and the two Euro numbers (the
// sixth number slot stays 0). The tests' own helpers only choose their defaults and call it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"

namespace tombolix::test {

template <class Number>
Ziehung drawOf(DayNumber date, const std::array<Number, 5>& mains, int euro1, int euro2) {
    Ziehung z;
    z.date = date;
    for (std::size_t i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(mains[i]);
    z.numbers[6] = static_cast<std::uint8_t>(euro1);
    z.numbers[7] = static_cast<std::uint8_t>(euro2);
    return z;
}

}  // namespace tombolix::test
