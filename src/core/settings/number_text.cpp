#include "core/settings/number_text.h"

#include <cstring>

#include "core/base/float_format.h"

namespace tombolix {

char decimalSeparator(const MessageTable& messages) {
    const std::string& line = messages.text(Msg::DecimalSeparator);
    const bool usable = line.size() == 1 && static_cast<unsigned char>(line[0]) > ' ' &&
                        static_cast<unsigned char>(line[0]) < 0x80 && !std::strchr("0123456789+-eE", line[0]);
    return usable ? line[0] : ',';
}

std::string moneyText(const MessageTable& messages, long long cents) {
    // Whole cents: every amount is exact in a double, and 17 digits keep any of them out of exponent form.
    const std::string amount = formatFixed(static_cast<double>(cents) / 100.0, 17, 2, decimalSeparator(messages));
    const std::string& form = messages.text(Msg::MoneyAmount);
    // A form without its place for the amount would lose the amount itself.
    if (form.find("%1") == std::string::npos)
        return fillIn(MessageTable::defaults()[static_cast<std::size_t>(Msg::MoneyAmount)], {amount});
    return fillIn(form, {amount});
}

}  // namespace tombolix
