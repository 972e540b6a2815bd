#pragma once
// The chosen main numbers as labels: the smallest chosen number is label 0, the largest v − 1. The wheel
// code works on labels only, so a wheel depends on how many numbers are chosen, not on which.
#include <array>
#include <vector>

#include "core/wheel/subset_rank.h"
#include "core/wheel/ticket.h"

namespace tombolix::wheel {

class ChosenLabels {
public:
    // Numbers as checkChosenNumbers accepts them, in any order.
    explicit ChosenLabels(std::vector<int> numbers);

    int count() const { return static_cast<int>(numbers_.size()); }
    // Numbers that are not chosen are left out.
    LabelSet labelsOf(Ticket ticket) const;
    Ticket ticketOf(LabelSet labels) const;
    std::vector<LabelSet> labelsOf(const std::vector<Ticket>& tickets) const;
    // Sorted as sortTickets does.
    std::vector<Ticket> ticketsOf(const std::vector<LabelSet>& labels) const;

private:
    std::vector<int> numbers_;  // ascending
    std::array<int, kHighestMainNumber + 1> label_{};  // −1 for a number not chosen
};

}  // namespace tombolix::wheel
