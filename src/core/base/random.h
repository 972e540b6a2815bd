#pragma once
// The process-wide random generator: a 32-bit linear congruential seed.
// Its exact sequence matters: a lucky number must give the same tips as any other correct implementation.
#include <cstdint>

namespace tombolix {

class Zufall {
public:
    explicit Zufall(std::uint32_t seed = 0) : seed_(seed) {}

    // seed := seed × 134775813 + 1 (mod 2^32); returns the upper 32 bits of n × seed: 0 … n − 1.
    std::uint32_t next(std::uint32_t n) { return nextFrom(seed_, n); }
    // The same step on a seed the caller holds, so that a tight loop keeps it in a register.
    static std::uint32_t nextFrom(std::uint32_t& seed, std::uint32_t n) {
        seed = seed * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * seed) >> 32);
    }

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    // Low 32 bits of the high-resolution clock counter.
    void seedFromClock();

private:
    std::uint32_t seed_;
};

// The one generator the whole program shares.
Zufall& zufall();

// Zufallszahl(n): a number from 0 to n − 1 from the shared generator.
inline std::uint32_t Zufallszahl(std::uint32_t n) { return zufall().next(n); }

// The highest lucky number the question offers: "Ihre Glückszahl (1-99999999)?".
inline constexpr std::uint32_t kHighestLuckyNumber = 99999999;
// The lucky number proposed for a seed: the seed itself where the question's range holds it, else a
// number of that range made from it (a seed taken from the clock uses all 32 bits).
inline std::uint32_t luckyNumberProposal(std::uint32_t seed) {
    return seed >= 1 && seed <= kHighestLuckyNumber ? seed : seed % kHighestLuckyNumber + 1;
}

}  // namespace tombolix
