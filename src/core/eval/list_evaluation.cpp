#include "eval/list_evaluation.h"

namespace tombolix {

std::array<std::string, 7> splitListLine(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, 3, "\t\t\t") == 0) {
            text += '\t';
            i += 3;
        } else {
            text += line[i++];
        }
    }
    std::array<std::string, 7> fields;
    std::string_view rest = text;
    for (std::size_t f = 0; f < 6; ++f) {
        const std::size_t tab = rest.find('\t');
        if (tab == std::string_view::npos) break;
        fields[f] = std::string(rest.substr(0, tab));
        rest.remove_prefix(tab + 1);
    }
    fields[6] = std::string(rest);
    return fields;
}

}  // namespace tombolix
