/*
 * Maps between ticket bit sets over main numbers and compact label sets over the chosen numbers.
 * It uses the ascending number list and a reverse table, both filled by the constructor.
 */
#include "core/wheel/chosen_labels.h"

#include <algorithm>
#include <bit>

namespace tombolix::wheel {

ChosenLabels::ChosenLabels(std::vector<int> numbers) : numbers_(std::move(numbers)) {
    // Sorting first makes label order follow number order: {17, 3, 42} gives 3→0, 17→1, 42→2.
    std::sort(numbers_.begin(), numbers_.end());
    label_.fill(-1);
    for (int i = 0; i < count(); ++i) label_[static_cast<std::size_t>(numbers_[i])] = i;
}

LabelSet ChosenLabels::labelsOf(Ticket ticket) const {
    LabelSet labels = 0;
    for (; ticket != 0; ticket &= ticket - 1) {
        const int number = std::countr_zero(ticket);
        // Bits above kHighestMainNumber and unchosen numbers are dropped, so ticketOf(labelsOf(t))
        // keeps only the chosen numbers of t.
        if (number <= kHighestMainNumber && label_[static_cast<std::size_t>(number)] >= 0)
            labels |= LabelSet{1} << label_[static_cast<std::size_t>(number)];
    }
    return labels;
}

Ticket ChosenLabels::ticketOf(LabelSet labels) const {
    Ticket ticket = 0;
    for (; labels != 0; labels &= labels - 1) ticket |= Ticket{1} << numbers_[std::countr_zero(labels)];
    return ticket;
}

std::vector<LabelSet> ChosenLabels::labelsOf(const std::vector<Ticket>& tickets) const {
    std::vector<LabelSet> labels;
    labels.reserve(tickets.size());
    for (Ticket ticket : tickets) labels.push_back(labelsOf(ticket));
    return labels;
}

std::vector<Ticket> ChosenLabels::ticketsOf(const std::vector<LabelSet>& labels) const {
    std::vector<Ticket> tickets;
    tickets.reserve(labels.size());
    for (LabelSet set : labels) tickets.push_back(ticketOf(set));
    // The results are sorted, so the output order need not match the input order.
    sortTickets(tickets);
    return tickets;
}

}  // namespace tombolix::wheel
