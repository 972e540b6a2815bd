#pragma once
// The statistics of the draw history over a date window, as bar lists for the chart and the calculation.
#include <optional>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/local_text.h"
#include "core/settings/message_table.h"
#include "core/draws/current_draw.h"
#include "core/draws/ziehung.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix {

struct StatisticBar {
    int x = 0;          // the number (or cross sum)
    int y = 0;          // its value
    bool red = false;   // prime colouring: red for a prime in the statistics that colour primes
};

struct Statistic {
    std::vector<StatisticBar> bars;        // ascending x
    bool manualAxis = true;                // left axis from minimum to maximum; else automatic
    int minimum = 0;                       // smallest and largest y of the bars (0 and 0 without bars)
    int maximum = 0;
    std::optional<LocalText> title;        // bottom-axis title; nullopt: the title keeps its previous text

    // y of the bar for x, 0 when there is none.
    int valueAt(int x) const;
};

bool isPrime(int n);

// The draws a statistic counts: the frequencies from the start date on, the overdue, group and cross-sum
// statistics after it (a draw dated on the start date is left out); both up to the end date.
bool inFrequencyWindow(const Ziehung& z, DayNumber start, DayNumber end);
bool inOpenWindow(const Ziehung& z, DayNumber start, DayNumber end);

// How often each main number was drawn; start ≤ date ≤ end.
Statistic frequency(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end);
// For how many draws each main number has been waiting; start < date ≤ end.
Statistic overdue(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end);
// Euro numbers 1 … euroMax; larger ones in the file are ignored.
Statistic euroFrequency(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int euroMax);
Statistic euroOverdue(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int euroMax);
// Runs of `length` consecutive numbers (2, 3 or 4) drawn together; start < date ≤ end.
// Each counted draw's number slots are copied into `current`, as the matching compares with the current draw.
Statistic runs(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int length, AktuelleZiehung& current);
// Distribution of the draws' cross sums; start < date ≤ end.
Statistic crossSums(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end);
// How often each number stands in the main-number fields of the slate.
Statistic tipDistribution(const SlateTexts& slate);

}  // namespace tombolix
