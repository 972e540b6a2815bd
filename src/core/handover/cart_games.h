#pragma once
// The additional games a cart can carry, the rule between them and what a cart costs.
#include <string>

namespace tombolix {

class MessageTable;

struct AdditionalGames {
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;  // Glücksspirale

    friend bool operator==(const AdditionalGames&, const AdditionalGames&) = default;
};

// The portal takes the Glücksspirale only together with Spiel 77 or Super 6: alone it brings Super 6 along.
AdditionalGames withGameRule(AdditionalGames games);

// Price in cents: 2,00 per tip, and per cart Spiel 77 1,50, Super 6 1,25, Glücksspirale 5,00: every cart is a
// ticket of its own, with its own ticket number, and the additional games go with the ticket.
long long cartCostCents(int tips, const AdditionalGames& games, int carts = 1);
// The price as the dialog shows it, in the language of `messages`: "8,25 €", "€8.25".
std::string cartCostText(int tips, const AdditionalGames& games, const MessageTable& messages, int carts = 1);

}  // namespace tombolix
