#include "draws/euro_range.h"

namespace tombolix {

int eurozahlMaxOn(DayNumber today) { return today < dayNumber(2014, 10, 10) - 6 ? 8 : 10; }

}  // namespace tombolix
