// The highest Euro number by the program's date.
#include "draws/euro_range.h"

#include <gtest/gtest.h>

namespace tombolix {
namespace {

TEST(EuroRange, TenEuroNumbersFromSixDaysBeforeTheFirstDrawWithTen) {
    struct Case {
        CivilDate day;
        double timeOfDay;
        int eurozahlMax;
    };
    const Case cases[] = {
        {{2012, 3, 23}, 0.0, 8},  {{2014, 10, 3}, 0.0, 8},   {{2014, 10, 3}, 0.99, 8},
        {{2014, 10, 4}, 0.0, 10}, {{2014, 10, 10}, 0.0, 10}, {{2030, 1, 1}, 0.5, 10},
    };
    for (const Case& c : cases) {
        const DayNumber day = dayNumber(c.day) + c.timeOfDay;
        EXPECT_EQ(eurozahlMaxOn(day), c.eurozahlMax) << formatDate(day) << " + " << c.timeOfDay;
    }
}

}  // namespace
}  // namespace tombolix
