/*
 * Evaluates the twelve tip rows against a draw, giving each row its display texts, hit marks, hits
 * text and code, plus counts summed over the complete rows. Komplettcheck does the work;
 * withEvaluatedFields copies back only the complete rows' sorted texts, and loadTipFileOntoSlate
 * chains the two with an empty draw, using the evaluation only to sort.
 */
#include "core/eval/slate_evaluation.h"

#include <algorithm>
#include <cstdint>

#include "core/base/convert.h"
#include "core/slate/tip_file.h"

namespace tombolix {

SlateEvaluation Komplettcheck(const SlateTexts& slate, const AktuelleZiehung& draw, bool active) {
    SlateEvaluation result;
    if (!active) return result;
    result.ran = true;

    for (std::size_t r = 0; r < slate.size(); ++r) {
        RowEvaluation& row = result.rows[r];
        row.fields = slate[r];

        std::array<std::int32_t, 5> numbers{};
        bool converted = true;
        // Conversion stops at the first main text that is no integer, so the row is incomplete
        // even when later fields hold numbers.
        for (std::size_t i = 0; i < 5 && converted; ++i) {
            const auto v = toInt(slate[r][i]);
            if (v) numbers[i] = *v;
            converted = v.has_value();
        }
        if (!converted) continue;  // incomplete: no marks, empty hits text, cross sum left as shown
        row.complete = true;
        ++result.completeRows;

        // The cross sum is taken before sorting and in 64 bits, so five large int32 values cannot
        // overflow it.
        std::int64_t sum = 0;
        for (const std::int32_t n : numbers) sum += n;
        row.crossSum = std::to_string(sum);

        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i < 5; ++i) row.fields[i] = std::to_string(numbers[i]);

        // Zettelcheck gets the sorted main texts together with the Euro texts as they were.
        const Trefferbild t = Zettelcheck({row.fields[0], row.fields[1], row.fields[2], row.fields[3],
                                           row.fields[4], row.fields[5], row.fields[6]},
                                          draw);
        for (std::size_t i = 0; i < 5; ++i) row.lime[i] = t.positions[i];
        row.lime[5] = t.euro1;
        row.lime[6] = t.euro2;

        row.hitsText = std::to_string(t.mainHits);
        if (t.euro1) row.hitsText += " + S1";
        if (t.euro2) row.hitsText += " + S2";
        row.red = gewinnt(t);
        row.code = bewertungscode(t);

        result.counts.add(t);
        if (row.red) ++result.winningRows;
        // Only complete rows reach this line, so bestCode stays 0 when there are none.
        result.bestCode = std::max(result.bestCode, row.code);
    }
    return result;
}

SlateTexts withEvaluatedFields(SlateTexts slate, const SlateEvaluation& evaluation) {
    for (std::size_t r = 0; r < slate.size(); ++r)
        if (evaluation.rows[r].complete) slate[r] = evaluation.rows[r].fields;
    return slate;
}

SlateTexts loadTipFileOntoSlate(const std::filesystem::path& file, int euroMax) {
    const SlateTexts slate = loadSlateTipFile(file, euroMax);
    // The order of a row's numbers does not depend on the draw.
    return withEvaluatedFields(slate, Komplettcheck(slate, AktuelleZiehung{}, true));
}

}  // namespace tombolix
