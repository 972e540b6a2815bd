#pragma once
// A line of the message table as a window's text: it follows the language chosen in the menu.
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/settings/message_table.h"

namespace message_text_detail {
inline std::string utf8(const QString& text) { return text.toStdString(); }
template <typename Number>
    requires std::is_arithmetic_v<Number>
std::string utf8(Number number) {
    return std::to_string(number);
}
}  // namespace message_text_detail

// The current table's line `id` with %1, %2, … filled in; arguments are texts or numbers.
template <typename... Arguments>
QString messageText(tombolix::Msg id, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> texts{message_text_detail::utf8(arguments)...};
    return std::apply(
        [id](const auto&... text) { return QString::fromStdString(tombolix::message(id, {std::string_view(text)...})); },
        texts);
}
