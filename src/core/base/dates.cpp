/*
 * Converts between day numbers (double days since 30.12.1899) and proleptic Gregorian dates,
 * parses and formats dates, and rounds half to even. The integer calendar arithmetic runs in days
 * since 01.01.1970, so kEpochOffset is added on the way to a day number and subtracted on the way
 * back. wholeDays floors and clamps the double before any integer step. isCalendarDay guards every
 * formatter, so only dates of the years 1 to 9999 are printed, and any other value shows as
 * question marks.
 */
#include "core/base/dates.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace tombolix {

namespace {

// Day number of 01.01.1970 as a whole count, for the integer civil-day arithmetic below.
constexpr std::int64_t kEpochOffset = 25569;

// Days since 01.01.1970 of a proleptic Gregorian date (eras of 400 years, March-based years).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so January and February belong to the previous year and the leap
    // day ends the year. Tracing 01.01.1970: y becomes 1969, era 4, yoe 369, doy 306, doe 135080,
    // and 4 × 146097 + 135080 - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    // Floor division for negative years, so yoe stays within 0 … 399 of an era of 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: March gives 0, April (153 + 2) / 5 = 31, and so on.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
    // Inverse of daysFromCivil: back to the March-based count, split into era and day of era, then
    // year of era, day of year and month.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Year of era, with the 4-, 100- and 400-year leap days taken out of the day count first.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    return CivilDate{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Whole days of a day number; values far outside any calendar are clamped so the cast stays defined.
std::int64_t wholeDays(DayNumber day) {
    constexpr double kLimit = 1e12;
    // NaN maps to day 0; floor rather than truncation, so -0.5 belongs to day -1.
    if (std::isnan(day)) return 0;
    const double f = std::floor(day);
    if (f > kLimit) return static_cast<std::int64_t>(kLimit);
    if (f < -kLimit) return static_cast<std::int64_t>(-kLimit);
    return static_cast<std::int64_t>(f);
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool isValidCivilDate(int year, int month, int day) {
    // The month range is tested before daysInMonth, whose table it indexes with month - 1.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

DayNumber dayNumber(int year, int month, int day) {
    // No validation: day 31 of a 30-day month runs on into the first of the next month.
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return static_cast<DayNumber>(days + kEpochOffset);
}

DayNumber dayNumber(const CivilDate& date) {
    return dayNumber(date.year, date.month, date.day);
}

CivilDate civilDate(DayNumber day) {
    // The time of day is dropped by wholeDays before the shift back to the 1970-based count.
    return civilFromDays(wholeDays(day) - kEpochOffset);
}

int weekday(DayNumber day) {
    // Day 0, 30.12.1899, was a Saturday.
    const std::int64_t w = (wholeDays(day) + 6) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

DayNumber today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local calendar fields; tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&now, &local);
    return dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool isCalendarDay(DayNumber day) {
    // Both bounds are computed once, as the day numbers of 01.01.0001 and 01.01.10000; NaN and
    // infinities fail the isfinite test.
    static const DayNumber first = dayNumber(1, 1, 1);
    static const DayNumber afterLast = dayNumber(10000, 1, 1);
    return std::isfinite(day) && day >= first && day < afterLast;
}

std::string formatDate(DayNumber day) {
    if (!isCalendarDay(day)) return "??.??.????";
    const CivilDate d = civilDate(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
    return buf;
}

std::string formatFileDate(DayNumber day) {
    if (!isCalendarDay(day)) return "????????";
    const CivilDate d = civilDate(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
    return buf;
}

std::string formatWeekdayDate(DayNumber day, const std::array<std::string, 7>& weekdayNames) {
    if (!isCalendarDay(day)) return "?? ??.??.??";
    const CivilDate d = civilDate(day);
    // Two-digit year; the +100 keeps the remainder non-negative.
    const int yy = ((d.year % 100) + 100) % 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, " %02d.%02d.%02d", d.day, d.month, yy);
    // The weekday index picks the name, and buf follows it with its leading space.
    return weekdayNames[static_cast<std::size_t>(weekday(day))] + buf;
}

std::string formatWeekdayDate(DayNumber day) {
    return formatWeekdayDate(day, localeWeekdayNames());
}

std::array<std::string, 7> localeWeekdayNames() {
    std::array<std::string, 7> names;
    for (int i = 0; i < 7; ++i) {
        std::tm t{};
        t.tm_wday = i;
        char buf[64];
        // Only tm_wday is set, which %a reads; strftime gives 0 when the name does not fit,
        // leaving that name empty.
        const std::size_t n = std::strftime(buf, sizeof buf, "%a", &t);
        names[static_cast<std::size_t>(i)].assign(buf, n);
    }
    return names;
}

std::optional<DayNumber> parseDate(std::string_view text) {
    std::size_t pos = 0;
    // Reads minDigits…maxDigits ASCII digits at pos.
    auto number = [&](std::size_t minDigits, std::size_t maxDigits) -> std::optional<int> {
        int value = 0;
        std::size_t count = 0;
        while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        // Digits are taken greedily up to maxDigits, so "123.1.2024" reads day 12 and then fails
        // on the missing dot.
        if (count < minDigits) return std::nullopt;
        return value;
    };
    auto dot = [&] {
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            return true;
        }
        return false;
    };

    const auto d = number(1, 2);
    if (!d || !dot()) return std::nullopt;
    const auto m = number(1, 2);
    if (!m || !dot()) return std::nullopt;
    const auto y = number(4, 4);
    // Exactly four year digits and then the end of the text: "1.2.24" and "1.2.20245" both fail.
    if (!y || pos != text.size()) return std::nullopt;
    // The syntax allows 31.02.2024; the calendar check refuses it.
    if (!isValidCivilDate(*y, *m, *d)) return std::nullopt;
    return dayNumber(*y, *m, *d);
}

double roundHalfEven(double value) {
    // Infinities and NaN pass through unchanged.
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every double
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4; for -2.5 below is -3, fmod
    // gives -1, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace tombolix
