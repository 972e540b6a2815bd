#pragma once
// One draw as stored in the draw file: 32 bytes, little-endian.
#include <array>
#include <cstdint>

#include "core/base/dates.h"

namespace tombolix {

struct Ziehung {
    DayNumber date = 0;                     // bytes 0–7: whole days
    std::array<std::uint8_t, 8> numbers{};  // bytes 8–15: five main numbers, unused sixth slot, two Euro numbers
    std::array<std::uint8_t, 7> spiel77{};  // bytes 16–22
    std::array<std::uint8_t, 6> super6{};   // bytes 23–28
    std::array<std::uint8_t, 3> padding{};  // bytes 29–31, never read

    static constexpr std::size_t kSize = 32;
    static constexpr std::size_t kOldSize = 16;  // record of the older draw file: date and the eight numbers

    std::uint8_t main(int i) const { return numbers[static_cast<std::size_t>(i)]; }  // i = 0…4
    std::uint8_t euro(int i) const { return numbers[static_cast<std::size_t>(6 + i)]; }  // i = 0…1

    // Main numbers as a bit set: bit k set for number k (1…50). Numbers outside 1…63 are ignored.
    std::uint64_t mainMask() const;

    using Bytes = std::array<std::uint8_t, kSize>;
    Bytes toBytes() const;
    static Ziehung fromBytes(const Bytes& bytes);

    friend bool operator==(const Ziehung&, const Ziehung&) = default;
};

// The same draw: the same main numbers and the same two Euro numbers, each in any order.
bool sameDraw(const Ziehung& a, const Ziehung& b);

}  // namespace tombolix
