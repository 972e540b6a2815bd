/*
 * Converts a draw to and from its 32-byte file record, and compares draws regardless of number
 * order. The offsets below follow the field order of the struct, and fromBytes reads back exactly
 * what toBytes wrote.
 */
#include "core/draws/ziehung.h"

#include <bit>

namespace tombolix {

namespace {

constexpr std::size_t kDateOffset = 0;
constexpr std::size_t kSlotsOffset = 8;
constexpr std::size_t kSpiel77Offset = 16;
constexpr std::size_t kSuper6Offset = 23;
constexpr std::size_t kPaddingOffset = 29;

}  // namespace

bool sameDraw(const Ziehung& a, const Ziehung& b) {
    // The Euro numbers count as a pair in either order, so 3,7 matches 7,3.
    const bool sameEuros = (a.euro(0) == b.euro(0) && a.euro(1) == b.euro(1)) ||
                           (a.euro(0) == b.euro(1) && a.euro(1) == b.euro(0));
    // Comparing masks makes the order of the main numbers irrelevant, and a repeated main number
    // sets only one bit.
    return sameEuros && a.mainMask() == b.mainMask();
}

std::uint64_t Ziehung::mainMask() const {
    std::uint64_t mask = 0;
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t number = main(i);
        // Bit 0 stays unused: main numbers 1, 2, 3, 4 and 50 give bits 1, 2, 3, 4 and 50.
        if (number >= 1 && number <= 63) mask |= std::uint64_t{1} << number;
    }
    return mask;
}

// Byte by byte, so the layout is the file's and not whatever the compiler makes of the struct.
Ziehung::Bytes Ziehung::toBytes() const {
    Bytes bytes{};
    const auto bits = std::bit_cast<std::uint64_t>(date);
    // The date's raw 64 bits go lowest byte first, so the record is little-endian on any machine.
    for (std::size_t i = 0; i < 8; ++i) bytes[kDateOffset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t i = 0; i < numbers.size(); ++i) bytes[kSlotsOffset + i] = numbers[i];
    for (std::size_t i = 0; i < spiel77.size(); ++i) bytes[kSpiel77Offset + i] = spiel77[i];
    for (std::size_t i = 0; i < super6.size(); ++i) bytes[kSuper6Offset + i] = super6[i];
    for (std::size_t i = 0; i < padding.size(); ++i) bytes[kPaddingOffset + i] = padding[i];
    return bytes;
}

Ziehung Ziehung::fromBytes(const Bytes& bytes) {
    Ziehung z;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) bits |= std::uint64_t{bytes[kDateOffset + i]} << (8 * i);
    z.date = std::bit_cast<DayNumber>(bits);
    for (std::size_t i = 0; i < z.numbers.size(); ++i) z.numbers[i] = bytes[kSlotsOffset + i];
    for (std::size_t i = 0; i < z.spiel77.size(); ++i) z.spiel77[i] = bytes[kSpiel77Offset + i];
    for (std::size_t i = 0; i < z.super6.size(); ++i) z.super6[i] = bytes[kSuper6Offset + i];
    for (std::size_t i = 0; i < z.padding.size(); ++i) z.padding[i] = bytes[kPaddingOffset + i];
    return z;
}

}  // namespace tombolix
