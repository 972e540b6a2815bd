#pragma once
// The highest Euro number the program offers on a given day.
#include "app/dates.h"

namespace tombolix {

// 8, and 10 from 04.10.2014 on: six days ahead of the first draw with ten Euro numbers (10.10.2014), so the
// tips for that draw can use 9 and 10 in the week before it.
int eurozahlMaxOn(DayNumber today);

}  // namespace tombolix
