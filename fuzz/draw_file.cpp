// Fuzz target: the draw file's bytes as parseDrawFile reads them. Every whole record is read, the rest
// is counted as stray, and each record writes back to exactly its bytes (a NaN date's payload included).
#include <bit>
#include <cstring>

#include "core/draws/draw_file.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DrawFileContent content = parseDrawFile(tombolix::fuzz::asText(data, size));
    require(content.draws.size() * Ziehung::kSize + content.strayBytes == size);
    require(content.strayBytes < Ziehung::kSize);

    std::size_t undated = 0;
    for (std::size_t i = 0; i < content.draws.size(); ++i) {
        const Ziehung& draw = content.draws[i];
        const Ziehung::Bytes bytes = draw.toBytes();
        require(std::memcmp(bytes.data(), data + i * Ziehung::kSize, Ziehung::kSize) == 0);

        if (!isCalendarDay(draw.date)) ++undated;
        formatDate(draw.date);

        // The mask holds exactly the main numbers 1…63.
        const std::uint64_t mask = draw.mainMask();
        require((mask & 1u) == 0 && std::popcount(mask) <= 5);
        std::uint64_t expected = 0;
        for (int k = 0; k < 5; ++k)
            if (draw.main(k) >= 1 && draw.main(k) <= 63) expected |= std::uint64_t{1} << draw.main(k);
        require(mask == expected);
    }
    require(undated == content.undatedDraws);
    return 0;
}
