/*
 * Builds every help and usage text of tombolix-cli from one table of commands, each with its name,
 * synopsis, description and own options. The table is built on first use and kept for the
 * program's life, so pointers into it stay valid. laidOut wraps words to 80 columns behind a
 * hanging indent, with a rule for where a line may break; synopses, descriptions and option lists
 * are all built on it. usageText covers every command, commandHelp one command (or both analyse
 * commands), and usageHint a short form of either.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <set>

namespace tombolix::cli {

namespace {

// The options every command may take, with one text for all.
const std::vector<OptionText> kSharedOptions = {
    {"--folder DIR",
     "program folder, which holds the draw file and every file with a fixed name (default: the folder of the "
     "executable when it runs from its build folder or from a copy in a folder the user may write; for an "
     "installed program, whose own files lie in share/tombolix beside its bin folder, the user's data folder "
     "$XDG_DATA_HOME/Tombolix, else ~/.local/share/Tombolix)"},
    {"--settings FILE",
     "settings file (default: $XDG_CONFIG_HOME/Tombolix/Tombolix.conf, else ~/.config/Tombolix/Tombolix.conf)"},
    {"--language CODE",
     "messages, captions and reports from land/meldungen.txt.CODE, e.g. en: the program folder's own copy, "
     "else the one the program ships (default: the built-in German)"},
};
// The help option closes every option list, in the full usage and in each command's help, whatever
// the synopses name.
constexpr OptionText kHelpOption = {"--help", "this text; after a command, that command's part of it"};

// Appended unchanged after usageText and commandHelp; usageHint leaves it out.
constexpr std::string_view kExitCodes =
    "Exit codes: 0 success; 1 a file or folder could not be read or written, or the run\n"
    "failed (import: a line was refused or the file holds no draw; update: a day\n"
    "failed, an answer was refused, another update runs, the results file disagrees);\n"
    "2 bad arguments.\n";

// Texts more than one command gives an option.
constexpr std::string_view kStatisticsStart = "first day of the statistics (default: the stored start date of the chart)";
// Shared texts like this are compared by content in optionLines, so stats, calc and analyse params
// merge into one entry, "stats, calc, analyse params: highest Euro number ...".
constexpr std::string_view kEuroMax =
    "highest Euro number, 8, 10 or 12 (default: what the history and today give)";
// Given by calc and analyse params, which therefore share one --set entry in the full usage.
constexpr std::string_view kSet =
    "one option by its control name, e.g. CheckBox2=1, UpDown7=100, RadioGroup1=2, UpDown8=12 (repeatable; "
    "tombolix-cli options lists the names)";
// Used by eval, print, search, winnings and cart. calc's --slate text adds "; the run starts from
// these rows" and so stays a separate entry.
constexpr std::string_view kSlateLoaded =
    "a tip file loaded onto the slate exactly as the window loads it: line n into row n (twelve rows), every "
    "field that is no number in range cleared, each complete row sorted";
// Used by eval, print, winnings and cart, which thereby share one --list entry.
constexpr std::string_view kListTakenIn =
    "a tip list as the list view takes in a tip file: one tip a line, fields separated by tabs or commas";
// Used by eval, print and winnings. script gives --date a text of its own with a further fallback
// to today.
constexpr std::string_view kPickerDate = "the current draw, chosen as the date picker does (default: the last draw)";
// calc and analyse params share this --lock text.
constexpr std::string_view kLock = "rows the run keeps, e.g. 1,5";
// winnings and update share this --server text.
constexpr std::string_view kServer =
    "the draw server (a host name, or an http:// or https:// address) instead of the stored one";

// The order of this list sets the order of the usage synopses, of the Commands section and of each
// option's first appearance under Options. Each entry holds a name, a synopsis, a description and
// the command's own options. An empty synopsis prints the name alone. Two-word names such as
// "analyse params" are matched whole, except through the "analyse" shorthand in commandsNamed.
std::vector<CommandText> makeCommandTexts() {
    return {
        {"folders", "[--folder DIR]",
         "where the program keeps its files: the program folder, the folder of the shipped files, and for each "
         "file the program ships or the user keeps beside them the copy in use (the user's own copy first)",
         {}},
        {"options", "",
         "the options --set takes, one a line: the name, the values it takes, the value of a first start and the "
         "caption the window shows beside the control, tab-separated",
         {}},
        {"draws", "[--csv] [--folder DIR]",
         "list the draws of the program folder's draw file, one a line: dd.mm.yyyy, the five main numbers and "
         "the two Euro numbers",
         {{"--csv", "the draws as a table import reads back (header line, fields separated by \";\")"}}},
        {"demo", "[--folder DIR]",
         "give a program folder without a draw file a synthetic demo history on the game's calendar: every "
         "Friday from 23.03.2012, and every Tuesday too from 29.03.2022, up to today (made up, not real results)",
         {}},
        {"stats", "KIND [--folder DIR] [--settings FILE] [--start dd.mm.yyyy] [--end dd.mm.yyyy] [--euromax 8|10|12] "
                  "[--json]",
         "one statistic of the draws between the start and the end date, as the chart shows it: first the "
         "chart's caption (an empty line when it has none), then one line \"x y\" per bar. KIND is one of "
         "frequency, overdue, euro-frequency, euro-overdue, pairs, triples, quads, cross-sums",
         {{"--start DATE", "first day (default: the stored start date of the chart)"},
          {"--end DATE", "last day (default: today)"},
          {"--euromax N", kEuroMax},
          {"--json",
           "the title, the bars and what chance gives (frequency and euro-frequency: expected counts, the 95 % "
           "band, chi-square, its degrees of freedom, p-value and how it was reached; pairs, triples, quads: the "
           "expected count and band of every bar and of any one group)"}}},
        {"fairness", "[--folder DIR] [--settings FILE] [--start dd.mm.yyyy] [--end dd.mm.yyyy] [--json]",
         "are the draws random? Tests of the draws between the start and the end date (counted as the "
         "frequency chart counts them): main-frequency, euro-frequency, pairs, gaps, repeats, sum-runs. One line "
         "per test, its name, title, statistic, degrees of freedom, p-value and Holm-adjusted p-value "
         "tab-separated, then the verdict over all of them",
         {{"--start DATE", "first day (default: the stored start date of the chart)"},
          {"--end DATE", "last day (default: today)"},
          {"--json", "the draws, each test's name, statistic, degrees of freedom, p-value, Holm-adjusted p-value "
                     "and how p was reached, and the smallest adjusted p-value"}}},
        {"calc", "[--folder DIR] [--settings FILE] [--seed N] [--end dd.mm.yyyy] [--start dd.mm.yyyy] "
                 "[--euromax 8|10|12] [--set NAME=VALUE]... [--slate FILE.vlt] [--list FILE] [--lock ROWS] [--json]",
         "one calculation run with the stored options, as the calculate button makes it: twelve lines with the "
         "seven fields of each row joined by \",\", then the closing text; with --json one JSON object. With "
         "--list the run starts in the list view with that tip list: the list follows, the new rows appended, "
         "one line each with its result first",
         {{"--seed N", "lucky number for the random generator (default: the clock); the same seed and options "
                       "always give the same tips"},
          {"--end DATE", "last day of the history the run uses (default: today)"},
          {"--start DATE", kStatisticsStart},
          {"--euromax N", kEuroMax},
          {"--set NAME=VALUE", kSet},
          {"--slate FILE", "a tip file loaded onto the slate exactly as the window loads it: line n into row n "
                           "(twelve rows), every field that is no number in range cleared, each complete row "
                           "sorted; the run starts from these rows"},
          {"--list FILE", "a tip list as the list view takes in a tip file (one tip a line, fields separated by "
                          "tabs or commas); the run starts in the list view with it"},
          {"--lock ROWS", kLock},
          {"--json", "the rows, budget count, closing text, pool, status texts, best result code, class counts "
                     "and end date as JSON"}}},
        {"eval", "(--slate FILE.vlt | --list FILE) [--folder DIR] [--date dd.mm.yyyy] [--json]",
         "a tip file evaluated as the window evaluates it, against the draw chosen by --date: --list as the list "
         "view (one result a line, \"3+1\": main numbers, then the Euro numbers hit), --slate as the slate (one "
         "result a row up to the last row holding anything, \"-\" for a row without five numbers); then "
         "\"best: CODE\"; with --json one JSON object",
         {{"--slate FILE", kSlateLoaded},
          {"--list FILE", kListTakenIn},
          {"--date DATE", kPickerDate},
          {"--json", "the draw date, results, best code, class counts and what as many random tips would have "
                     "scored against the draw, as JSON"}}},
        {"print", "(--slate FILE.vlt | --list FILE) [--folder DIR] [--date dd.mm.yyyy] [--out FILE]",
         "the printout Tipp.txt of a tip file, as the window writes it for the slate (--slate) or the tip list "
         "(--list), for the draw a week after the current one; a tip that is no number prints nothing",
         {{"--slate FILE", kSlateLoaded},
          {"--list FILE", kListTakenIn},
          {"--date DATE", kPickerDate},
          {"--out FILE", "replace this file instead of writing to the output"}}},
        {"analyse params", "--from dd.mm.yyyy --seed N [--folder DIR] [--settings FILE] [--start dd.mm.yyyy] "
                           "[--euromax 8|10|12] [--set NAME=VALUE]... [--slate FILE.vlt] [--list FILE] "
                           "[--lock ROWS] [--jobs N] [--out FILE] [--json]",
         "would the stored options have won before? One calculation run for every draw from --from on, each "
         "with the same lucky number, its rows evaluated against the draw after it; prints the report Test.txt. "
         "With --list every run starts in the list view: its rows join the list, and the whole list is "
         "evaluated against the draw after it",
         {{"--from DATE", "the draw of the first run, chosen as the date picker does"},
          {"--seed N", "the lucky number every run starts from"},
          {"--start DATE", kStatisticsStart},
          {"--euromax N", kEuroMax},
          {"--set NAME=VALUE", kSet},
          {"--slate FILE", "a tip file loaded onto the slate as the window loads it; every run starts from these "
                           "rows"},
          {"--list FILE", "a tip list as the list view takes in a tip file; every run starts in the list view "
                          "with it"},
          {"--lock ROWS", kLock},
          {"--jobs N", "threads for the runs (default: one per core); the report is the same for every N"},
          {"--out FILE", "replace this file by the report's bytes (Windows-1252, CR LF) instead of writing to "
                         "the output"},
          {"--json", "the counts by main and Euro hits, rows per run, the draws evaluated, and what random tips "
                     "would have scored on them with the chance of at least as many winning results"}}},
        {"analyse database", "--from dd.mm.yyyy [--folder DIR] [--settings FILE] [--start dd.mm.yyyy] [--stop N] "
                             "[--json]",
         "every draw from --from on compared with the draws before it (from --start on) and with the next one: "
         "prints the report Test.txt, and each earlier draw with at least --stop hits on the error output",
         {{"--from DATE", "the first draw taken as a tip, chosen as the date picker does"},
          {"--start DATE", "earlier draws from this day on (default: the stored start date of the chart)"},
          {"--stop N", "hits that ask (default 5)"},
          {"--json", "both tables by main hits, the counts chance expects in each, and the chance of as many "
                     "draws sharing three or more numbers with the draw after them"}}},
        {"search", "--slate FILE.vlt [--folder DIR] [--start dd.mm.yyyy] [--end dd.mm.yyyy] [--stop N] [--combined] "
                   "[--json]",
         "the tip search: the rows of a tip file against every draw from --start to --end; one line "
         "\"date<TAB>row<TAB>hits\" for each row that reaches --stop (answered Yes), then the twelve rows' hits "
         "at the end",
         {{"--slate FILE", kSlateLoaded},
          {"--start DATE", "first draw day (default 23.03.2012)"},
          {"--end DATE", "last draw day (default: today)"},
          {"--stop N", "hits that ask (default 5, with --combined 7)"},
          {"--combined", "the Euro hits count towards --stop"},
          {"--json", "the questions, the rows and how often random tips would have reached the stop value on "
                     "the same draws, with the chance of as many"}}},
        {"winnings", "(--slate FILE.vlt | --list FILE) [--folder DIR] [--date dd.mm.yyyy] [--quotes FILE | "
                     "--download [--settings FILE] [--server ADDRESS]] [--json]",
         "a tip file evaluated as eval does it, then the winnings of its class counts as the winnings dialog "
         "shows them: one line per class from 12 to 1, \"label<TAB>count<TAB>quote<TAB>sum\", then "
         "\"Summe<TAB>total\", then what one tip returns on average at these quotes; the average quotes, or "
         "with --quotes those of a quote server's answer (its line \"Spieleinsatz: ...\" first)",
         {{"--slate FILE", kSlateLoaded},
          {"--list FILE", kListTakenIn},
          {"--date DATE", kPickerDate},
          {"--quotes FILE", "a file holding the quote server's answer"},
          {"--download", "the quotes of the draw from the draw server"},
          {"--server ADDRESS", kServer},
          {"--json", "the draw date, the rows (class, label, count, quote, sum), the total and what one tip "
                     "returns on average (per tip, the stake, their share, the classes without a quote)"}}},
        {"import", "FILE [--folder DIR]",
         "take the draws of a results file (CSV: date, five main numbers, two Euro numbers) over into the draw "
         "file: new dates are stored, stored draws never changed; a draw's date must be a draw day of its era "
         "and not after today. Prints \"N übernommen, M schon vorhanden, K abgewiesen\", then each refused line "
         "and each conflict (the first 20; the summary counts the others). Exit code 0 when no line was "
         "refused; 1 when a line was refused (the good ones are stored all the same), when the file holds no "
         "draw line at all, or when a file cannot be read or written; 2 bad arguments",
         {}},
        {"update", "[--folder DIR] [--settings FILE] [--server ADDRESS | --results URL] [--today dd.mm.yyyy]",
         "the online update: asks the draw server for every draw day that is missing, from eight weeks before "
         "the last stored draw up to today, and stores each draw as soon as its answer is read; prints each "
         "stored draw as draws does, each request's date and status line on the error output, and there too "
         "when nothing was new, that the draws are up to date with the last one. Only a whole answer (2xx, "
         "complete body) holding one valid draw of its date's era is stored. The first day that fails (refused, "
         "time-out, cut off, an HTTP error, no draw of the game, several draws, a date stored with other "
         "numbers) ends the update with exit code 1, naming the day and the cause; the next update asks for it "
         "again. One update at a time per folder: a second one ends at once with exit 1. With --results URL: "
         "downloads a published results file (any table import reads) and adds the draws the folder lacks; "
         "when one stored draw differs from the file, nothing is stored and the first differences are named "
         "(exit 1)",
         {{"--server ADDRESS", kServer},
          {"--results URL", "a published results file (http:// or https://) instead of the draw server"},
          {"--today DATE", "the day taken as today (not after the clock's day)"}}},
        {"cart", "(--slate FILE.vlt | --list FILE) [--folder DIR] [--settings FILE] [--ticket NNNNNNN] [--spiel77] "
                 "[--super6] [--glueck] [--seed N] [--level 0-4]",
         "the shopping-cart addresses the Warenkorb button opens, one a line: eight tips per cart (the slate's "
         "rows 1-8, rows 9-12 when row 9 holds anything; the list in groups of eight), each cart with its "
         "ticket number; the cost on the error output (2,00 per tip the carts carry, the additional games once "
         "per cart, each cart being a ticket of its own). A tip that is no valid tip (numbers 1-50, Euro numbers "
         "up to the highest the window offers) or a cart host that is no host name is named there instead "
         "(exit 1)",
         {{"--slate FILE", kSlateLoaded},
          {"--list FILE", kListTakenIn},
          {"--ticket N", "the first cart's ticket number, seven digits (default: drawn); the later carts draw "
                         "theirs as the window does"},
          {"--spiel77, --super6, --glueck", "the additional games (Glücksspirale alone brings Super 6 along)"},
          {"--seed N", "the seed the ticket numbers are drawn from (default: the clock)"},
          {"--level N", "how much of a drawn ticket number must never have been drawn in the sibling draw file, "
                        "0 (not checked) to 4 (default 3)"}}},
        {"script", "--template FILE --slate FILE.vlt [--folder DIR] [--today dd.mm.yyyy] [--date dd.mm.yyyy]",
         "the click script the Tastler button hands to the form filler, from a template and a tip file: its "
         "bytes (Windows-1252, CR LF) on the output; it names the tip file Tipps/yyyymmdd.vlt of the draw a week "
         "after --date and writes no file",
         {{"--template FILE", "the click-script template (.vks)"},
          {"--slate FILE", "a tip file loaded onto the slate as the window loads it; its filled rows fill the "
                           "script's placeholders"},
          {"--today DATE", "the day taken as today, for the day flags (default: the clock)"},
          {"--date DATE", "the current draw, chosen as the date picker does (default: the last draw, else today)"}}},
        {"wheel", "--numbers LIST --guarantee TifM [--euro LIST] [--seed N] [--seconds S] [--json]",
         "a reduced wheel: as few tickets of the chosen main numbers as the time budget finds that keep the "
         "guarantee \"T if M\" (whenever M of the five drawn main numbers are among the chosen ones, a ticket "
         "holds T of them), proven on every M of the chosen numbers before it is printed; one ticket a line: "
         "five main numbers ascending, then the Euro numbers",
         {{"--numbers LIST", "6 to 25 main numbers of 1-50, e.g. 3,7,12,19,23,31,40"},
          {"--guarantee TifM", "2 <= T <= M <= 5, e.g. 3if4 or 3if3"},
          {"--euro LIST", "Euro numbers of 1-12: two are played on every ticket, more are cycled pair by pair "
                          "over the tickets"},
          {"--seed N", "the seed of the search (default 1; the same seed and budget give the same tickets)"},
          {"--seconds S", "the search's budget (default 5); the search ends sooner when no smaller wheel can "
                          "exist"},
          {"--json", "the numbers, the guarantee, the tickets, their Euro pairs and for each count of drawn "
                     "numbers among the chosen ones the guaranteed best hit and how often each best hit comes, "
                     "by subsets and by draws"}}},
    };
}

// The right edge lines are filled to. A group longer than the room left is still placed alone on a
// fresh line and runs past it.
constexpr std::size_t kWidth = 80;
// Indent of option texts. "  " plus a name of up to 17 characters, e.g. "  --folder DIR" (14),
// shares the line with its text; "  --spiel77, --super6, --glueck" (31) gets a line of its own.
constexpr std::size_t kOptionColumn = 20;
// Indent of command descriptions. "  options" (9 characters) keeps its text on the same line,
// while "  fairness" (10) and "  analyse params" stand alone.
constexpr std::size_t kDescriptionColumn = 10;

// Words of text laid out from `column` on up to kWidth, the first line after `first` (which may be longer
// than the column: the words then start on the next line). breakBefore(previous, word) tells where a line may
// end.
template <class BreakBefore>
std::string laidOut(std::string first, std::string_view text, std::size_t column, BreakBefore breakBefore) {
    // Words are cut at single spaces. A run of spaces yields no empty word, so breakBefore never
    // sees one and word.front() in the synopsis rule always has a character.
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        // find gives npos after the last word; min clamps it to the text's end, so at then passes
        // size() and the loop ends.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::string out = std::move(first);
    // At least one space must follow first. A first part of column-1 characters or fewer is padded
    // to the column, e.g. "  --folder DIR" (14) gets six spaces to reach 20. A longer one is
    // closed with a newline and the text starts on a fresh line indented to the column.
    if (out.size() + 1 > column) {
        out += '\n';
        out.append(column, ' ');
    } else {
        out.append(column - out.size(), ' ');
    }
    // Groups of words that stay on one line.
    std::vector<std::string> groups;
    // Words are grouped before any fitting. The first word always opens a group, so words[i - 1]
    // is read only when i > 0. Each later word joins the previous group unless breakBefore allows
    // a break before it.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (groups.empty() || breakBefore(words[i - 1], words[i])) groups.emplace_back(words[i]);
        else groups.back() += " " + std::string(words[i]);
    }
    // used counts the columns filled on the current line, starting at the indent. lineEmpty makes
    // sure each line takes at least one group, so an over-long group cannot cause endless line
    // breaks.
    std::size_t used = column;
    bool lineEmpty = true;
    for (const std::string& group : groups) {
        // A group that would pass kWidth, counting the space before it, starts a new indented
        // line. Example: at column 20 with 75 columns used, a 6-character group would need 82 and
        // wraps.
        if (!lineEmpty && used + 1 + group.size() > kWidth) {
            out += '\n';
            out.append(column, ' ');
            used = column;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++used;
        }
        out += group;
        used += group.size();
        lineEmpty = false;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Only the last line can end in spaces, namely the padding when no word followed. After
    // trimming, an empty text gives first plus a newline.
    return out + "\n";
}

// Any word may start a line. Descriptions and option texts use this rule.
std::string prose(std::string first, std::string_view text, std::size_t column) {
    return laidOut(std::move(first), text, column, [](std::string_view, std::string_view) { return true; });
}

// A synopsis breaks only before an option or a group, never between an option and its value.
std::string synopsisLines(std::string_view lead, const CommandText& command) {
    const std::string first = std::string(lead) + "tombolix-cli " + std::string(command.name);
    // With no synopsis (the options command) only the name is printed, skipping laidOut's padding.
    if (command.synopsis.empty()) return first + "\n";
    // The column is one past the first part, so later lines align under the first synopsis word;
    // "Usage: tombolix-cli eval" is 24 characters and continues at column 25. "[--euromax
    // 8|10|12]" stays whole, but "(--slate FILE.vlt | --list FILE)" may break before "--list",
    // since that word starts with '-'.
    return laidOut(first, command.synopsis, first.size() + 1, [](std::string_view, std::string_view word) {
        return word.front() == '[' || word.front() == '(' || word.front() == '-';
    });
}

std::string descriptionLines(const CommandText& command) {
    // A name too long for the column stands on a line of its own.
    return prose("  " + std::string(command.name), command.description, kDescriptionColumn);
}

// "--seed" of "--seed N", every flag of "--spiel77, --super6, --glueck".
std::set<std::string> flagsIn(std::string_view text) {
    // After each "--" only lowercase letters and digits are taken, so "--json]" yields "--json"
    // and "--euromax" ends at its space. A bare "--" adds nothing, and the next search starts two
    // characters past it.
    std::set<std::string> flags;
    for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= '0' && text[end] <= '9')))
            ++end;
        if (end > at + 2) flags.insert(std::string(text.substr(at, end - at)));
    }
    return flags;
}

// True when the option text and the synopsis share a flag; this only decides whether a shared
// option is listed. No synopsis holds "--language", so that option appears only in the full usage.
bool synopsisNames(const CommandText& command, std::string_view option) {
    const std::set<std::string> inSynopsis = flagsIn(command.synopsis);
    for (const std::string& flag : flagsIn(option))
        if (inSynopsis.contains(flag)) return true;
    return false;
}

// The options of these commands, each once: the shared ones their synopses name, then each command's own.
// With more than one command, each text says whose it is ("stats, calc: last day"); commands that give an
// option the same text share it.
std::string optionLines(const std::vector<const CommandText*>& commands, bool allShared) {
    std::string out;
    for (const OptionText& shared : kSharedOptions) {
        // allShared lists every shared option unchecked. Otherwise one of the given commands must
        // name the option in its synopsis; for example, commandHelp("wheel") lists none of the
        // three.
        const bool named = allShared || std::any_of(commands.begin(), commands.end(), [&](const CommandText* c) {
                               return synopsisNames(*c, shared.option);
                           });
        if (named) out += prose("  " + std::string(shared.option), shared.text, kOptionColumn);
    }
    // Option names are collected in order of first appearance, walking the commands in table
    // order, so each option is printed once however many commands give it.
    std::vector<std::string_view> order;
    for (const CommandText* command : commands)
        for (const OptionText& option : command->options)
            if (std::find(order.begin(), order.end(), option.option) == order.end()) order.push_back(option.option);
    for (const std::string_view name : order) {
        std::vector<std::pair<std::string, std::string_view>> texts;  // whose, what
        // Commands whose texts for this option are equal by content share one entry, and its owner
        // list grows. In the full usage, for "--start DATE", stats and fairness share one text,
        // calc and analyse params share kStatisticsStart, and analyse database and search each
        // keep their own.
        for (const CommandText* command : commands)
            for (const OptionText& option : command->options) {
                if (option.option != name) continue;
                auto same = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.second == option.text; });
                if (same == texts.end()) texts.emplace_back(std::string(command->name), option.text);
                else same->first += ", " + std::string(command->name);
            }
        std::string text;
        for (const auto& [whose, what] : texts) {
            if (!text.empty()) text += "; ";
            // Owners are named only when more than one command is described. So
            // commandHelp("eval") prints bare texts, while commandHelp("analyse") puts the
            // command's name before each text.
            text += commands.size() > 1 ? whose + ": " + std::string(what) : std::string(what);
        }
        out += prose("  " + std::string(name), text, kOptionColumn);
    }
    return out + prose("  " + std::string(kHelpOption.option), kHelpOption.text, kOptionColumn);
}

// Matches an exact name, or "analyse" for both analyse commands in table order. The pointers point
// into commandTexts' static table.
std::vector<const CommandText*> commandsNamed(std::string_view command) {
    std::vector<const CommandText*> found;
    for (const CommandText& text : commandTexts())
        if (text.name == command || (command == "analyse" && text.name.starts_with("analyse ")))
            found.push_back(&text);
    return found;
}

}  // namespace

const std::vector<CommandText>& commandTexts() {
    // The table is built on the first call only and is const, so pointers and views into it stay
    // valid for the rest of the run.
    static const std::vector<CommandText> texts = makeCommandTexts();
    return texts;
}

std::string usageText() {
    // Each command's synopsis follows with a seven-space lead, the width of "Usage: ", so all
    // usage lines line up.
    std::string out =
        "Usage: tombolix-cli COMMAND [--folder DIR] [--settings FILE] [--language CODE]\n"
        "       tombolix-cli COMMAND --help\n"
        "       tombolix-cli --version\n";
    std::vector<const CommandText*> all;
    for (const CommandText& command : commandTexts()) {
        out += synopsisLines("       ", command);
        all.push_back(&command);
    }
    out += "\nCommands:\n";
    for (const CommandText& command : commandTexts()) out += descriptionLines(command);
    // true lists all shared options, even those that no synopsis names.
    out += "\nOptions:\n" + optionLines(all, true);
    return out + "\n" + std::string(kExitCodes);
}

std::string commandHelp(std::string_view command) {
    const std::vector<const CommandText*> commands = commandsNamed(command);
    // An unknown name yields an empty string and nothing else.
    if (commands.empty()) return {};
    std::string out;
    // The first synopsis takes "Usage: " and any later one, the second analyse command, takes the
    // seven-space lead; out is empty only before the first.
    for (const CommandText* text : commands) out += synopsisLines(out.empty() ? "Usage: " : "       ", *text);
    out += "\n";
    for (const CommandText* text : commands) out += descriptionLines(*text);
    out += "\nOptions:\n" + optionLines(commands, false);
    return out + "\n" + std::string(kExitCodes);
}

std::string usageHint(std::string_view command) {
    const std::vector<const CommandText*> commands = commandsNamed(command);
    if (commands.empty()) {
        std::string names;
        // The names are joined by ", " and a break is allowed only after a word ending in a comma.
        // "Commands:" is 9 characters, so the list starts on the same line at column 10.
        for (const CommandText& text : commandTexts()) names += (names.empty() ? "" : ", ") + std::string(text.name);
        // "analyse params" stays on one line.
        return laidOut("Commands:", names, kDescriptionColumn,
                       [](std::string_view previous, std::string_view) { return previous.ends_with(','); }) +
               "See tombolix-cli --help.\n";
    }
    // A known name, or "analyse", gets only its synopses and a pointer to that command's --help,
    // without descriptions or options.
    std::string out;
    for (const CommandText* text : commands) out += synopsisLines(out.empty() ? "Usage: " : "       ", *text);
    return out + "See tombolix-cli " + std::string(command) + " --help.\n";
}

}  // namespace tombolix::cli
