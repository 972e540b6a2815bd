#pragma once
// A text made of message lines and fixed pieces (figures, blanks), kept as its parts so it can be said
// again in whatever language the message table holds by then: a chart's title outlives a language switch.
#include <string>
#include <variant>
#include <vector>

#include "core/settings/message_table.h"

namespace tombolix {

class LocalText {
public:
    LocalText() = default;
    explicit LocalText(Msg line) { parts_.emplace_back(line); }

    LocalText& operator<<(Msg line) {
        parts_.emplace_back(line);
        return *this;
    }
    LocalText& operator<<(std::string piece) {
        parts_.emplace_back(std::move(piece));
        return *this;
    }

    // The text in the language of `messages`.
    std::string in(const MessageTable& messages) const;
    bool empty() const { return parts_.empty(); }
    bool operator==(const LocalText&) const = default;

private:
    std::vector<std::variant<Msg, std::string>> parts_;
};

}  // namespace tombolix
