#pragma once
// Which texts each window component gets from the language files. The window walks its components in a
// fixed order and the records lie in about that order, so each component is looked for only a few records
// ahead of the last one found: one pass over the file for the whole window.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/language_files.h"

namespace tombolix {

enum class ComponentKind {
    Other,
    MenuItem,   // never gets a character set
    EditField,  // keeps its caption: it is the user's input
};

struct ComponentKey {
    std::string_view window;  // name of the owning window
    std::string_view name;
    ComponentKind kind = ComponentKind::Other;
    int tag = 0;  // kKeepTextsTag marks a component whose texts the program sets itself
};

// What to set; what is empty stays as it is.
struct ComponentTexts {
    std::optional<std::string> caption;
    std::string hint;
    std::optional<std::int32_t> charset;
    bool operator==(const ComponentTexts&) const = default;
};

class LanguageCursor {
public:
    static constexpr int kKeepTextsTag = 8;
    // Records looked at past the cursor: the cursor's own and this many after it.
    static constexpr std::size_t kLookAhead = 10;

    // Keeps a reference: files must outlive the cursor.
    explicit LanguageCursor(const LanguageFiles& files) : files_(files) {}

    // The texts for the next component in window order; none when it has no record within reach
    // (the cursor then stays) or keeps its texts.
    std::optional<ComponentTexts> next(const ComponentKey& key);

    // Moves the cursor to the first record of this window (a window made after the others were done);
    // stays when the window has none.
    void seekWindow(std::string_view window);

    // Index of the record last found; 0 before the first.
    std::size_t position() const { return position_; }

private:
    const LanguageFiles& files_;
    std::size_t position_ = 0;
};

}  // namespace tombolix
