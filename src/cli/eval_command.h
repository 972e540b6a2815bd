#pragma once
// The "eval" command: a tip file evaluated as the list view evaluates its list, against the draw that
// "select by date" gives for a date.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "draws/current_draw.h"
#include "eval/list_evaluation.h"

namespace tombolix::cli {

struct EvalRequest {
    std::string folder;
    std::optional<std::string> slate;  // a slate-form tip file (commas)
    std::optional<std::string> list;   // a list-form tip file (tabs)
    std::optional<std::string> date;   // dd.mm.yyyy; without it the last draw of the file
    bool json = false;
};

// Bad input throws std::invalid_argument (exit code 2), a file problem FileProblem (exit code 1);
// nothing is printed on out in either case.
int evaluateTipFile(const EvalRequest& request, std::ostream& out, std::ostream& err);

// The tip file of a request (exactly one of slate and list) against the draw its date selects, or the last
// draw without one, as the list view evaluates it. command names the command in an argument error.
struct EvaluatedTipFile {
    AktuelleZiehung draw;
    ListEvaluation evaluation;
};
EvaluatedTipFile evaluateRequestedTipFile(const std::string& command, const std::string& folder,
                                          const std::optional<std::string>& slate,
                                          const std::optional<std::string>& list,
                                          const std::optional<std::string>& date, std::ostream& err);

// The lines of a tip file as the list holds them: a list-form file as it is, a slate-form file with its
// commas turned into tabs. Throws FileProblem, named after the option, when the file cannot be read.
std::vector<std::string> readListLines(const std::string& option, const std::string& file, bool slateForm);

}  // namespace tombolix::cli
