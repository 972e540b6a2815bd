/*
 * Runs the tip search over a range of draws and rates it against chance. runTipSearch walks the
 * draws in file order, checks all twelve rows against each draw in the range, keeps each row's
 * text from rowHitsText and asks the host once for each row that reaches the stop value. A No or a
 * false progress ends the walk with the result so far. tipSearchChance then uses that result's
 * last draw and question count to compare the search with random tips.
 */
#include "core/eval/tip_search.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/base/convert.h"
#include "core/eval/matching.h"

namespace tombolix {

int stopValueFromAnswer(const std::optional<std::string>& answer, int proposal) {
    if (!answer) return proposal;
    const auto value = toInt(*answer);
    if (!value) throw std::invalid_argument(notAnIntegerMessage(*answer));
    return *value;
}

int tipSearchProposal(bool combined) { return combined ? 7 : 5; }

RowHitsText rowHitsText(int row, const Trefferbild& hits) {
    RowHitsText r;
    r.text = std::to_string(hits.mainHits);
    // The colour follows the main hits only, even when combined counting lets Euro hits reach the
    // stop value.
    r.red = hits.mainHits > 2;
    if (row <= 2) {
        // The first two rows are the ones whose Euro numbers are shown apart.
        if (hits.euro1) r.text += " + S1";
        if (hits.euro2) r.text += " + S2";
    } else if (hits.euro1) {
        r.text += " + Z";
    }
    return r;
}

std::string tipSearchQuestion(DayNumber date, const MessageTable& messages) {
    return messages.text(Msg::SearchHitAt) + formatDate(date) + messages.text(Msg::SearchHitContinue);
}

chance::CountChance tipSearchChance(const TipSearchInput& input, const TipSearchResult& result,
                                    const std::vector<Ziehung>& draws) {
    long long rows = 0;
    for (const auto& fields : input.rows)
        rows += std::all_of(fields.begin(), fields.begin() + 5, [](const std::string& f) { return !f.empty(); });
    std::vector<DayNumber> examined;
    if (result.lastDraw) {
        // The draws examined: the range up to the last one taken up, as the search walks them.
        const DayNumber first = std::floor(input.start), last = std::floor(result.lastDraw->date);
        for (const Ziehung& z : draws)
            if (std::floor(z.date) >= first && std::floor(z.date) <= last) examined.push_back(z.date);
    }
    const std::vector<int> ranges = chance::euroRangesOn(examined, draws);
    const int stop = input.stopValue;
    const bool combined = input.combined;
    // Observed are the questions, so one draw counts several times when several rows reach the
    // stop value on it.
    return chance::countChance(ranges, rows, [stop, combined](int range) { return chance::reachProbability(stop, combined, range); },
                               static_cast<long long>(result.questions.size()));
}

TipSearchResult runTipSearch(const TipSearchInput& input, const std::vector<Ziehung>& draws,
                             const MessageTable& messages, AnalysisHost& host) {
    TipSearchResult result;
    // Both ends are whole days, so an end with a time of day still includes that day's draw.
    const DayNumber first = std::floor(input.start);
    const DayNumber last = std::floor(input.end);
    const std::string& caption = messages.text(Msg::SearchHitContinue);

    for (std::size_t d = 0; d < draws.size(); ++d) {
        const DayNumber day = std::floor(draws[d].date);
        if (!(day >= first && day <= last)) continue;  // a damaged date (NaN) lies in no range
        // progress gets the index within the whole file, not within the range.
        if (!host.progress(d, draws.size())) {
            result.stopped = true;
            return result;
        }
        const AktuelleZiehung draw = AktuelleZiehung::from(draws[d], static_cast<int>(d));
        // Set before any question, so a stop at a question still leaves this draw current.
        result.lastDraw = draw;
        // Every row against this draw first: a question shows, and a No leaves, all twelve rows as this
        // draw gives them, never a row still showing the draw before.
        std::array<int, 12> counts{};
        for (int row = 1; row <= 12; ++row) {
            const auto& fields = input.rows[static_cast<std::size_t>(row - 1)];
            const TipTexts tip{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
            const Trefferbild hits = Zettelcheck(tip, draw);
            result.rows[static_cast<std::size_t>(row - 1)] = rowHitsText(row, hits);
            // With combined counting, 4 main and 2 Euro hits count 6, short of a stop value of 7.
            counts[static_cast<std::size_t>(row - 1)] = hits.mainHits + (input.combined ? hits.euroHits() : 0);
        }
        for (int row = 1; row <= 12; ++row) {
            if (counts[static_cast<std::size_t>(row - 1)] < input.stopValue) continue;
            // The question is recorded before it is asked, so a No still lists it; rows are asked
            // about in row order.
            result.questions.push_back({draw.date, row, result.rows[static_cast<std::size_t>(row - 1)].text});
            if (input.beforeQuestion) input.beforeQuestion(draw, result.rows);
            if (!host.confirm(tipSearchQuestion(draw.date, messages), caption)) {
                result.stopped = true;
                return result;
            }
        }
    }
    return result;
}

}  // namespace tombolix
