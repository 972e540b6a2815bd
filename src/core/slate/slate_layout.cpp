/*
 * Holds the fixed control layout of the twelve slate rows and derives field names from it.
 * slateRows is a static table built on first use. slateRowFieldNames maps a 1-based row to its
 * seven Edit names, and slateFieldNames lists every stored field name once.
 */
#include "core/slate/slate_layout.h"

namespace tombolix {

const std::array<SlateRowControls, kSlateRows>& slateRows() {
    // Main numbers take Edit<first>…<first+4> and Euro 1 the next edit, so row 1 uses Edit1–Edit6;
    // Euro 2 sits apart in Edit93…Edit104, one per row.
    static const std::array<SlateRowControls, kSlateRows> rows{{
        {1, 6, 93, "Label28", "Label22", "Label36", "Tipp1Edit"},
        {7, 12, 94, "Label30", "Label23", "Label37", "Tipp2Edit"},
        {13, 18, 95, "Label31", "Label24", "Label38", "Tipp3Edit"},
        {19, 24, 96, "Label32", "Label25", "Label39", "Tipp4Edit"},
        {25, 30, 97, "Label33", "Label26", "Label40", "Tipp5Edit"},
        {31, 36, 98, "Label34", "Label27", "Label41", "Tipp6Edit"},
        {43, 48, 99, "Label46", "Label45", "Label49", "Tipp7Edit"},
        {49, 54, 100, "Label48", "Label47", "Label50", "Tipp8Edit"},
        {56, 61, 101, "Label62", "Label65", "Label67", "Tipp9Edit"},
        {62, 67, 102, "Label61", "Label66", "Label68", "Tipp10Edit"},
        {68, 73, 103, "Label63", "Label69", "Label71", "Tipp11Edit"},
        {74, 79, 104, "Label64", "Label70", "Label72", "Tipp12Edit"},
    }};
    return rows;
}

std::array<std::string, 7> slateRowFieldNames(int row) {
    // at() throws std::out_of_range for a row outside 1…12; row 0 wraps to a huge index and throws
    // too.
    const SlateRowControls& r = slateRows().at(static_cast<std::size_t>(row - 1));
    std::array<std::string, 7> names;
    // Example: row 9 (firstMainEdit 56) gives Edit56…Edit60, then Edit61 and Edit101.
    for (int i = 0; i < 5; ++i) names[static_cast<std::size_t>(i)] = "Edit" + std::to_string(r.firstMainEdit + i);
    names[5] = "Edit" + std::to_string(r.euro1Edit);
    names[6] = "Edit" + std::to_string(r.euro2Edit);
    return names;
}

const std::vector<std::string>& slateFieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // The four ranges skip Edit37–Edit42 and Edit55, which no row uses: 36 + 12 + 24 + 12 = 84
        // names, exactly the edits the rows name.
        for (auto [first, last] : {std::pair{1, 36}, {43, 54}, {56, 79}, {93, 104}})
            for (int n = first; n <= last; ++n) all.push_back("Edit" + std::to_string(n));
        return all;
    }();
    return names;
}

}  // namespace tombolix
