/*
 * Checks the chosen Euro numbers for range, repeats and count, lists every pair of them in
 * ascending order, and deals that list out over the tickets, starting again from the first pair
 * whenever it runs out.
 */
#include "core/wheel/euro_pairs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tombolix::wheel {

std::vector<EuroPair> euroPairs(const std::vector<int>& euroNumbers, std::size_t tickets) {
    std::vector<int> numbers = euroNumbers;
    for (int number : numbers)
        if (number < 1 || number > kHighestEuroNumber)
            throw std::invalid_argument("Euro number " + std::to_string(number) + " is outside 1–12");
    std::sort(numbers.begin(), numbers.end());
    // Sorting first puts any repeat next to its twin. This check comes before the size check, so
    // {3, 3} is reported as chosen twice, not as too few.
    if (const auto twice = std::adjacent_find(numbers.begin(), numbers.end()); twice != numbers.end())
        throw std::invalid_argument("Euro number " + std::to_string(*twice) + " is chosen twice");
    if (numbers.size() < 2)
        throw std::invalid_argument(std::string("a wheel needs at least 2 Euro numbers, ") +
                                    (numbers.empty() ? "none is chosen" : "1 is chosen"));

    // For 2, 5 and 9 the cycle is (2,5), (2,9), (5,9), so the fourth ticket gets (2,5) again. With
    // two or more numbers the cycle is never empty, so the modulo is defined; zero tickets give an
    // empty result.
    std::vector<EuroPair> cycle;
    for (std::size_t a = 0; a < numbers.size(); ++a)
        for (std::size_t b = a + 1; b < numbers.size(); ++b) cycle.push_back({numbers[a], numbers[b]});
    std::vector<EuroPair> pairs;
    pairs.reserve(tickets);
    for (std::size_t i = 0; i < tickets; ++i) pairs.push_back(cycle[i % cycle.size()]);
    return pairs;
}

}  // namespace tombolix::wheel
