#pragma once
// Numbers and money as the language of a message table writes them. The decimal separator and the form of
// an amount are lines of the table, so a language file decides them along with its words.
#include <string>

#include "core/settings/message_table.h"

namespace tombolix {

// The table's decimal separator (line DecimalSeparator): "," in German, "." in English. A line that is not
// one character a number could be read with (a digit, a sign, a blank, "E") counts as ",".
char decimalSeparator(const MessageTable& messages);

// An amount of whole cents with two decimals in the table's form (line MoneyAmount): "8,25 €", "€8.25".
std::string moneyText(const MessageTable& messages, long long cents);

}  // namespace tombolix
