#pragma once
// The current draw: the one draw held in memory, which every evaluation compares with.
#include <array>
#include <cstdint>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"

namespace tombolix {

struct AktuelleZiehung {
    DayNumber date = 0;                  // 0 until a draw has been selected
    std::array<std::int32_t, 8> numbers{}; // five main numbers, unused sixth slot, two Euro numbers
    int position = 0;                    // 0-based index in the draw file

    std::int32_t main(int i) const { return numbers[static_cast<std::size_t>(i)]; }  // i = 0…4
    std::int32_t euro(int i) const { return numbers[static_cast<std::size_t>(6 + i)]; }  // i = 0…1
    // Main numbers as a bit set (bit k for number k); numbers outside 1…63 are left out.
    std::uint64_t mainMask() const {
        std::uint64_t mask = 0;
        for (int i = 0; i < 5; ++i)
            if (main(i) >= 1 && main(i) <= 63) mask |= std::uint64_t{1} << main(i);
        return mask;
    }

    static AktuelleZiehung from(const Ziehung& z, int position) {
        AktuelleZiehung a;
        a.date = z.date;
        for (std::size_t i = 0; i < 8; ++i) a.numbers[i] = z.numbers[i];
        a.position = position;
        return a;
    }
};

}  // namespace tombolix
