/*
 * Runs one calculation from the command line and prints its outcome. calculate first checks every
 * option: dates, seed, locked rows and the Euro maximum. Only then does it open the program
 * folder, load the optional slate and tip list, build the options, seed the generator and hand
 * everything to runHeadless. The result goes to printText or printJson. When a tip list was given,
 * listAfterRun first evaluates the list lines plus the slate's rows against the run's current
 * draw. The parsers at the top are declared in the header for other commands too.
 */
#include "cli/calc_command.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/settings/settings_store.h"
#include "core/settings/window_state.h"
#include "core/calc/calculation_run.h"
#include "core/calc/headless_run.h"
#include "core/draws/euro_range.h"
#include "core/eval/list_evaluation.h"
#include "core/eval/slate_evaluation.h"
#include "cli/eval_command.h"
#include "cli/json_output.h"
#include "cli/arguments.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

// dateArgument checks the form first, so malformed text gets the format message; only a
// well-formed date earlier than kFirstDrawDay gets this one.
DayNumber pickerDate(const std::string& option, const std::string& text) {
    const DayNumber date = dateArgument(option, text);
    if (date < kFirstDrawDay) badArgument("option " + option + " must not lie before 23.03.2012");
    return date;
}

// `what` opens the message: wholeNumber("--seed", "x") throws `--seed needs a whole number, not
// "x"`.
int wholeNumber(const std::string& what, const std::string& text) {
    const auto value = toInt(text);
    if (!value) badArgument(what + " needs a whole number, not \"" + text + "\"");
    return *value;
}

// Each comma-separated item must be a row from 1 to 12 and sets locked[row-1]: "1,5" marks indices
// 0 and 4, and a repeated row just sets its flag again.
std::array<bool, 12> lockedRows(const std::string& list) {
    std::array<bool, 12> locked{};
    std::size_t from = 0;
    // The `<=` lets the empty item after a trailing comma be read and checked like any other item.
    while (from <= list.size()) {
        const auto comma = list.find(',', from);
        const std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const auto row = toInt(item);
        if (!row || *row < 1 || *row > 12) badArgument("--lock needs row numbers 1 … 12 separated by commas, not \"" + list + "\"");
        locked[static_cast<std::size_t>(*row - 1)] = true;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return locked;
}

// Without the option the result is nullopt, so the caller falls back to the program's own maximum;
// a given value must be 8, 10 or 12.
std::optional<int> euroMaxOption(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const int euroMax = wholeNumber("--euromax", *text);
    if (euroMax != 8 && euroMax != 10 && euroMax != 12)
        badArgument("option --euromax needs 8, 10 or 12, not \"" + *text + "\"");
    return euroMax;
}

namespace {

// The tip list after a run that started in the list view: its lines, the slate's rows appended, each
// with its result against the current draw.
struct ListAfterRun {
    std::vector<std::string> lines;
    ListEvaluation evaluation;
};

// The slate's rows are appended after the given lines, so evaluation.codes lines up index by index
// with `lines`; printJson and printText rely on that.
ListAfterRun listAfterRun(std::vector<std::string> lines, const HeadlessRunResult& r) {
    for (std::string& line : slateListLines(r.slate)) lines.push_back(std::move(line));
    std::vector<ListTip> tips;
    tips.reserve(lines.size());
    for (const std::string& line : lines) tips.push_back(parseListTip(line));
    ListEvaluation evaluation = evaluateList(tips, r.current);
    return {std::move(lines), std::move(evaluation)};
}

// Writes one JSON object on one line. The "list" and "list_results" keys appear only when the run
// started from a tip list.
void printJson(const HeadlessRunResult& r, const std::optional<ListAfterRun>& list, std::ostream& out) {
    out << "{\"rows\":";
    jsonList(out, r.rows, [&](const auto& row) { jsonList(out, row, [&](int v) { out << v; }); });
    out << ",\"laufzaehler\":" << r.laufzaehler << ",\"closing\":" << jsonString(r.closing) << ",\"pool\":";
    jsonList(out, r.pool, [&](int v) { out << v; });
    out << ",\"statuses\":";
    jsonList(out, r.statuses, [&](const std::string& s) { out << jsonString(s); });
    out << ",\"best_code\":" << r.bestCode << ",\"klassenzaehler\":";
    jsonList(out, r.klassenzaehler.cells, [&](const auto& row) { jsonList(out, row, [&](int v) { out << v; }); });
    out << ",\"end_date\":" << jsonString(formatDate(r.current.date));
    if (list) {
        out << ",\"list\":";
        jsonList(out, list->lines, [&](const std::string& line) { out << jsonString(line); });
        out << ",\"list_results\":";
        jsonList(out, list->evaluation.codes, [&](int code) { out << jsonString(listResultText(code)); });
    }
    out << "}\n";
}

// Each slate row prints as comma-separated numbers on its own line, followed by the closing text.
void printText(const HeadlessRunResult& r, const std::optional<ListAfterRun>& list, std::ostream& out) {
    for (const auto& row : r.slate) {
        for (std::size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << row[i];
        out << '\n';
    }
    out << r.closing << '\n';
    if (!list) return;
    // The result first: the line after it may hold anything, tabs included.
    for (std::size_t n = 0; n < list->lines.size(); ++n)
        out << listResultText(list->evaluation.codes[n]) << '\t' << list->lines[n] << '\n';
}

}  // namespace

int calculate(const CalcRequest& request, std::ostream& out, std::ostream& err) {
    // Everything the command line says is checked before anything is read.
    const DayNumber now = today();
    const std::optional<int> givenEuroMax = euroMaxOption(request.euroMax);
    // Without --end the run ends today.
    const DayNumber end = request.end ? pickerDate("--end", *request.end) : now;
    // start stays 0 without --start and is then passed on as nullopt, not as 0.
    const DayNumber start = request.start ? pickerDate("--start", *request.start) : 0;
    const int seed = request.seed ? wholeNumber("--seed", *request.seed) : 0;
    const std::array<bool, 12> locked = request.lock ? lockedRows(*request.lock) : std::array<bool, 12>{};

    // The order is checked only when both dates were given.
    if (request.start && request.end && end < start)
        badArgument("--end " + *request.end + " lies before --start " + *request.start);

    Program program = openProgram(request.folder, request.settings, request.sets, err);
    // Read once: the run takes the same draws.
    HistorySource& history = program.history();
    // A given --euromax wins; otherwise the program's maximum for today applies. The slate file is
    // loaded with this value.
    const int euroMax = givenEuroMax ? *givenEuroMax : program.eurozahlMax(now);

    HeadlessRunInput input;
    input.locked = locked;
    input.pickerDate = end;
    if (request.slate) {
        // Any failure while loading the slate becomes a FileProblem prefixed "--slate: ", so it
        // ends with exit code 1 rather than 2.
        try {
            input.slate = loadTipFileOntoSlate(*request.slate, euroMax);
        } catch (const std::exception& e) {
            throw FileProblem(std::string("--slate: ") + e.what());
        }
    }
    std::vector<std::string> listLines;
    if (request.list) {
        listLines = readTipList("--list", *request.list);
        // A runtime_error from listTipsForRun is rethrown with the option name in front; run
        // reports it with exit code 1.
        try {
            input.listTips = listTipsForRun(listLines);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(std::string("--list: ") + e.what());
        }
    }

    Berechnungsoptionen options =
        programOptions(program, now, request.start ? std::optional(start) : std::nullopt, end, euroMax, err);

    Zufall random;
    // A given seed makes the run repeatable. A negative seed wraps around in the cast: -1 becomes
    // 4294967295.
    if (request.seed) random.setSeed(static_cast<std::uint32_t>(seed));
    else random.seedFromClock();

    const MessageTable& messages = currentMessages();
    const HeadlessRunResult result = runHeadless(options, history, messages, random, input);
    std::optional<ListAfterRun> list;
    if (request.list) list = listAfterRun(std::move(listLines), result);
    if (request.json) printJson(result, list, out);
    else printText(result, list, out);
    return 0;
}

}  // namespace tombolix::cli
