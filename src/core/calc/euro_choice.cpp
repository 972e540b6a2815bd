#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/calc/engine.h"

namespace tombolix {

namespace {

// Frequency of a Euro number that must not be chosen as the rarest one again in this call.
constexpr int kBlocked = 999999;

using Window = EuroStatisticsCache::Window;

// One value per Euro number 1 … euroMax.
std::vector<int> barValues(const Statistic& s, int euroMax) {
    std::vector<int> values;
    for (int e = 1; e <= euroMax; ++e) values.push_back(s.valueAt(e));
    return values;
}

// The window the options show now. Asked after reading the draws, so a re-read file counts.
Window currentWindow(const EngineContext& c) {
    return Window{c.history.generation(), c.options.startDate, c.options.endDate, c.options.eurozahlMax};
}

using EuroStatistic = Statistic (*)(const std::vector<Ziehung>&, DayNumber, DayNumber, int);

// The values of one Euro statistic, computed again only when its window changed.
const std::vector<int>& cachedValues(EngineContext& c, std::optional<Window>& cachedWindow, std::vector<int>& values,
                                     EuroStatistic statistic) {
    const std::vector<Ziehung>& draws = c.history.draws();
    const Window window = currentWindow(c);
    if (cachedWindow != window) {
        values = barValues(statistic(draws, window.start, window.end, window.euroMax), window.euroMax);
        cachedWindow = window;
    }
    return values;
}

const std::vector<int>& euroOverdueValues(EngineContext& c) {
    return cachedValues(c, c.euroStatistics.overdueWindow, c.euroStatistics.overdue, &euroOverdue);
}

const std::vector<int>& euroFrequencyValues(EngineContext& c) {
    return cachedValues(c, c.euroStatistics.frequencyWindow, c.euroStatistics.frequency, &euroFrequency);
}

// The working lists are indexed by Euro number − 1; a number outside them reads as 0 and takes no mark.
int valueOf(const std::vector<int>& list, int number) {
    if (number < 1 || number > static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(number - 1)];
}
void setValue(std::vector<int>& list, int number, int value) {
    if (number < 1 || number > static_cast<int>(list.size())) return;
    list[static_cast<std::size_t>(number - 1)] = value;
}

int smallest(const std::vector<int>& list) {
    return list.empty() ? 0 : *std::min_element(list.begin(), list.end());
}

// The highest Euro number whose value equals `value`; 0 when none does.
int highestWith(const std::vector<int>& list, int value) {
    int found = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) found = static_cast<int>(i) + 1;
    return found;
}

// Without a selection the group chooses at random.
EuroOption choiceOf(const Berechnungsoptionen& options, Radio group) {
    const int index = options.radio(group);
    if (index == static_cast<int>(EuroOption::Rarest)) return EuroOption::Rarest;
    if (index == static_cast<int>(EuroOption::LongestOverdue)) return EuroOption::LongestOverdue;
    return EuroOption::Random;
}

// One pick for a Euro number by the option of `group`.
int pick(EngineContext& c, Radio group, const std::vector<int>& fr, int frMin, int longest) {
    switch (choiceOf(c.options, group)) {
        case EuroOption::Rarest: return highestWith(fr, frMin);
        case EuroOption::LongestOverdue: return longest;
        default:
            return static_cast<int>(c.random.next(static_cast<std::uint32_t>(std::max(c.options.eurozahlMax, 0)))) + 1;
    }
}

// Counts one pick; true when the budget is now exceeded.
bool budgetExceeded(EngineContext& c) {
    ++c.laufzaehler;
    return c.laufzaehler > c.maxLaeufe;
}

// The choice as the options make it; false when the budget ran out during it.
bool chooseFully(EngineContext& context, Kandidat& candidate) {
    const Berechnungsoptionen& options = context.options;
    int& first = candidate.values[5];
    int& second = candidate.values[6];

    first = 0;
    // Private copies: the marks below must not reach the statistics. Assigning into the kept working
    // lists reuses their memory.
    std::vector<int>& od = context.euroStatistics.overdueWork;
    od = euroOverdueValues(context);
    const int odMax = od.empty() ? 0 : *std::max_element(od.begin(), od.end());
    int longest1 = highestWith(od, odMax);
    if (longest1 == 0) longest1 = 1;
    std::vector<int>& fr = context.euroStatistics.frequencyWork;
    fr = euroFrequencyValues(context);
    int frMin = smallest(fr);

    do {
        first = pick(context, Radio::FirstEuro, fr, frMin, longest1);
        // Drawn in the last UpDown19 draws: not this one.
        if (options.checked(Check::FirstEuroNotRecent) &&
            options.position(Spin::FirstEuroRecentDraws) >= valueOf(od, first)) {
            setValue(fr, first, kBlocked);
            first = 0;
            frMin = smallest(fr);
        }
        if (budgetExceeded(context)) return false;
    } while (first == 0);

    setValue(fr, first, kBlocked);
    setValue(od, first, 0);
    // Ties go to the lowest number here, to the highest for the first Euro number.
    int odMax2 = 1;
    int longest2 = 1;
    for (int e = 1; e <= static_cast<int>(od.size()); ++e) {
        if (valueOf(od, e) > odMax2) {
            odMax2 = valueOf(od, e);
            longest2 = e;
        }
    }
    frMin = smallest(fr);

    second = 0;
    do {
        second = pick(context, Radio::SecondEuro, fr, frMin, longest2);
        if (options.checked(Check::SecondEuroNotRecent) &&
            options.position(Spin::SecondEuroRecentDraws) >= valueOf(od, second)) {
            setValue(fr, second, kBlocked);
            second = 0;
            frMin = smallest(fr);
        }
        if (budgetExceeded(context)) return false;
    } while (second == 0 || second == first);

    if (first > second) std::swap(first, second);
    return true;
}

using ChoiceKey = EuroStatisticsCache::ChoiceKey;

// What the kept choice depends on, as it stands now.
ChoiceKey choiceKeyOf(const EngineContext& c) {
    const Berechnungsoptionen& o = c.options;
    return ChoiceKey{currentWindow(c),
                     o.radio(Radio::FirstEuro),
                     o.radio(Radio::SecondEuro),
                     o.checked(Check::FirstEuroNotRecent),
                     o.checked(Check::SecondEuroNotRecent),
                     o.position(Spin::FirstEuroRecentDraws),
                     o.position(Spin::SecondEuroRecentDraws)};
}

// choiceKeyOf(c) == key, asked for every candidate: compared in place, without building a key.
bool keyStillHolds(const ChoiceKey& key, const EngineContext& c) {
    const Berechnungsoptionen& o = c.options;
    return key.window.generation == c.history.generation() && key.window.start == o.startDate &&
           key.window.end == o.endDate && key.window.euroMax == o.eurozahlMax &&
           key.firstOption == o.radio(Radio::FirstEuro) && key.secondOption == o.radio(Radio::SecondEuro) &&
           key.firstNotRecent == o.checked(Check::FirstEuroNotRecent) &&
           key.secondNotRecent == o.checked(Check::SecondEuroNotRecent) &&
           key.firstRecentDraws == o.position(Spin::FirstEuroRecentDraws) &&
           key.secondRecentDraws == o.position(Spin::SecondEuroRecentDraws);
}

}  // namespace

void chooseEuroNumbers(EngineContext& context, Kandidat& candidate) {
    context.euroChoiceRan = true;
    const Berechnungsoptionen& options = context.options;
    if (choiceOf(options, Radio::FirstEuro) == EuroOption::Random ||
        choiceOf(options, Radio::SecondEuro) == EuroOption::Random) {
        chooseFully(context, candidate);
        return;
    }
    EuroStatisticsCache& cache = context.euroStatistics;
    context.history.draws();  // a re-read file changes the window's generation
    // Taken over only when its picks fit the budget; near the end the choice is made again, so that it
    // stops where the budget runs out, as before.
    if (cache.choiceKey && keyStillHolds(*cache.choiceKey, context) &&
        context.laufzaehler + cache.choicePicks <= context.maxLaeufe) {
        candidate.values[5] = cache.choiceFirst;
        candidate.values[6] = cache.choiceSecond;
        context.laufzaehler += cache.choicePicks;
        return;
    }
    const ChoiceKey key = choiceKeyOf(context);
    const int before = context.laufzaehler;
    if (!chooseFully(context, candidate)) return;
    cache.choiceKey = key;
    cache.choiceFirst = candidate.values[5];
    cache.choiceSecond = candidate.values[6];
    cache.choicePicks = context.laufzaehler - before;
}

}  // namespace tombolix
