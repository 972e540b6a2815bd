#pragma once
// The tip search: the slate's twelve rows checked against every draw of a date range, one draw after
// the other, with a question whenever a row reaches the stop value. The window and the command line are
// hosts; the window answers through its modal seam and shows the progress, the command line says Yes.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/draws/current_draw.h"
#include "core/draws/ziehung.h"
#include "core/eval/matching.h"
#include "core/slate/tip_file.h"
#include "core/stats/chance.h"

namespace tombolix {

// What a long run over the draw history asks its front. Shared by the tip search and the database
// analysis.
class AnalysisHost {
public:
    virtual ~AnalysisHost() = default;
    // A Yes/No question; true only for Yes. Anything else ends the run at once.
    virtual bool confirm(const std::string& text, const std::string& caption) = 0;
    // Called before draw `index` of `total` is taken up; false stops the run (the stop button).
    virtual bool progress(std::size_t index, std::size_t total) {
        (void)index;
        (void)total;
        return true;
    }
};

// The stop value as the input box gives it: no answer (cancel) keeps the proposal; a text that is no
// whole number throws std::invalid_argument with notAnIntegerMessage, before anything else happens.
int stopValueFromAnswer(const std::optional<std::string>& answer, int proposal);

// Proposal of the tip search's input box: 7 with the combined count (five main and both Euro numbers),
// else 5.
int tipSearchProposal(bool combined);

struct RowHitsText;

struct TipSearchInput {
    SlateFieldTexts rows;   // the seven field texts of each row, empty and locked rows included
    DayNumber start = 0;    // DateTimePicker2, included (whole days)
    DayNumber end = 0;      // DateTimePicker1, included (whole days)
    bool combined = false;  // CheckBox31: the Euro hits count towards the stop value
    int stopValue = 5;
    // Before each question: the draw asked about and every row's result for it.
    std::function<void(const AktuelleZiehung& draw, const std::array<RowHitsText, 12>& rows)> beforeQuestion;
};

struct RowHitsText {
    std::string text = "0";  // main hits, then " + S1" / " + S2" (rows 1, 2) or " + Z" (rows 3–12)
    bool red = false;        // more than two main hits
    friend bool operator==(const RowHitsText&, const RowHitsText&) = default;
};

struct SearchQuestion {
    DayNumber date = 0;
    int row = 0;  // 1…12
    std::string hitsText;
    friend bool operator==(const SearchQuestion&, const SearchQuestion&) = default;
};

struct TipSearchResult {
    // The last draw examined, which becomes the current draw; empty when no draw lies in the range,
    // and then nothing changes (rows included).
    std::optional<AktuelleZiehung> lastDraw;
    // Each row against lastDraw, after a No too.
    std::array<RowHitsText, 12> rows;
    std::vector<SearchQuestion> questions;  // in the order they were asked
    bool stopped = false;  // ended by a No or by the progress callback
};

// What random tips would have done in the same search: as many tips as the rows with five main numbers,
// against every draw the search examined (each with its era's Euro range), reaching the stop value as
// the search counts; observed are the questions asked.
chance::CountChance tipSearchChance(const TipSearchInput& input, const TipSearchResult& result,
                                    const std::vector<Ziehung>& draws);

// The hits text and colour of one row against a draw; row = 1…12.
RowHitsText rowHitsText(int row, const Trefferbild& hits);
// The question asked when a row reaches the stop value: message 12, the date, message 13.
std::string tipSearchQuestion(DayNumber date, const MessageTable& messages);

// Draws are taken in file order; those whose date lies in [start, end] become current one by one.
TipSearchResult runTipSearch(const TipSearchInput& input, const std::vector<Ziehung>& draws,
                             const MessageTable& messages, AnalysisHost& host);

}  // namespace tombolix
