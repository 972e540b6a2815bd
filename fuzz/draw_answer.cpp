// Fuzz target: an answer of the draw server to one request of the online update. The first byte chooses
// the requested date's era (Euro numbers up to 8, 10 or 12); the rest is the body.
#include <string>
#include <vector>

#include "draws/euro_range.h"
#include "draws/online_update.h"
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
    std::string refusal;
    const auto draws = parseDrawAnswer(body, date, &refusal);
    if (!draws) return 0;
    require(refusal.empty());
    // Whatever is taken is a draw of the requested date with every number in its range, one per line.
    require(draws->size() <= body.size() / 15 + 1);
    for (const Ziehung& z : *draws) {
        require(z.date == date);
        for (int i = 0; i < 5; ++i) require(z.main(i) >= 1 && z.main(i) <= 50);
        for (int i = 0; i < 2; ++i) require(z.euro(i) >= 1 && z.euro(i) <= eurozahlMax);
        require(z.numbers[5] == 0);
    }
    return 0;
}
