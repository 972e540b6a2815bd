/*
 * Renders a LocalText by walking its parts in order, looking each Msg up in the given table and
 * appending fixed pieces unchanged.
 */
#include "core/settings/local_text.h"

namespace tombolix {

std::string LocalText::in(const MessageTable& messages) const {
    std::string text;
    for (const auto& part : parts_) {
        if (const Msg* line = std::get_if<Msg>(&part))
            text += messages.text(*line);
        else
            text += std::get<std::string>(part);
    }
    return text;
}

}  // namespace tombolix
