#pragma once
// A wheel's guarantee "t if m": whenever m of the five drawn main numbers are among the chosen numbers,
// at least one ticket holds t of them. With t = m the wheel is a covering of all t-subsets.
#include <string>
#include <string_view>

namespace tombolix::wheel {

struct Guarantee {
    int hits = 3;  // t
    int of = 3;  // m
    friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

// "3if4", "3 if 4", " 3 IF 4 ": two whole numbers around the word "if", case and spaces free. The range of
// the numbers is not checked here (checkGuarantee does). Anything else throws std::invalid_argument naming
// the text.
Guarantee parseGuarantee(std::string_view text);

// "3 if 4".
std::string guaranteeText(Guarantee guarantee);

// Throws std::invalid_argument unless 2 ≤ t ≤ m ≤ 5.
void checkGuarantee(Guarantee guarantee);

}  // namespace tombolix::wheel
