// Fuzz target: number and date conversion. The input is the text for toInt, toDecimal and parseDate;
// its first and last eight bytes are also taken as day numbers for the date formats.
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "core/base/convert.h"
#include "core/base/dates.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace {

const std::array<std::string, 7> kWeekdays{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

void checkNumbers(std::string_view text) {
    const auto integer = toInt(text);
    if (integer) {
        require(text.find_first_not_of("+-0123456789") == std::string_view::npos);
        require(toInt(std::to_string(*integer)) == integer);
    }
    const auto decimal = toDecimal(text);
    if (integer) require(decimal && *decimal == static_cast<double>(*integer));
    if (decimal) {
        require(std::isfinite(*decimal));
        // The shortest form reads back to the very same double, the sign of zero included.
        const auto back = toDecimal(formatDecimal(*decimal));
        require(back && std::bit_cast<std::uint64_t>(*back) == std::bit_cast<std::uint64_t>(*decimal));
    }
}

void checkParsedDate(std::string_view text) {
    const auto day = parseDate(text);
    if (!day) return;
    require(isCalendarDay(*day) && *day == std::floor(*day));
    const std::string shown = formatDate(*day);
    require(shown.size() == 10 && parseDate(shown) == day);
    require(formatFileDate(*day) == shown.substr(6, 4) + shown.substr(3, 2) + shown.substr(0, 2));
    require(dayNumber(civilDate(*day)) == *day);
}

// Any day number, damaged records included: a calendar day formats and reads back as its whole day,
// anything else shows as question marks.
void checkDayNumber(DayNumber day) {
    const std::string date = formatDate(day);
    const std::string fileDate = formatFileDate(day);
    const std::string withWeekday = formatWeekdayDate(day, kWeekdays);
    formatWeekdayDate(day);
    if (!isCalendarDay(day)) {
        require(date == "??.??.????" && fileDate == "????????" && withWeekday == "?? ??.??.??");
        return;
    }
    require(parseDate(date) == std::floor(day));
    require(fileDate.size() == 8);
    const int w = weekday(day);
    require(w >= 0 && w <= 6);
    require(withWeekday == kWeekdays[static_cast<std::size_t>(w)] + " " + date.substr(0, 6) + date.substr(8, 2));
    const double rounded = roundHalfEven(day);
    require(rounded == std::floor(rounded) && std::fabs(rounded - day) <= 0.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = tombolix::fuzz::asText(data, size);
    checkNumbers(text);
    checkParsedDate(text);
    if (size >= sizeof(DayNumber)) {
        DayNumber day;
        std::memcpy(&day, data, sizeof day);
        checkDayNumber(day);
        std::memcpy(&day, data + size - sizeof day, sizeof day);
        checkDayNumber(day);
    }
    return 0;
}
