/*
 * Converts between lists of main numbers and 64-bit ticket masks, and orders tickets by their
 * ascending numbers.
 */
#include "core/wheel/ticket.h"

#include <algorithm>
#include <bit>

namespace tombolix::wheel {

Ticket ticketOf(const std::vector<int>& numbers) {
    Ticket ticket = 0;
    for (int number : numbers) ticket |= Ticket{1} << number;
    return ticket;
}

std::array<int, kTicketNumbers> ticketNumbers(Ticket ticket) {
    std::array<int, kTicketNumbers> numbers{};
    for (int& number : numbers) {
        if (ticket == 0) break;
        // Each pass reads the lowest set bit as the next number and then clears it.
        number = std::countr_zero(ticket);
        ticket &= ticket - 1;
    }
    return numbers;
}

void sortTickets(std::vector<Ticket>& tickets) {
    std::sort(tickets.begin(), tickets.end(), [](Ticket a, Ticket b) { return ticketNumbers(a) < ticketNumbers(b); });
}

}  // namespace tombolix::wheel
