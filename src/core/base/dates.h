#pragma once
// Day numbers: 64-bit floats counting days since 30.12.1899, the time of day as fraction.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tombolix {

using DayNumber = double;

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Day number of 01.01.1970, the Unix epoch.
inline constexpr DayNumber kUnixEpochDay = 25569.0;
// 23.03.2012, the first draw of the game: the earliest date any date picker accepts.
inline constexpr DayNumber kFirstDrawDay = 40991.0;

bool isValidCivilDate(int year, int month, int day);
// Whole day number of a (proleptic Gregorian) calendar date; no validation.
DayNumber dayNumber(int year, int month, int day);
DayNumber dayNumber(const CivilDate& date);
// Calendar date of a day number; the time fraction is dropped (floor).
CivilDate civilDate(DayNumber day);
// 0 = Sunday … 6 = Saturday.
int weekday(DayNumber day);
// Today's local date as a whole day number.
DayNumber today();

// False for a day number no calendar shows (NaN, infinite, before the year 1 or after 9999): a damaged
// record. The formats below show such a day as question marks.
bool isCalendarDay(DayNumber day);

// "dd.mm.yyyy"
std::string formatDate(DayNumber day);
// "yyyymmdd", used in file names and server requests.
std::string formatFileDate(DayNumber day);
// "DDD dd.mm.yy": abbreviated weekday name (index 0 = Sunday) then the short date.
std::string formatWeekdayDate(DayNumber day, const std::array<std::string, 7>& weekdayNames);
// Same, with the abbreviated weekday names of the process locale (LC_TIME).
std::string formatWeekdayDate(DayNumber day);
// Abbreviated weekday names of the process locale, index 0 = Sunday.
std::array<std::string, 7> localeWeekdayNames();

// Parses "d.m.yyyy" / "dd.mm.yyyy" (the short date format); nullopt for anything else or an invalid date.
std::optional<DayNumber> parseDate(std::string_view text);

// Round half to even, as the program's rounding everywhere.
double roundHalfEven(double value);

}  // namespace tombolix
