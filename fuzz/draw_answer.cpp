// Fuzz target: an answer of the draw server to one request of the online update. The first byte chooses
// the requested date's era (Euro numbers up to 8, 10 or 12); the rest is the body.
#include <bit>
#include <string>
#include <vector>

#include "core/draws/euro_range.h"
#include "core/draws/online_update.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tombolix::fuzz::ByteReader reader(data, size);
    const DayNumber dates[] = {dayNumber(2013, 6, 7), dayNumber(2015, 6, 5), dayNumber(2023, 6, 2)};
    const DayNumber date = dates[reader.byte() % 3];
    const int eurozahlMax = drawEuroMaxOn(date);
    const std::size_t skip = size < 1 ? size : 1;
    const std::string_view body = tombolix::fuzz::asText(data + skip, size - skip);
    const DrawAnswer answer = readDrawAnswer(body, date);
    if (answer.refused()) {
        require(!answer.draw);
        return 0;
    }
    if (!answer.draw) {
        require(body.empty());
        return 0;
    }
    // Whatever is taken is one draw of the game on the requested date: distinct numbers, each in range.
    const Ziehung& z = *answer.draw;
    require(z.date == date);
    std::uint64_t mains = 0;
    for (int i = 0; i < 5; ++i) {
        require(z.main(i) >= 1 && z.main(i) <= 50);
        mains |= std::uint64_t{1} << z.main(i);
    }
    require(std::popcount(mains) == 5);
    for (int i = 0; i < 2; ++i) require(z.euro(i) >= 1 && z.euro(i) <= eurozahlMax);
    require(z.euro(0) != z.euro(1));
    require(z.numbers[5] == 0);
    return 0;
}
