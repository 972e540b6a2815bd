#include "cli/analyse_params_command.h"

#include <ostream>
#include <stdexcept>
#include <thread>

#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"
#include "core/calc/history_source.h"
#include "cli/arguments.h"
#include "cli/json_output.h"
#include "cli/calc_command.h"
#include "cli/eval_command.h"
#include "core/eval/parameter_analysis.h"
#include "cli/program_folder.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix::cli {

namespace {

// The counts by main and Euro hits, the rows per run, the draws evaluated, and what random tips on those
// draws would have scored.
void printJson(const ParameterAnalysisResult& result, int rows, const std::vector<Ziehung>& history, std::ostream& out) {
    out << "{\"counts\":";
    jsonTable(out, result.counts);
    out << ",\"rows\":" << rows << ",\"evaluated\":";
    jsonList(out, result.evaluated, [&](const auto& evaluated) { out << jsonString(formatDate(evaluated.date)); });
    out << ',';
    jsonRunChance(out, parameterAnalysisChance(result, history));
    out << "}\n";
}

}  // namespace

int analyseParams(const AnalyseParamsRequest& request, std::ostream& out, std::ostream& err) {
    // Everything the command line says is checked before anything is read; the seed is the analysis' own
    // input and fails as the window's input box does.
    if (!request.from) badArgument("analyse params needs --from dd.mm.yyyy");
    if (!request.seed) badArgument("analyse params needs --seed N");
    const DayNumber now = today();
    const std::optional<int> givenEuroMax = euroMaxOption(request.euroMax);
    const DayNumber from = pickerDate("--from", *request.from);
    const std::optional<DayNumber> start =
        request.start ? std::optional(pickerDate("--start", *request.start)) : std::nullopt;
    const std::array<bool, 12> locked = request.lock ? lockedRows(*request.lock) : std::array<bool, 12>{};
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (request.jobs) {
        jobs = wholeNumber("--jobs", *request.jobs);
        if (jobs < 1) badArgument("option --jobs needs a number from 1 on, not \"" + *request.jobs + "\"");
    }

    Program program = openProgram(request.folder, request.settings, request.sets, err);
    // Read once: the analysis takes the same draws.
    HistorySource& history = program.history();
    const int euroMax = givenEuroMax ? *givenEuroMax : program.eurozahlMax(now);

    ParameterAnalysisInput input;
    input.seedText = *request.seed;
    input.pickerDate = from;
    input.locked = locked;
    input.jobs = jobs;
    if (request.slate) {
        try {
            input.slate = loadTipFileOntoSlate(*request.slate, euroMax);
        } catch (const std::exception& e) {
            throw FileProblem(std::string("--slate: ") + e.what());
        }
    }
    if (request.list) {
        // A line that is no tip fails inside the analysis, with its message, as in the window.
        input.listView = true;
        input.list = readTipList("--list", *request.list);
    }
    Berechnungsoptionen options = programOptions(program, now, start, from, euroMax, err);

    const MessageTable& messages = currentMessages();
    Zufall random;
    const ParameterAnalysisResult result = analyseParameters(options, history, messages, random, input);
    if (result.outcome != ParameterAnalysisResult::Outcome::Report) {
        err << result.failure << '\n';
        return 1;
    }
    if (request.out) {
        try {
            writeAnsiLines(*request.out, result.report);
        } catch (const std::exception& e) {
            throw FileProblem(std::string("--out: ") + e.what());
        }
    }
    if (request.json) printJson(result, options.position(Spin::Rows), history.draws(), out);
    else if (!request.out) {
        for (std::size_t i = 0; i < result.report.size(); ++i) out << (i ? "\n" : "") << result.report[i];
        out << '\n';
    }
    return 0;
}

}  // namespace tombolix::cli
