#include "core/eval/list_evaluation.h"

#include <algorithm>
#include <bit>

#include "core/base/convert.h"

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

ListTip parseListTip(std::string_view line) {
    // The split of splitListLine on views of the line. A field ends at its first tab, and its
    // separator is three tabs when three start there: the same greedy walk as the collapse, since the
    // field's other characters are no tabs. Only the seventh field may differ from the collapsed text,
    // and only when it holds a tab, which fails the conversion either way.
    std::array<std::string_view, 7> fields{};
    std::size_t start = 0;
    for (std::size_t f = 0; f < 6; ++f) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) break;
        fields[f] = line.substr(start, tab - start);
        const bool three = tab + 2 < line.size() && line[tab + 1] == '\t' && line[tab + 2] == '\t';
        start = tab + (three ? 3 : 1);
    }
    fields[6] = line.substr(start);

    ListTip tip;
    for (; tip.converted < 7; ++tip.converted) {
        const std::string_view text = fields[tip.converted];
        // Plain numbers of up to nine digits (every tip number) need no range check; anything else is
        // for toInt to judge.
        std::int32_t plain = 0;
        bool digits = !text.empty() && text.size() <= 9;
        for (std::size_t i = 0; digits && i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') digits = false;
            else plain = plain * 10 + (text[i] - '0');
        }
        if (digits) {
            tip.value[tip.converted] = plain;
            continue;
        }
        const auto v = toInt(text);
        if (!v) break;
        tip.value[tip.converted] = *v;
    }
    if (tip.converted >= 5) {
        std::uint64_t set = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            const std::int32_t v = tip.value[i];
            if (v < 1 || v > 63) return tip;
            set |= std::uint64_t{1} << v;
        }
        if (std::popcount(set) == 5) tip.mainSet = set;
    }
    return tip;
}

Trefferbild listTipHits(const ListTip& tip, const AktuelleZiehung& draw) {
    return zettelcheckConverted(tip.value, tip.converted, draw);
}

ListEvaluation evaluateList(const std::vector<ListTip>& tips, const AktuelleZiehung& draw) {
    ListEvaluation result;
    result.codes.resize(tips.size());
    const std::uint64_t drawSet = draw.mainMask();
    // Five distinct draw numbers in 1 … 63 and five distinct tip numbers: every tip number meets at
    // most one draw slot, so the walk's count is the size of the intersection. Anything else walks.
    const bool distinctDraw = std::popcount(drawSet) == 5;
    const std::int32_t drawEuro1 = draw.euro(0);
    const std::int32_t drawEuro2 = draw.euro(1);
    int best = 0;
    std::size_t winning = 0;
    std::size_t played = 0;  // a tip of the game: mainSet holds five of bits 1 … 50 (it never holds bit 0)
    for (std::size_t n = 0; n < tips.size(); ++n) {
        const ListTip& tip = tips[n];
        int code;
        if (distinctDraw && tip.mainSet != 0) {
            const int mainHits = std::popcount(tip.mainSet & drawSet);
            played += (tip.mainSet >> 51) == 0;
            // The walk's Euro order: both tip fields against draw Euro 1, then against draw Euro 2,
            // ending at the field that did not convert.
            const bool euro1 = tip.converted >= 6 && (tip.value[5] == drawEuro1 ||
                                                      (tip.converted == 7 && tip.value[5] == drawEuro2));
            const bool euro2 = tip.converted == 7 && (tip.value[6] == drawEuro1 || tip.value[6] == drawEuro2);
            ++result.counts.cells[static_cast<std::size_t>(mainHits)][(euro1 ? 1U : 0U) + (euro2 ? 1U : 0U)];
            code = mainHits * 100 + (euro2 ? 10 : 0) + (euro1 ? 1 : 0);
        } else {
            played += tip.mainSet != 0 && (tip.mainSet >> 51) == 0;
            const Trefferbild t = zettelcheckConverted(tip.value, tip.converted, draw);
            result.counts.add(t);
            code = bewertungscode(t);
        }
        result.codes[n] = static_cast<std::uint16_t>(code);
        best = std::max(best, code);
        // gewinnt() on the code (matching.h: wins exactly when >= 201 or == 111).
        winning += (code >= 201 || code == 111) ? 1 : 0;
    }
    result.bestCode = best;
    result.winningLines = winning;
    result.tips = played;
    return result;
}

std::string listResultText(int code) {
    const int euroHits = (code / 10) % 10 + code % 10;
    std::string text = std::to_string(code / 100);
    if (euroHits == 2) text += "+2";
    else if (euroHits == 1) text += "+1";
    return text;
}

std::string slateRowListLine(const std::array<std::string, 7>& row) {
    return row[0] + '\t' + row[1] + '\t' + row[2] + '\t' + row[3] + '\t' + row[4] + "\t\t\t" + row[5] + '\t' + row[6];
}

std::vector<std::string> slateListLines(const SlateFieldTexts& slate) {
    std::vector<std::string> lines;
    for (const auto& row : slate)
        if (!row[0].empty()) lines.push_back(slateRowListLine(row));
    return lines;
}

}  // namespace tombolix
