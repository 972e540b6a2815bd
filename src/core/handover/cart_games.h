#pragma once
// The additional games a cart can carry, the rule between them and what a cart costs.
#include <string>

namespace tombolix {

struct AdditionalGames {
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;  // Glücksspirale

    friend bool operator==(const AdditionalGames&, const AdditionalGames&) = default;
};

// The portal takes the Glücksspirale only together with Spiel 77 or Super 6: alone it brings Super 6 along.
AdditionalGames withGameRule(AdditionalGames games);

// Price in cents: 2,00 per tip, Spiel 77 1,50, Super 6 1,25, Glücksspirale 5,00.
long long cartCostCents(int tips, const AdditionalGames& games);
// The price as the dialog shows it: "8,25 €", the amount and its sign held together.
std::string cartCostText(int tips, const AdditionalGames& games);

}  // namespace tombolix
