/*
 * Holds the single process-wide generator, built on the first call, and seeds it from the steady
 * clock's tick count.
 */
#include "core/base/random.h"

#include <chrono>

namespace tombolix {

void Zufall::seedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    seed_ = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

Zufall& zufall() {
    static Zufall instance;
    return instance;
}

}  // namespace tombolix
