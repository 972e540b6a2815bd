#pragma once
// The "eval" command: a tip file evaluated against the draw that "select by date" gives for a date, as the
// window evaluates it: a slate-form file put onto the slate, a list-form file taken into the list view.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/draws/current_draw.h"
#include "core/eval/slate_evaluation.h"
#include "core/stats/chance.h"

namespace tombolix::cli {

struct EvalRequest {
    std::string folder;
    std::optional<std::string> slate;  // a tip file loaded onto the slate
    std::optional<std::string> list;   // a tip file taken into the list view
    std::optional<std::string> date;   // dd.mm.yyyy; without it the last draw of the file
    bool json = false;
};

// Bad input throws std::invalid_argument (exit code 2), a file problem FileProblem (exit code 1);
// nothing is printed on out in either case.
int evaluateTipFile(const EvalRequest& request, std::ostream& out, std::ostream& err);

// The tip file of a request (exactly one of slate and list) against the draw its date selects, or the last
// draw without one. command names the command in an argument error.
struct EvaluatedTipFile {
    AktuelleZiehung draw;
    // The Bewertungscode of every list line; for the slate, of every row up to the last one holding a text,
    // none for a row the slate evaluation leaves out (not five numbers).
    std::vector<std::optional<int>> codes;
    Klassenzaehler counts;  // the list counts every line, the slate its complete rows
    int bestCode = 0;
    long long tips = 0;     // the slate's complete rows, the list's lines with five main numbers
    chance::RunChance chance;  // as many random tips against the same draw
    int euroMax = 10;          // the draw's Euro range as the chance figures count it
};
EvaluatedTipFile evaluateRequestedTipFile(const std::string& command, const std::string& folder,
                                          const std::optional<std::string>& slate,
                                          const std::optional<std::string>& list,
                                          const std::optional<std::string>& date, std::ostream& err);

// A tip file as the list view takes it in (loadTipListFile). Throws FileProblem, named after the option,
// when the file cannot be read.
std::vector<std::string> readTipList(const std::string& option, const std::string& file);
// A tip file as the window puts it onto the slate (loadTipFileOntoSlate) when it offers Euro numbers up to
// euroMax. Throws FileProblem as readTipList does.
SlateTexts readSlate(const std::string& option, const std::string& file, int euroMax);

}  // namespace tombolix::cli
