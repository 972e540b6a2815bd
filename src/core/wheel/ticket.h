#pragma once
// A ticket's main numbers as a bit set: bit n stands for main number n (1…50), five bits per ticket.
#include <array>
#include <cstdint>
#include <vector>

namespace tombolix::wheel {

using Ticket = std::uint64_t;

inline constexpr int kTicketNumbers = 5;
inline constexpr int kHighestMainNumber = 50;

// The set of these numbers; each must be 1…50 (not checked).
Ticket ticketOf(const std::vector<int>& numbers);

// The ticket's numbers ascending; meant for five-number tickets (a sixth number and beyond is left out,
// missing ones are 0).
std::array<int, kTicketNumbers> ticketNumbers(Ticket ticket);

// Each ticket's numbers ascending, the tickets in lexicographic order of those numbers.
void sortTickets(std::vector<Ticket>& tickets);

}  // namespace tombolix::wheel
