/*
 * Validates chosen main numbers, guarantees and tickets, throwing std::invalid_argument with a
 * sentence on the first problem found. Each number is checked before the count, so a bad or
 * repeated number is reported even when the count is also wrong. checkWheelInput checks the
 * guarantee between these two steps.
 */
#include "core/wheel/wheel_input.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace tombolix::wheel {

namespace {

void checkEachNumber(const std::vector<int>& numbers) {
    // One bit per number, as in a Ticket, finds repeats in a single pass. The range check runs
    // first, so the shift stays within bits 1…50.
    Ticket seen = 0;
    for (int number : numbers) {
        if (number < 1 || number > kHighestMainNumber)
            throw std::invalid_argument("main number " + std::to_string(number) + " is outside 1–50");
        const Ticket bit = Ticket{1} << number;
        if (seen & bit) throw std::invalid_argument("main number " + std::to_string(number) + " is chosen twice");
        seen |= bit;
    }
}

std::string chosenCount(std::size_t count) {
    // Phrases the count for the messages: "none is chosen", "1 is chosen", "7 are chosen".
    if (count == 0) return "none is chosen";
    return std::to_string(count) + (count == 1 ? " is chosen" : " are chosen");
}

void checkCount(const std::vector<int>& numbers) {
    const std::string count = chosenCount(numbers.size());
    if (numbers.size() < kFewestChosen) throw std::invalid_argument("a wheel needs at least 6 main numbers, " + count);
    if (numbers.size() > kMostChosen) throw std::invalid_argument("a wheel takes at most 25 main numbers, " + count);
}

}  // namespace

void checkChosenNumbers(const std::vector<int>& numbers) {
    checkEachNumber(numbers);
    checkCount(numbers);
}

void checkWheelInput(const std::vector<int>& numbers, Guarantee guarantee) {
    checkEachNumber(numbers);
    checkGuarantee(guarantee);
    // With m larger than the count no m-subset exists; for example, m = 5 with 4 numbers is
    // reported here, before checkCount's minimum of 6.
    if (static_cast<std::size_t>(guarantee.of) > numbers.size())
        throw std::invalid_argument("the guarantee " + guaranteeText(guarantee) + " needs at least " +
                                    std::to_string(guarantee.of) + " chosen main numbers, " +
                                    chosenCount(numbers.size()));
    checkCount(numbers);
}

void checkTickets(const std::vector<Ticket>& tickets, const std::vector<int>& numbers) {
    checkChosenNumbers(numbers);
    const Ticket chosen = ticketOf(numbers);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const std::string name = "ticket " + std::to_string(i + 1);
        // The size is checked before membership, so a six-number ticket is reported for its size.
        if (std::popcount(tickets[i]) != kTicketNumbers)
            throw std::invalid_argument(name + " holds " + std::to_string(std::popcount(tickets[i])) +
                                        " main numbers instead of 5");
        // Of the numbers outside the chosen set, the lowest is named: countr_zero gives that main
        // number directly.
        if (const Ticket other = tickets[i] & ~chosen)
            throw std::invalid_argument(name + " holds " + std::to_string(std::countr_zero(other)) +
                                        ", which is not among the chosen numbers");
    }
}

}  // namespace tombolix::wheel
