#pragma once
// "Would these settings have won before?": the calculation is run once for every draw from a chosen date
// on, exactly as the calculate button runs it, and each run's rows are evaluated against the draw that
// followed. The window and the command line both call analyseParameters; the report is Test.txt.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/current_draw.h"
#include "core/slate/tip_file.h"
#include "core/stats/chance.h"

namespace tombolix {

struct ParameterAnalysisInput {
    std::string seedText;             // the answer of the lucky-number input box
    DayNumber pickerDate = 0;         // DateTimePicker1: the first step's latest known draw
    SlateFieldTexts slate;            // the field texts before the first step
    std::array<bool, 12> locked{};    // row locks; locked rows take part in every step
    // The list view: when it is shown with lines, every run takes the list's tips along and appends its
    // rows to the list, as the calculate button does there, and the whole list is what each following
    // draw is evaluated against. Shown but empty, the first run leaves it, as the button does.
    bool listView = false;
    std::vector<std::string> list;
    int jobs = 1;                     // threads for the steps; 1 runs them one after the other
    // After each step: steps done and steps in all (the last one, which has no later draw, included).
    // Returning false stops the analysis; no report is made then.
    std::function<bool(int step, int total)> progress;
};

struct ParameterAnalysisResult {
    enum class Outcome { Report, Failed, Stopped };
    Outcome outcome = Outcome::Report;
    std::string failure;              // message 46 when the analysis failed
    int draws = 0;                    // the steps that had a later draw to be evaluated against
    std::array<std::array<int, 3>, 6> counts{};  // [main hits 0…5][Euro hits 0…2], summed over those steps
    // The draws those steps were evaluated against, in order, with how many tips each was evaluated with:
    // what random tips on the same draws are measured by.
    struct Evaluated {
        DayNumber date = 0;
        long long tips = 0;
    };
    std::vector<Evaluated> evaluated;
    std::vector<std::string> report;  // the lines of Test.txt, only for Outcome::Report
    // The window's state afterwards: the slate holds the last run's rows, the date chooser stands a week
    // after the last run's draw and the draw selected there is current.
    SlateFieldTexts slate;
    DayNumber pickerDate = 0;
    AktuelleZiehung current;
    bool listView = false;            // the list view is shown afterwards
    std::vector<std::string> list;    // the tip list afterwards, when it is
};

// Status text once the seed is set: message 37, the seed and message 38.
std::string luckyNumberStatus(const MessageTable& messages, const std::string& seed);

// Runs the analysis. options are the window's (CheckBox20 is unchecked for the duration and restored,
// as are the options a run relaxes); the end date is left where the last run put it. random is the
// window's generator: each step sets it to the seed, and it ends in the state the last run left.
// With jobs > 1 the steps run on that many threads, each with its own generator, engine context and copy
// of the draws; the result is the same as one after the other. Steps are only handed to threads once the
// locked rows come out of a run as they went in (until then each step's slate depends on the one before),
// and never in the list view, where each run appends to the list the next one starts from.
// Never throws for a failing run: that is Outcome::Failed with message 46.
ParameterAnalysisResult analyseParameters(Berechnungsoptionen& options, HistorySource& history,
                                          const MessageTable& messages, Zufall& random,
                                          const ParameterAnalysisInput& input);

// What random tips would have scored on the draws the analysis evaluated (each with its era's Euro range
// as `history` decides it), and the chance of at least as many winning results.
chance::RunChance parameterAnalysisChance(const ParameterAnalysisResult& result, const std::vector<Ziehung>& history);

// The report lines from the summed counts.
std::vector<std::string> parameterReportLines(const MessageTable& messages,
                                              const std::array<std::array<int, 3>, 6>& counts, int draws,
                                              int tipsPerDraw);


}  // namespace tombolix
