/*
 * Front of the command-line program. run parses the arguments into one Arguments record, checks
 * which options belong to which command and dispatches to the command's function. Help, version,
 * folders and options are answered before any message file is read. Every other command runs with
 * the chosen language's messages installed as the current table for the whole call. Errors are
 * sorted in one place: a UsageError prints its message with a usage hint and gives exit code 2,
 * and each command's std::invalid_argument is turned into one. Any other exception gives exit code
 * 1.
 */
#include "cli/cli.h"

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "core/base/atomic_file.h"
#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/settings/install_layout.h"
#include "core/settings/language_files.h"
#include "core/settings/message_table.h"
#include "core/settings/settings_store.h"
#include "core/base/version.h"
#include "core/calc/option_catalogue.h"
#include "cli/analyse_database_command.h"
#include "cli/analyse_params_command.h"
#include "core/settings/window_state.h"
#include "cli/calc_command.h"
#include "cli/cart_command.h"
#include "core/draws/draw_file.h"
#include "core/draws/euro_range.h"
#include "core/handover/script_settings.h"
#include "cli/eval_command.h"
#include "cli/fairness_command.h"
#include "cli/help_text.h"
#include "cli/import_command.h"
#include "cli/print_command.h"
#include "cli/program_folder.h"
#include "cli/script_command.h"
#include "cli/search_command.h"
#include "cli/wheel_command.h"
#include "cli/update_command.h"
#ifdef TOMBOLIX_NET
#include "cli/quote_download.h"
#endif
#include "cli/winnings_command.h"
#include "cli/stats_command.h"

namespace tombolix::cli {

namespace {

// Every option of every command lands here. parse then refuses those the chosen command does not
// take, and run copies the relevant ones into the command's request.
struct Arguments {
    std::string command;
    std::vector<std::string> operands;  // positional arguments after the command
    std::string folder;
    std::string settings;
    std::optional<std::string> language;  // code of the message file in "land"; built-in German without
    std::optional<std::string> start;   // stats only
    std::optional<std::string> end;
    std::optional<std::string> euroMax;
    CalcRequest calc;                   // calc only: its own options
    // Set by --seed, --set and --lock, so one test tells whether any of them was given.
    bool calcOptions = false;
    std::optional<std::string> slate;   // calc, print and eval
    std::optional<std::string> list;    // calc, print and eval
    std::optional<std::string> date;    // print and eval
    bool json = false;                  // calc and eval
    PrintRequest print;                 // print only: its own options
    bool printOptions = false;
    std::optional<std::string> from;    // analyse params
    std::optional<std::string> jobs;    // analyse params
    std::optional<std::string> stop;    // search and analyse database
    bool combined = false;              // search
    std::optional<std::string> quotes;  // winnings
    bool csv = false;                   // draws
    std::optional<std::string> server;  // update, winnings --download
    std::optional<std::string> results;  // update
    bool download = false;              // winnings
    CartRequest cart;                   // cart only: its own options
    // Set by --ticket, --spiel77, --super6, --glueck and --level.
    bool cartOptions = false;
    std::optional<std::string> today;   // update and script
    std::optional<std::string> templateFile;  // script
    WheelCommandRequest wheel;          // wheel only: its own options
    // Set by --numbers, --guarantee, --euro and --seconds.
    bool wheelOptions = false;
    bool help = false;                  // the usage, or a command's part of it
};

// A type of its own, so run's handler can tell usage mistakes (exit code 2 plus a usage hint) from
// other failures (exit code 1).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command whose help answers: "analyse params" for an analysis, "analyse" for both.
std::string helpName(const Arguments& a) {
    // "analyse params" is answered with "analyse params", while "analyse foo" or a bare "analyse"
    // gets "analyse"; any other command keeps its own name.
    if (a.command == "analyse" && !a.operands.empty() && (a.operands.front() == "params" || a.operands.front() == "database"))
        return "analyse " + a.operands.front();
    return a.command;
}

// Fills `a` as far as it gets, so a bad argument can be answered with the help of the command named before it.
void parse(const std::vector<std::string>& args, const std::string& defaultFolder, Arguments& a) {
    // Defaults come first, so a --folder or --settings anywhere on the line replaces them.
    a.folder = defaultFolder;
    a.settings = FileSettingsStore::defaultPath().string();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and steps past it, so it is not read again as a
        // command. The value is taken as is: "--seed -5" gives "-5".
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
            return args[++i];
        };
        // Options may stand before or after the command. A repeated option keeps its last value,
        // except --set, which collects all of them in order. The comma operator stores each value
        // and sets its group flag together. --version replaces any command named before it. Any
        // other word starting with a dash, a lone "-" included, is refused. The first plain word
        // is the command, and later ones are operands.
        if (arg == "--folder") a.folder = value();
        else if (arg == "--language") a.language = value();
        else if (arg == "--settings") a.settings = value();
        else if (arg == "--start") a.start = value();
        else if (arg == "--end") a.end = value();
        else if (arg == "--euromax") a.euroMax = value();
        else if (arg == "--seed") a.calc.seed = value(), a.calcOptions = true;
        else if (arg == "--set") a.calc.sets.push_back(value()), a.calcOptions = true;
        else if (arg == "--slate") a.slate = value();
        else if (arg == "--list") a.list = value();
        else if (arg == "--date") a.date = value();
        else if (arg == "--out") a.print.out = value(), a.printOptions = true;
        else if (arg == "--lock") a.calc.lock = value(), a.calcOptions = true;
        else if (arg == "--from") a.from = value();
        else if (arg == "--jobs") a.jobs = value();
        else if (arg == "--stop") a.stop = value();
        else if (arg == "--combined") a.combined = true;
        else if (arg == "--quotes") a.quotes = value();
        else if (arg == "--csv") a.csv = true;
        else if (arg == "--server") a.server = value();
        else if (arg == "--results") a.results = value();
        else if (arg == "--download") a.download = true;
        else if (arg == "--today") a.today = value();
        else if (arg == "--template") a.templateFile = value();
        else if (arg == "--json") a.json = true;
        else if (arg == "--numbers") a.wheel.numbers = value(), a.wheelOptions = true;
        else if (arg == "--guarantee") a.wheel.guarantee = value(), a.wheelOptions = true;
        else if (arg == "--euro") a.wheel.euro = value(), a.wheelOptions = true;
        else if (arg == "--seconds") a.wheel.seconds = value(), a.wheelOptions = true;
        else if (arg == "--ticket") a.cart.ticket = value(), a.cartOptions = true;
        else if (arg == "--spiel77") a.cart.games.spiel77 = true, a.cartOptions = true;
        else if (arg == "--super6") a.cart.games.super6 = true, a.cartOptions = true;
        else if (arg == "--glueck") a.cart.games.glueck = true, a.cartOptions = true;
        else if (arg == "--level") a.cart.level = value(), a.cartOptions = true;
        else if (arg == "--help" || arg == "-h") a.help = true;
        else if (arg == "--version") a.command = "version";
        else if (!arg.empty() && arg[0] == '-') throw UsageError("unknown option " + arg);
        else if (a.command.empty()) a.command = arg;
        else a.operands.push_back(arg);
    }
    // With --help nothing more is checked, so the named command's help prints whatever else was
    // given.
    if (a.help) return;
    if (a.command.empty()) throw UsageError("no command given");
    const bool analyse = a.command == "analyse";
    const bool import = a.command == "import";
    // import takes its file as an operand but no dates.
    if (import && (a.start || a.end || a.euroMax))
        throw UsageError("--start, --end and --euromax belong to stats and calc only");
    // Only stats, analyse and import take an operand, and at most one. For the other commands,
    // dates and --euromax are allowed for calc, search and fairness, with fairness taking no
    // --euromax.
    if (a.command != "stats" && !analyse && !import) {
        if (!a.operands.empty()) throw UsageError("unexpected argument " + a.operands.front());
        if (a.command == "fairness" && a.euroMax) throw UsageError("--euromax does not belong to fairness");
        if (a.command != "calc" && a.command != "search" && a.command != "fairness" && (a.start || a.end || a.euroMax))
            throw UsageError("--start, --end and --euromax belong to stats and calc only");
    } else if (a.operands.size() > 1) {
        throw UsageError("unexpected argument " + a.operands[1]);
    }
    // analyse params takes --start and --euromax but uses --from instead of --end.
    const bool analyseParams = analyse && !a.operands.empty() && a.operands.front() == "params";
    if (analyseParams && a.end) throw UsageError("--end does not belong to analyse params: --from is its date");
    const bool analyseDatabase = analyse && !a.operands.empty() && a.operands.front() == "database";
    const bool search = a.command == "search";
    // --jobs belongs to analyse params alone; --from belongs to either analysis.
    if (!analyseParams && a.jobs) throw UsageError("--jobs belongs to analyse params only");
    if (!analyseParams && !analyseDatabase && a.from) throw UsageError("--from belongs to analyse only");
    if ((analyseDatabase || search) && a.euroMax) throw UsageError("--euromax does not belong to " + a.command);
    if (analyseDatabase && a.end) throw UsageError("--end does not belong to analyse database: --from is its date");
    if (!search && !analyseDatabase && a.stop) throw UsageError("--stop belongs to search and analyse database only");
    if (!search && a.combined) throw UsageError("--combined belongs to search only");
    if (a.command != "draws" && a.csv) throw UsageError("--csv belongs to draws only");
    const bool script = a.command == "script";
    if (a.command != "update" && !script && a.today) throw UsageError("--today belongs to update and script only");
    if (!script && a.templateFile) throw UsageError("--template belongs to script only");
    // --server belongs to update, and to winnings only together with --download.
    if (a.command != "update" && a.server && !(a.command == "winnings" && a.download))
        throw UsageError("--server belongs to update and winnings --download only");
    if (a.command != "update" && a.results) throw UsageError("--results belongs to update only");
    if (a.results && a.server) throw UsageError("update takes --server or --results, not both");
    if (a.command != "winnings" && a.download) throw UsageError("--download belongs to winnings only");
    if (a.download && a.quotes) throw UsageError("winnings takes --quotes or --download, not both");
    // analyse params counts as calc and as print here, so it passes their option checks (--seed,
    // --set, --lock, --slate, --list, --out); winnings counts as eval.
    const bool calc = a.command == "calc" || analyseParams, print = a.command == "print" || analyseParams,
               winnings = a.command == "winnings", eval = a.command == "eval" || winnings;
    if (!winnings && a.quotes) throw UsageError("--quotes belongs to winnings only");
    // The print flag would let --date through for analyse params, hence this explicit refusal.
    if (analyseParams && a.date) throw UsageError("--date does not belong to analyse params: --from is its date");
    const bool cart = a.command == "cart";
    if (!cart && a.cartOptions)
        throw UsageError("--ticket, --spiel77, --super6, --glueck and --level belong to cart only");
    // cart and wheel pass the calc option check below only for --seed; their --set and --lock are
    // refused here.
    if (cart && (!a.calc.sets.empty() || a.calc.lock)) throw UsageError("--set and --lock belong to calc only");
    const bool wheel = a.command == "wheel";
    if (!wheel && a.wheelOptions) throw UsageError("--numbers, --guarantee, --euro and --seconds belong to wheel only");
    if (wheel && (!a.calc.sets.empty() || a.calc.lock)) throw UsageError("--set and --lock belong to calc only");
    // After the checks above, --seed, --set and --lock remain for calc and analyse params, and
    // --seed also for cart and wheel.
    if (!calc && !cart && !wheel && a.calcOptions) throw UsageError("--seed, --set and --lock belong to calc only");
    // --slate is allowed for calc, print, eval (winnings included), search, script and cart.
    if (!calc && !print && !eval && !search && !script && !cart && a.slate)
        throw UsageError("--slate belongs to calc, print, eval, winnings, search and analyse params only");
    if (!calc && !print && !eval && !cart && a.list)
        throw UsageError("--list belongs to calc, print, eval, winnings and analyse params only");
    // --date is taken by print, eval (so also winnings) and script.
    if (!print && !eval && !script && a.date) throw UsageError("--date belongs to print, eval and winnings only");
    if (!calc && !eval && !analyseDatabase && !search && !wheel && a.command != "stats" && a.command != "fairness" &&
        a.json)
        throw UsageError("--json belongs to calc, eval, stats, fairness, search, wheel and analyse only");
    // --out is for print and, through the print flag, for analyse params.
    if (!print && a.printOptions) throw UsageError("--out belongs to print only");
}

// Prints one line per draw: the date, five main numbers and two Euro numbers, separated by spaces.
int listDraws(const Arguments& a, std::ostream& out, std::ostream& err) {
    Program program(a.folder, a.settings);
    for (const Ziehung& z : programDraws(program, err).draws) {
        out << formatDate(z.date);
        // The int casts print the numbers as digits even if the accessors return a character-sized
        // type.
        for (int i = 0; i < 5; ++i) out << ' ' << int(z.main(i));
        out << ' ' << int(z.euro(0)) << ' ' << int(z.euro(1)) << '\n';
    }
    return 0;
}

// Works like dateArgument but throws UsageError directly, because showStatistic's errors are not
// converted in run; a bad stats date therefore still gets exit code 2 and the hint.
DayNumber dateOption(const std::string& option, const std::string& text) {
    const auto date = parseDate(text);
    if (!date) throw UsageError("option " + option + " needs a date dd.mm.yyyy, not \"" + text + "\"");
    return *date;
}

int showStatistic(const Arguments& a, std::ostream& out, std::ostream& err) {
    // stats needs exactly one KIND operand; parse has already refused a second one.
    if (a.operands.empty()) throw UsageError("stats needs a KIND: " + statisticKindNames());
    const auto kind = statisticKind(a.operands.front());
    if (!kind) throw UsageError("unknown statistic " + a.operands.front() + "; KIND is one of " + statisticKindNames());

    const DayNumber now = today();
    const DayNumber end = a.end ? dateOption("--end", *a.end) : now;
    std::optional<int> givenEuroMax;
    // euroMaxOption throws std::invalid_argument, which is converted here so a bad --euromax keeps
    // exit code 2.
    try {
        givenEuroMax = euroMaxOption(a.euroMax);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
    // Without --start the window starts where the chart page would start it after a program start.
    Program program(a.folder, a.settings);
    // The program is opened before --start is parsed because the default start, chartStart, needs
    // it; the order check therefore comes after opening.
    const DayNumber start = a.start ? dateOption("--start", *a.start) : program.chartStart(now);
    reportNotes(program, err);
    if (a.start && a.end && end < start) throw UsageError("--end " + *a.end + " lies before --start " + *a.start);

    const DrawFileContent& content = programDraws(program, err);
    // Without --euromax the maximum follows from today and the draws just read.
    const int euroMax = givenEuroMax.value_or(eurozahlMaxFor(now, content.draws));
    const Statistic statistic = computeStatistic(*kind, content.draws, start, end, euroMax);
    if (a.json) printStatisticJson(*kind, statistic, content.draws, start, end, currentMessages(), out);
    else printStatistic(statistic, currentMessages(), out);
    return 0;
}

// Writes killed midway leave their temporary files behind; the commands that write into the program
// folder clear them first. A folder that cannot be locked is left to the command's own write to report.
void clearStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    // A path that is no directory is skipped silently.
    if (!std::filesystem::is_directory(folder, ec)) return;
    try {
        removeStaleTemporaries(folder);
    } catch (const std::exception&) {
    }
}

int makeDemo(const Arguments& a, std::ostream& out) {
    // Like every other command, demo works in a program folder that is there: a typing error in the name
    // makes no new folder somewhere.
    checkProgramFolder(a.folder);
    const DrawFile file(a.folder);
    const auto draws = makeDemoHistory(today());
    // One complete file in one step: an interrupted run leaves no short history behind.
    if (!file.create(draws)) {
        out << message(Msg::DrawFileExists, {file.path().string()}) << "\n";
        return 0;
    }
    out << message(Msg::DemoLoaded, {std::to_string(draws.size())}) << " (" << file.path().string() << ")\n";
    return 0;
}

// Where the files are, as the window finds them: the user's copy first, then the shipped one. Every file
// the program ships or the user keeps in "land" and "Script" is named, and the ones it looks for by name
// even when neither folder has them.
int showFolders(const std::filesystem::path& folder, const std::filesystem::path& shipped, std::ostream& out) {
    out << "program folder: " << folder.string() << "\n";
    out << "shipped files: " << (shipped.empty() ? std::string("(none)") : shipped.string()) << "\n";
    // names arrives by value, seeded with the files looked for by name. The set merges both
    // folders' listings without duplicates and keeps them sorted.
    const auto filesBelow = [&](const std::string& subfolder, std::set<std::string> names) {
        for (const std::filesystem::path& place : {folder, shipped}) {
            std::error_code ec;
            // An empty shipped path or a missing subfolder is skipped; errors go into ec instead
            // of being thrown.
            if (place.empty() || !std::filesystem::is_directory(place / subfolder, ec)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(place / subfolder, ec))
                if (entry.is_regular_file(ec)) names.insert(subfolder + "/" + entry.path().filename().string());
        }
        return names;
    };
    const std::set<std::string> land = filesBelow("land", {"land/Tombolix.txt", "land/Tombolix.txt.en", "land/meldungen.txt.en"});
    const std::set<std::string> scripts = filesBelow("Script", {script_setting::kDefaultTemplate});
    std::vector<std::string> files(land.begin(), land.end());
    // The sound file sits at the top of the folder and is listed between the language files and
    // the scripts.
    files.push_back("yippee.wav");
    files.insert(files.end(), scripts.begin(), scripts.end());
    for (const std::string& file : files) {
        const std::filesystem::path found = firstFound({folder, shipped}, file);
        std::error_code ec;
        // A file found in neither place prints as "missing".
        out << file << ": " << (std::filesystem::exists(found, ec) ? found.string() : std::string("missing")) << "\n";
    }
    return 0;
}

// The catalogue's rows, as --set names them (the bash completion of --set reads the first column).
int listOptions(std::ostream& out) {
    for (const OptionRow& row : optionCatalogue().rows()) {
        std::string caption = row.caption;
        // Tabs and line breaks in a caption would break the one-line, four-column tab-separated
        // row, so they become spaces.
        for (char& c : caption)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        out << row.name << '\t' << row.minimum << '-' << row.maximum << '\t' << row.firstValue << '\t' << caption
            << '\n';
    }
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, const std::string& defaultFolder, std::ostream& out, std::ostream& err,
        const std::string& shippedFolder) {
    // Declared outside the try, so the handler can still build the hint from whatever parse filled
    // in before it threw.
    Arguments a;
    try {
        parse(args, defaultFolder, a);
        if (a.help) {
            // A bare --help without a command prints the whole usage.
            if (a.command.empty()) {
                out << usageText();
                return 0;
            }
            // commandHelp gives an empty text for a name it does not know, and that is reported as
            // an unknown command.
            const std::string help = commandHelp(helpName(a));
            if (help.empty()) throw UsageError("unknown command " + helpName(a));
            out << help;
            return 0;
        }
        // Version, folders and options need no message table and are answered before --language is
        // read.
        if (a.command == "version") {
            out << "tombolix-cli " << kVersion << "\n";
            return 0;
        }
        if (a.command == "folders") return showFolders(a.folder, shippedFolder, out);
        if (a.command == "options") return listOptions(out);
        // The messages of the chosen language for what the core writes and reports, as the window shows them.
        MessageTable messages;
        if (a.language) {
            // The same copy the window takes: the program folder's own, else the shipped one.
            const std::filesystem::path file = languageFilesInUse(a.folder, *a.language, shippedFolder).messages;
            std::error_code ec;
            // A missing message file is a usage error naming the folders searched, the shipped one
            // only when there is one.
            if (!std::filesystem::exists(file, ec)) {
                std::string searched = file.parent_path().string();
                if (!shippedFolder.empty())
                    searched += " or " + languageFilePaths(shippedFolder, *a.language).messages.parent_path().string();
                throw UsageError("--language " + *a.language + ": no message file " + file.filename().string() +
                                 " in " + searched);
            }
            messages.load(file);
        }
        // messages lives in this stack frame. Restore clears the global pointer when run leaves,
        // by return or by exception, so the pointer never outlives the table.
        setCurrentMessages(&messages);
        struct Restore {
            ~Restore() { setCurrentMessages(nullptr); }
        } restore;
        // --csv switches draws to writeDrawsCsv; otherwise listDraws prints one plain line per
        // draw.
        if (a.command == "draws") return a.csv ? writeDrawsCsv(a.folder, out, err) : listDraws(a, out, err);
        // Only the commands that write into the program folder clear old temporaries, and they do
        // so before their own write.
        if (a.command == "import" || a.command == "demo" || a.command == "update") clearStaleTemporaries(a.folder);
        if (a.command == "import") {
            // The optional operand is the file to import; without one the request carries nothing.
            const ImportRequest request{.folder = a.folder,
                                        .file = a.operands.empty() ? std::nullopt : std::optional(a.operands.front())};
            try {
                return importDrawFile(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "demo") return makeDemo(a, out);
        if (a.command == "update") {
#ifdef TOMBOLIX_NET
            const UpdateRequest request{.folder = a.folder, .settings = a.settings, .server = a.server, .today = a.today,
                                        .results = a.results};
            try {
                return updateDraws(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
#else
            // Builds without TOMBOLIX_NET answer update with exit code 1.
            err << "tombolix-cli: update needs the network module, which this build lacks (Qt 6 Network)\n";
            return 1;
#endif
        }
        if (a.command == "stats") return showStatistic(a, out, err);
        if (a.command == "fairness") {
            const FairnessRequest request{.folder = a.folder, .settings = a.settings, .start = a.start, .end = a.end,
                                          .json = a.json};
            try {
                return showFairness(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "calc") {
            // a.calc already holds --seed, --set and --lock; the options shared with other
            // commands are copied in here.
            CalcRequest request = a.calc;
            request.folder = a.folder;
            request.settings = a.settings;
            request.start = a.start;
            request.end = a.end;
            request.euroMax = a.euroMax;
            request.slate = a.slate;
            request.list = a.list;
            request.json = a.json;
            try {
                return calculate(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "print") {
            PrintRequest request = a.print;
            request.folder = a.folder;
            request.slate = a.slate;
            request.list = a.list;
            request.date = a.date;
            try {
                return printTips(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "eval") {
            const EvalRequest request{.folder = a.folder, .slate = a.slate, .list = a.list, .date = a.date,
                                      .json = a.json};
            try {
                return evaluateTipFile(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "winnings") {
            const WinningsRequest request{
                .folder = a.folder, .slate = a.slate, .list = a.list, .date = a.date, .json = a.json};
            // Stays empty unless --quotes or --download is given, and parse allows only one of
            // them. The --quotes reader reads the file again at each call, whatever the date.
            QuoteAnswerSource quoteAnswer;
            if (a.quotes) quoteAnswer = [file = *a.quotes](DayNumber) { return readQuoteAnswerFile("--quotes", file); };
            if (a.download) {
#ifdef TOMBOLIX_NET
                const QuoteDownloadRequest download{.settings = a.settings, .server = a.server};
                // err is captured by reference, so this lambda must not be called after run
                // returns.
                quoteAnswer = [download, &err](DayNumber date) { return downloadQuoteAnswer(download, date, err); };
#else
                err << "tombolix-cli: --download needs the network module, which this build lacks (Qt 6 Network)\n";
                return 1;
#endif
            }
            try {
                return showWinnings(request, quoteAnswer, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "analyse") {
            // parse let analyse through with zero or one operand; a missing operand is reported
            // here.
            if (a.operands.empty()) throw UsageError("analyse needs what to analyse: params or database");
            if (a.operands.front() == "database") {
                const AnalyseDatabaseRequest request{.folder = a.folder, .settings = a.settings, .from = a.from,
                                                     .start = a.start, .stop = a.stop, .json = a.json};
                try {
                    return analyseDatabase(request, out, err);
                } catch (const std::invalid_argument& e) {
                    throw UsageError(e.what());
                }
            }
            if (a.operands.front() == "params") {
                // Options parsed into the calc and print records (--seed, --set, --lock, --out)
                // are handed to the analysis here.
                AnalyseParamsRequest request{.folder = a.folder, .settings = a.settings, .from = a.from,
                                             .start = a.start, .seed = a.calc.seed, .euroMax = a.euroMax,
                                             .sets = a.calc.sets, .slate = a.slate, .list = a.list,
                                             .lock = a.calc.lock, .jobs = a.jobs, .out = a.print.out,
                                             .json = a.json};
                try {
                    return analyseParams(request, out, err);
                } catch (const std::invalid_argument& e) {
                    throw UsageError(e.what());
                }
            }
            // Any other analyse operand is refused, and the message names both valid ones.
            throw UsageError("unknown analysis " + a.operands.front() + "; analyse params or analyse database");
        }
        if (a.command == "script") {
            const ScriptRequest request{.folder = a.folder, .templateFile = a.templateFile, .slate = a.slate,
                                        .today = a.today, .date = a.date};
            try {
                return printClickScript(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "cart") {
            CartRequest request = a.cart;
            request.folder = a.folder;
            request.settings = a.settings;
            request.slate = a.slate;
            request.list = a.list;
            // --seed was parsed into a.calc, so cart takes it from there.
            request.seed = a.calc.seed;
            try {
                return handOverToCart(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "search") {
            const SearchRequest request{.folder = a.folder, .slate = a.slate, .start = a.start, .end = a.end,
                                        .stop = a.stop, .combined = a.combined, .json = a.json};
            try {
                return searchTips(request, out, err);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        if (a.command == "wheel") {
            WheelCommandRequest request = a.wheel;
            // Like cart, wheel takes its seed and --json from the shared fields.
            request.seed = a.calc.seed;
            request.json = a.json;
            try {
                return buildWheelCommand(request, out);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        // Reached by a word parse took as the command that none of the branches above handles.
        throw UsageError("unknown command " + a.command);
    } catch (const UsageError& e) {
        // The message, then only what helps with it: the whole help would scroll it away.
        err << "tombolix-cli: " << e.what() << "\n" << usageHint(helpName(a));
        return 2;
    } catch (const std::exception& e) {
        err << "tombolix-cli: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tombolix::cli
