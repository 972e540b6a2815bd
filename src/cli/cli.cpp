#include "cli/cli.h"

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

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

const char* const kUsage =
    "Usage: tombolix-cli COMMAND [--folder DIR] [--settings FILE] [--language CODE]\n"
    "       tombolix-cli COMMAND --help\n"
    "       tombolix-cli --version\n"
    "       tombolix-cli folders [--folder DIR]\n"
    "       tombolix-cli demo [--folder DIR]\n"
    "       tombolix-cli options\n"
    "       tombolix-cli stats KIND [--folder DIR] [--settings FILE] [--start dd.mm.yyyy]\n"
    "                               [--end dd.mm.yyyy] [--euromax 8|10|12] [--json]\n"
    "       tombolix-cli fairness [--folder DIR] [--settings FILE] [--start dd.mm.yyyy]\n"
    "                             [--end dd.mm.yyyy] [--json]\n"
    "       tombolix-cli calc [--folder DIR] [--settings FILE] [--seed N] [--end dd.mm.yyyy]\n"
    "                         [--start dd.mm.yyyy] [--euromax 8|10|12] [--set NAME=VALUE]...\n"
    "                         [--slate FILE.vlt] [--list FILE] [--lock ROWS] [--json]\n"
    "       tombolix-cli eval (--slate FILE.vlt | --list FILE) [--folder DIR]\n"
    "                         [--date dd.mm.yyyy] [--json]\n"
    "       tombolix-cli print (--slate FILE.vlt | --list FILE) [--folder DIR]\n"
    "                          [--date dd.mm.yyyy] [--out FILE]\n"
    "       tombolix-cli analyse params --from dd.mm.yyyy --seed N [--folder DIR]\n"
    "                         [--settings FILE] [--start dd.mm.yyyy] [--euromax 8|10|12]\n"
    "                         [--set NAME=VALUE]... [--slate FILE.vlt] [--list FILE]\n"
    "                         [--lock ROWS] [--jobs N] [--out FILE] [--json]\n"
    "       tombolix-cli analyse database --from dd.mm.yyyy [--folder DIR]\n"
    "                         [--settings FILE] [--start dd.mm.yyyy] [--stop N] [--json]\n"
    "       tombolix-cli search --slate FILE.vlt [--folder DIR] [--start dd.mm.yyyy]\n"
    "                         [--end dd.mm.yyyy] [--stop N] [--combined] [--json]\n"
    "       tombolix-cli winnings (--slate FILE.vlt | --list FILE) [--folder DIR]\n"
    "                         [--date dd.mm.yyyy] [--quotes FILE | --download\n"
    "                         [--settings FILE] [--server ADDRESS]]\n"
    "       tombolix-cli draws [--csv] [--folder DIR]\n"
    "       tombolix-cli import FILE [--folder DIR]\n"
    "       tombolix-cli update [--folder DIR] [--settings FILE]\n"
    "                         [--server ADDRESS | --results URL] [--today dd.mm.yyyy]\n"
    "       tombolix-cli cart (--slate FILE.vlt | --list FILE) [--folder DIR]\n"
    "                         [--settings FILE] [--ticket NNNNNNN] [--spiel77] [--super6]\n"
    "                         [--glueck] [--seed N] [--level 0-4]\n"
    "       tombolix-cli script --template FILE --slate FILE.vlt [--folder DIR]\n"
    "                         [--today dd.mm.yyyy] [--date dd.mm.yyyy]\n"
    "       tombolix-cli wheel --numbers LIST --guarantee TifM [--euro LIST] [--seed N]\n"
    "                         [--seconds S] [--json]\n"
    "\n"
    "Commands:\n"
    "  folders where the program keeps its files: the program folder, the folder\n"
    "          of the shipped files, and for each shipped file the copy in use\n"
    "  options the options --set takes, one a line: the name, the values it takes,\n"
    "          the value of a first start and the control's caption, tab-separated\n"
    "  draws   list the draws of the program folder's draw file, one a line:\n"
    "          dd.mm.yyyy, the five main numbers and the two Euro numbers; with --csv\n"
    "          as a table import reads back (header line, fields separated by \";\")\n"
    "  demo    give a program folder without a draw file a synthetic demo history\n"
    "          (weekly draws from 23.03.2012 to today; not real results)\n"
    "  stats   one statistic of the draws between the start and the end date, as the\n"
    "          chart shows it: first the chart's caption (an empty line when it has\n"
    "          none), then one line \"x y\" per bar. KIND is one of frequency,\n"
    "          overdue, euro-frequency, euro-overdue, pairs, triples, quads,\n"
    "          cross-sums\n"
    "  fairness are the draws random? Tests of the draws between the start and the\n"
    "          end date (counted as the frequency chart counts them): main-frequency,\n"
    "          euro-frequency, pairs, gaps, repeats, sum-runs. One line per test, its\n"
    "          name, title, statistic, degrees of freedom, p-value and Holm-adjusted\n"
    "          p-value tab-separated, then the verdict over all of them\n"
    "  calc    one calculation run with the stored options, as the calculate button\n"
    "          makes it: twelve lines with the seven fields of each row joined by\n"
    "          \",\", then the closing text; with --json one JSON object. With --list\n"
    "          the run starts in the list view with that tip list: the list follows,\n"
    "          the new rows appended, one line each with its result first\n"
    "  eval    a tip file evaluated as the window evaluates it, against the draw\n"
    "          chosen by --date: --list as the list view (one result a line, \"3+1\":\n"
    "          main numbers, then the Euro numbers hit), --slate as the slate (one\n"
    "          result a row up to the last row holding anything, \"-\" for a row\n"
    "          without five numbers); then \"best: CODE\"; with --json one JSON object\n"
    "  print   the printout Tipp.txt of a tip file, as the window writes it for the\n"
    "          slate (--slate) or the tip list (--list), for the draw a week after\n"
    "          the current one; a tip that is no number prints nothing\n"
    "  analyse params\n"
    "          would the stored options have won before? One calculation run for\n"
    "          every draw from --from on, each with the same lucky number, its rows\n"
    "          evaluated against the draw after it; prints the report Test.txt.\n"
    "          With --list every run starts in the list view: its rows join the\n"
    "          list, and the whole list is evaluated against the draw after it\n"
    "  analyse database\n"
    "          every draw from --from on compared with the draws before it (from\n"
    "          --start on) and with the next one: prints the report Test.txt, and\n"
    "          each earlier draw with at least --stop hits on the error output\n"
    "  search  the tip search: the rows of a tip file against every draw from\n"
    "          --start to --end; one line \"date<TAB>row<TAB>hits\" for each row that\n"
    "          reaches --stop (answered Yes), then the twelve rows' hits at the end\n"
    "  winnings\n"
    "          a tip file evaluated as eval does it, then the winnings of its class\n"
    "          counts as the winnings dialog shows them: one line per class from 12\n"
    "          to 1, \"label<TAB>count<TAB>quote<TAB>sum\", then \"Summe<TAB>total\";\n"
    "          the average quotes, or with --quotes those of a quote server's answer\n"
    "          (its line \"Spieleinsatz: ...\" first)\n"
    "  import  take the draws of a results file (CSV: date, five main numbers, two\n"
    "          Euro numbers) over into the draw file: new dates are stored, stored\n"
    "          draws never changed; a draw's date must be a draw day of its era and\n"
    "          not after today. Prints \"N übernommen, M schon vorhanden,\n"
    "          K abgewiesen\", then each refused line and each conflict (the first\n"
    "          20; the summary counts the others). Exit code 0 when no line was\n"
    "          refused; 1 when a line was refused (the good ones are stored all the\n"
    "          same), when the file holds no draw line at all, or when a file cannot\n"
    "          be read or written; 2 bad arguments\n"
    "  update  the online update: asks the draw server for every draw day that is\n"
    "          missing, from eight weeks before the last stored draw up to today, and\n"
    "          stores each draw as soon as its answer is read; prints each stored\n"
    "          draw as draws does, each request's date and status line on the error\n"
    "          output. Only a whole answer (2xx, complete body) holding one valid\n"
    "          draw of its date's era is stored. The first day that fails (refused,\n"
    "          time-out, cut off, an HTTP error, no draw of the game, several draws,\n"
    "          a date stored with other numbers) ends the update with exit code 1,\n"
    "          naming the day and the cause; the next update asks for it again. One\n"
    "          update at a time per folder: a second one ends at once with exit 1.\n"
    "          With --results URL: downloads a published results file (any table\n"
    "          import reads) and adds the draws the folder lacks; when one stored\n"
    "          draw differs from the file, nothing is stored and the first\n"
    "          differences are named (exit 1)\n"
    "  cart    the shopping-cart addresses the Warenkorb button opens, one a line:\n"
    "          eight tips per cart (the slate's rows 1-8, rows 9-12 when row 9 holds\n"
    "          anything; the list in groups of eight), each cart with its ticket\n"
    "          number; the cost on the error output. A tip that is no valid tip\n"
    "          (numbers 1-50, Euro numbers up to the highest the window offers) or\n"
    "          a cart host that is no host name is named there instead (exit 1)\n"
    "  script  the click script the Tastler button hands to the form filler, from a\n"
    "          template and a tip file: its bytes (Windows-1252, CR LF) on the\n"
    "          output; it names the tip file Tipps/yyyymmdd.vlt of the draw a week\n"
    "          after --date and writes no file\n"
    "  wheel   a reduced wheel: as few tickets of the chosen main numbers as the\n"
    "          time budget finds that keep the guarantee \"T if M\" (whenever M of the\n"
    "          five drawn main numbers are among the chosen ones, a ticket holds T of\n"
    "          them), proven on every M of the chosen numbers before it is printed;\n"
    "          one ticket a line: five main numbers ascending, then the Euro numbers\n"
    "\n"
    "Options:\n"
    "  --folder DIR      program folder (default: the folder of the executable)\n"
    "  --settings FILE   settings file (default: the user's configuration folder)\n"
    "  --language CODE   messages, captions and reports from land/meldungen.txt.CODE of\n"
    "                    the program folder, e.g. en (default: the built-in German)\n"
    "  --start DATE      stats, fairness, calc: first day (default: the stored start date\n"
    "                    of the chart);\n"
    "                    analyse database: earlier draws from this day on (same default);\n"
    "                    search: first draw day (default 23.03.2012)\n"
    "  --end DATE        stats, fairness, calc: last day (default: today)\n"
    "  --euromax N       stats, calc: highest Euro number, 8, 10 or 12 (default: what the history\n"
    "                    and today give)\n"
    "  --seed N          calc: lucky number for the random generator (default: the clock);\n"
    "                    cart: the seed the ticket numbers are drawn from;\n"
    "                    wheel: the seed of the search (default 1; the same seed and\n"
    "                    budget give the same tickets)\n"
    "  --set NAME=VALUE  calc: one option by its control name, e.g. CheckBox2=1,\n"
    "                    UpDown7=100, RadioGroup1=2, UpDown8=12 (repeatable)\n"
    "  --slate FILE      a tip file loaded onto the slate exactly as the window loads\n"
    "                    it: line n into row n (twelve rows), every field that is no\n"
    "                    number in range cleared, each complete row sorted; calc and\n"
    "                    analyse params start from these rows, the other commands\n"
    "                    print, evaluate or hand over them\n"
    "  --list FILE       a tip list as the list view takes in a tip file: one tip a\n"
    "                    line, fields separated by tabs or commas; calc and analyse\n"
    "                    params start in the list view with it\n"
    "  --date DATE       print, eval, winnings: the current draw, chosen as the date\n"
    "                    picker does\n"
    "                    (default: the last draw)\n"
    "  --out FILE        print: replace this file instead of writing to the output\n"
    "  --lock ROWS       calc: lock rows, e.g. 1,5\n"
    "  --from DATE       analyse params: the draw of the first run, chosen as the date\n"
    "                    picker does; analyse database: the first draw taken as a tip\n"
    "  --stop N          search: hits that ask (default 5, with --combined 7);\n"
    "                    analyse database: hits that ask (default 5)\n"
    "  --combined        search: the Euro hits count towards --stop\n"
    "  --quotes FILE     winnings: a file holding the quote server's answer\n"
    "  --download        winnings: the quotes of the draw from the draw server\n"
    "  --csv             draws: the draws as a table, as import reads it\n"
    "  --server ADDRESS  update, winnings --download: the draw server (a host name,\n"
    "                    or an http:// or https:// address) instead of the stored one\n"
    "  --results URL     update: a published results file (http:// or https://)\n"
    "                    instead of the draw server\n"
    "  --today DATE      update, script: the day taken as today (update: not after\n"
    "                    the clock's day)\n"
    "  --template FILE   script: the click-script template (.vks)\n"
    "  --ticket N        cart: the first cart's ticket number, seven digits (default:\n"
    "                    drawn); the later carts draw theirs as the window does\n"
    "  --spiel77, --super6, --glueck\n"
    "                    cart: the additional games (Glücksspirale alone brings\n"
    "                    Super 6 along)\n"
    "  --level N         cart: how much of a drawn ticket number must never have been\n"
    "                    drawn in the sibling draw file, 0 (not checked) to 4 (default 3)\n"
    "  --numbers LIST    wheel: 6 to 25 main numbers of 1-50, e.g. 3,7,12,19,23,31,40\n"
    "  --guarantee TifM  wheel: 2 <= T <= M <= 5, e.g. 3if4 or 3if3\n"
    "  --euro LIST       wheel: Euro numbers of 1-12: two are played on every ticket,\n"
    "                    more are cycled pair by pair over the tickets\n"
    "  --seconds S       wheel: the search's budget (default 5); the search ends sooner\n"
    "                    when no smaller wheel can exist\n"
    "  --jobs N          analyse params: threads for the runs (default: one per core);\n"
    "                    the report is the same for every N\n"
    "  --json            calc: print rows, budget count, closing text, pool, status texts,\n"
    "                    best result code, class counts and end date as JSON;\n"
    "                    eval: draw date, results, best code, class counts and what as\n"
    "                    many random tips would have scored against the draw, as JSON;\n"
    "                    stats: the title, the bars and what chance gives (frequency\n"
    "                    and euro-frequency: expected counts, the 95 % band, chi-square,\n"
    "                    its degrees of freedom and p-value; pairs, triples, quads: the\n"
    "                    expected count and band of every bar and of any one group);\n"
    "                    fairness: the draws, each test's name, statistic, degrees of\n"
    "                    freedom, p-value, Holm-adjusted p-value and how p was reached,\n"
    "                    and the smallest adjusted p-value;\n"
    "                    analyse params: the counts\n"
    "                    by main and Euro hits, rows per run, the draws evaluated, and\n"
    "                    what random tips would have scored on them with the chance of\n"
    "                    at least as many winning results; analyse database: both\n"
    "                    tables by main hits, the counts chance expects in each, and\n"
    "                    the chance of as many draws sharing three or more numbers with\n"
    "                    the draw after them; search: the questions, the rows and how\n"
    "                    often random tips would have reached the stop value on the\n"
    "                    same draws, with the chance of as many; wheel: the numbers, the\n"
    "                    guarantee, the tickets, their Euro pairs and for each count of\n"
    "                    drawn numbers among the chosen ones the guaranteed best hit and\n"
    "                    how often each best hit comes, by subsets and by draws\n"
    "  --help            this text; after a command, that command's part of it\n"
    "\n"
    "Exit codes: 0 success; 1 a file or folder could not be read or written, or the run\n"
    "failed (import: a line was refused or the file holds no draw; update: a day\n"
    "failed, an answer was refused, another update runs, the results file disagrees);\n"
    "2 bad arguments.\n";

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
    bool cartOptions = false;
    std::optional<std::string> today;   // update and script
    std::optional<std::string> templateFile;  // script
    WheelCommandRequest wheel;          // wheel only: its own options
    bool wheelOptions = false;
    bool help = false;                  // the usage, or a command's part of it
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Arguments parse(const std::vector<std::string>& args, const std::string& defaultFolder) {
    Arguments a;
    a.folder = defaultFolder;
    a.settings = FileSettingsStore::defaultPath().string();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
            return args[++i];
        };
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
    if (a.help) return a;
    if (a.command.empty()) throw UsageError("no command given");
    const bool analyse = a.command == "analyse";
    const bool import = a.command == "import";
    if (import && (a.start || a.end || a.euroMax))
        throw UsageError("--start, --end and --euromax belong to stats and calc only");
    if (a.command != "stats" && !analyse && !import) {
        if (!a.operands.empty()) throw UsageError("unexpected argument " + a.operands.front());
        if (a.command == "fairness" && a.euroMax) throw UsageError("--euromax does not belong to fairness");
        if (a.command != "calc" && a.command != "search" && a.command != "fairness" && (a.start || a.end || a.euroMax))
            throw UsageError("--start, --end and --euromax belong to stats and calc only");
    } else if (a.operands.size() > 1) {
        throw UsageError("unexpected argument " + a.operands[1]);
    }
    const bool analyseParams = analyse && !a.operands.empty() && a.operands.front() == "params";
    if (analyseParams && a.end) throw UsageError("--end does not belong to analyse params: --from is its date");
    const bool analyseDatabase = analyse && !a.operands.empty() && a.operands.front() == "database";
    const bool search = a.command == "search";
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
    if (a.command != "update" && a.server && !(a.command == "winnings" && a.download))
        throw UsageError("--server belongs to update and winnings --download only");
    if (a.command != "update" && a.results) throw UsageError("--results belongs to update only");
    if (a.results && a.server) throw UsageError("update takes --server or --results, not both");
    if (a.command != "winnings" && a.download) throw UsageError("--download belongs to winnings only");
    if (a.download && a.quotes) throw UsageError("winnings takes --quotes or --download, not both");
    const bool calc = a.command == "calc" || analyseParams, print = a.command == "print" || analyseParams,
               winnings = a.command == "winnings", eval = a.command == "eval" || winnings;
    if (winnings && a.json) throw UsageError("--json does not belong to winnings");
    if (!winnings && a.quotes) throw UsageError("--quotes belongs to winnings only");
    if (analyseParams && a.date) throw UsageError("--date does not belong to analyse params: --from is its date");
    const bool cart = a.command == "cart";
    if (!cart && a.cartOptions)
        throw UsageError("--ticket, --spiel77, --super6, --glueck and --level belong to cart only");
    if (cart && (!a.calc.sets.empty() || a.calc.lock)) throw UsageError("--set and --lock belong to calc only");
    const bool wheel = a.command == "wheel";
    if (!wheel && a.wheelOptions) throw UsageError("--numbers, --guarantee, --euro and --seconds belong to wheel only");
    if (wheel && (!a.calc.sets.empty() || a.calc.lock)) throw UsageError("--set and --lock belong to calc only");
    if (!calc && !cart && !wheel && a.calcOptions) throw UsageError("--seed, --set and --lock belong to calc only");
    if (!calc && !print && !eval && !search && !script && !cart && a.slate)
        throw UsageError("--slate belongs to calc, print, eval, winnings, search and analyse params only");
    if (!calc && !print && !eval && !cart && a.list)
        throw UsageError("--list belongs to calc, print, eval, winnings and analyse params only");
    if (!print && !eval && !script && a.date) throw UsageError("--date belongs to print, eval and winnings only");
    if (!calc && !eval && !analyseDatabase && !search && !wheel && a.command != "stats" && a.command != "fairness" &&
        a.json)
        throw UsageError("--json belongs to calc, eval, stats, fairness, search, wheel and analyse only");
    if (!print && a.printOptions) throw UsageError("--out belongs to print only");
    return a;
}

int listDraws(const Arguments& a, std::ostream& out, std::ostream& err) {
    Program program(a.folder, a.settings);
    for (const Ziehung& z : programDraws(program, err).draws) {
        out << formatDate(z.date);
        for (int i = 0; i < 5; ++i) out << ' ' << int(z.main(i));
        out << ' ' << int(z.euro(0)) << ' ' << int(z.euro(1)) << '\n';
    }
    return 0;
}

DayNumber dateOption(const std::string& option, const std::string& text) {
    const auto date = parseDate(text);
    if (!date) throw UsageError("option " + option + " needs a date dd.mm.yyyy, not \"" + text + "\"");
    return *date;
}

int showStatistic(const Arguments& a, std::ostream& out, std::ostream& err) {
    if (a.operands.empty()) throw UsageError("stats needs a KIND: " + statisticKindNames());
    const auto kind = statisticKind(a.operands.front());
    if (!kind) throw UsageError("unknown statistic " + a.operands.front() + "; KIND is one of " + statisticKindNames());

    const DayNumber now = today();
    const DayNumber end = a.end ? dateOption("--end", *a.end) : now;
    std::optional<int> givenEuroMax;
    try {
        givenEuroMax = euroMaxOption(a.euroMax);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
    // Without --start the window starts where the chart page would start it after a program start.
    Program program(a.folder, a.settings);
    const DayNumber start = a.start ? dateOption("--start", *a.start) : program.chartStart(now);
    reportNotes(program, err);
    if (a.start && a.end && end < start) throw UsageError("--end " + *a.end + " lies before --start " + *a.start);

    const DrawFileContent& content = programDraws(program, err);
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
    if (!std::filesystem::is_directory(folder, ec)) return;
    try {
        removeStaleTemporaries(folder);
    } catch (const std::exception&) {
    }
}

int makeDemo(const Arguments& a, std::ostream& out) {
    // Like every other command, demo works in a program folder that is there: a typing error in the name
    // makes no new folder somewhere.
    std::error_code ec;
    if (!std::filesystem::is_directory(a.folder, ec)) throw FileProblem("program folder " + a.folder + " not found");
    const DrawFile file(a.folder);
    const auto draws = makeDemoHistory(today());
    // One complete file in one step: an interrupted run leaves no short history behind.
    if (!file.create(draws)) {
        out << "The draw file " << file.path().string() << " exists already; nothing was written.\n";
        return 0;
    }
    out << "Demo draw history (synthetic, not real results): " << draws.size() << " draws written to "
        << file.path().string() << "\n";
    return 0;
}

// Where the files are, as the window finds them: the user's copy first, then the shipped one.
int showFolders(const std::filesystem::path& folder, const std::filesystem::path& shipped, std::ostream& out) {
    out << "program folder: " << folder.string() << "\n";
    out << "shipped files: " << (shipped.empty() ? std::string("(none)") : shipped.string()) << "\n";
    for (const char* file : {"land/Tombolix.txt", "land/Tombolix.txt.en", "land/meldungen.txt.en", "yippee.wav",
                             script_setting::kDefaultTemplate}) {
        const std::filesystem::path found = firstFound({folder, shipped}, file);
        std::error_code ec;
        out << file << ": " << (std::filesystem::exists(found, ec) ? found.string() : std::string("missing")) << "\n";
    }
    return 0;
}

// The catalogue's rows, as --set names them (the bash completion of --set reads the first column).
int listOptions(std::ostream& out) {
    for (const OptionRow& row : optionCatalogue().rows()) {
        std::string caption = row.caption;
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
    try {
        const Arguments a = parse(args, defaultFolder);
        if (a.help) {
            if (a.command.empty()) {
                out << kUsage;
                return 0;
            }
            const std::string command = a.command == "analyse" && !a.operands.empty() ? "analyse " + a.operands.front() : a.command;
            const std::string help = commandHelp(kUsage, command);
            if (help.empty()) throw UsageError("unknown command " + command);
            out << help;
            return 0;
        }
        if (a.command == "version") {
            out << "tombolix-cli " << kVersion << "\n";
            return 0;
        }
        if (a.command == "folders") return showFolders(a.folder, shippedFolder, out);
        if (a.command == "options") return listOptions(out);
        // The messages of the chosen language for what the core writes and reports, as the window shows them.
        MessageTable messages;
        if (a.language) {
            const LanguageFilePaths paths = languageFilePaths(a.folder, *a.language);
            if (!std::filesystem::exists(paths.messages))
                throw UsageError("--language " + *a.language + ": no message file " + paths.messages.string());
            messages.load(paths.messages);
        }
        setCurrentMessages(&messages);
        struct Restore {
            ~Restore() { setCurrentMessages(nullptr); }
        } restore;
        if (a.command == "draws") return a.csv ? writeDrawsCsv(a.folder, out, err) : listDraws(a, out, err);
        if (a.command == "import" || a.command == "demo" || a.command == "update") clearStaleTemporaries(a.folder);
        if (a.command == "import") {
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
            const WinningsRequest request{.folder = a.folder, .slate = a.slate, .list = a.list, .date = a.date};
            QuoteAnswerSource quoteAnswer;
            if (a.quotes) quoteAnswer = [file = *a.quotes](DayNumber) { return readQuoteAnswerFile("--quotes", file); };
            if (a.download) {
#ifdef TOMBOLIX_NET
                const QuoteDownloadRequest download{.settings = a.settings, .server = a.server};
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
            request.seed = a.calc.seed;
            request.json = a.json;
            try {
                return buildWheelCommand(request, out);
            } catch (const std::invalid_argument& e) {
                throw UsageError(e.what());
            }
        }
        throw UsageError("unknown command " + a.command);
    } catch (const UsageError& e) {
        err << "tombolix-cli: " << e.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "tombolix-cli: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tombolix::cli
