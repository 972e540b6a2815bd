/*
 * Turns a slate or tip list file into printout lines and writes them ANSI-encoded to standard
 * output or to the --out file. printTips checks the options, finds the current draw, reads the
 * tips with today's highest Euro number, and builds every line before writing any.
 */
#include "cli/print_command.h"

#include <ostream>
#include <stdexcept>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/base/text_codec.h"
#include "core/draws/draw_selection.h"
#include "cli/calc_command.h"
#include "core/draws/euro_range.h"
#include "core/print/printout.h"
#include "cli/arguments.h"
#include "cli/program_folder.h"
#include "cli/eval_command.h"

namespace tombolix::cli {

namespace {

AktuelleZiehung currentDraw(Program& program, const std::optional<DayNumber>& date, std::ostream& err) {
    const std::vector<Ziehung>& draws = programDraws(program, err).draws;
    // Without a draw the heading would name a day in 1900.
    if (draws.empty())
        throw FileProblem(message(Msg::DrawFileWithoutDraws, {DrawFile(program.folder()).path().string()}));
    // Without --date the last draw is current, with its index size minus 1, e.g. 3 draws give
    // index 2.
    if (!date) return AktuelleZiehung::from(draws.back(), static_cast<int>(draws.size()) - 1);
    // With a date the choice is left to selectByDate; only the draw of its result is kept.
    return selectByDate(draws, *date, AktuelleZiehung{}).draw;
}

}  // namespace

int printTips(const PrintRequest& request, std::ostream& out, std::ostream& err) {
    // Equal has_value means both were given or neither was, so only exactly one passes.
    if (request.slate.has_value() == request.list.has_value()) badArgument("print needs either --slate FILE or --list FILE");
    std::optional<DayNumber> date;
    if (request.date) {
        date = dateArgument("--date", *request.date);
    }

    Program program(request.folder, {});
    const AktuelleZiehung draw = currentDraw(program, date, err);
    const MessageTable& messages = currentMessages();
    // The highest Euro number the window offers: the slate's fields and the heading's date follow it.
    const int euroMax = program.eurozahlMax(today());
    std::vector<std::string> lines;
    try {
        lines = request.slate ? printoutLines(readSlate("--slate", *request.slate, euroMax), draw, messages, euroMax)
                              : printoutLines(readTipList("--list", *request.list), draw, messages, euroMax);
    } catch (const TipConversionError& e) {
        // e.tip() is called a row for a slate and a line for a list, placed after the option and
        // file name.
        throw FileProblem(request.slate ? "--slate " + *request.slate + ", row " + std::to_string(e.tip()) + ": " + e.what()
                                        : "--list " + *request.list + ", line " + std::to_string(e.tip()) + ": " + e.what());
    }

    if (!request.out) {
        out << encodeAnsiLines(lines);
        return 0;
    }
    try {
        writeAnsiLines(*request.out, lines);
    } catch (const std::exception& e) {
        throw FileProblem(std::string("--out: ") + e.what());
    }
    return 0;
}

}  // namespace tombolix::cli
