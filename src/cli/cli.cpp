#include "cli.h"

#include <filesystem>
#include <map>
#include <ostream>

#include "app/dates.h"
#include "app/settings_store.h"
#include "draws/draw_file.h"

namespace tombolix::cli {

namespace {

const char* const kUsage =
    "Usage: tombolix-cli COMMAND [--folder DIR] [--settings FILE]\n"
    "\n"
    "Commands:\n"
    "  draws   list the draws of the program folder's draw file, one a line:\n"
    "          dd.mm.yyyy, the five main numbers and the two Euro numbers\n"
    "  demo    give a program folder without a draw file a synthetic demo history\n"
    "          (weekly draws from 23.03.2012 to today; not real results)\n"
    "\n"
    "Options:\n"
    "  --folder DIR      program folder (default: the folder of the executable)\n"
    "  --settings FILE   settings file (default: the user's configuration folder)\n"
    "  --help            this text\n";

struct Arguments {
    std::string command;
    std::string folder;
    std::string settings;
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
        else if (arg == "--settings") a.settings = value();
        else if (arg == "--help" || arg == "-h") a.command = "help";
        else if (!arg.empty() && arg[0] == '-') throw UsageError("unknown option " + arg);
        else if (a.command.empty()) a.command = arg;
        else throw UsageError("unexpected argument " + arg);
    }
    if (a.command.empty()) throw UsageError("no command given");
    return a;
}

void requireFolder(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) throw UsageError("program folder not found: " + folder);
}

int listDraws(const Arguments& a, std::ostream& out, std::ostream& err) {
    requireFolder(a.folder);
    const DrawFile file(a.folder);
    if (!file.exists()) {
        err << "tombolix-cli: no draw file " << file.path().string() << "\n";
        return 1;
    }
    const DrawFileContent content = file.read();
    for (const Ziehung& z : content.draws) {
        out << formatDate(z.date);
        for (int i = 0; i < 5; ++i) out << ' ' << int(z.main(i));
        out << ' ' << int(z.euro(0)) << ' ' << int(z.euro(1)) << '\n';
    }
    if (content.strayBytes > 0)
        err << "tombolix-cli: warning: the draw file is damaged; " << content.strayBytes
            << " bytes at its end are no whole draw and were not read\n";
    return 0;
}

int makeDemo(const Arguments& a, std::ostream& out) {
    std::filesystem::create_directories(a.folder);
    const DrawFile file(a.folder);
    if (file.exists()) return 0;
    const auto draws = makeDemoHistory(today());
    file.createEmpty();
    file.append(draws);
    out << "Demo draw history (synthetic, not real results): " << draws.size() << " draws written to "
        << file.path().string() << "\n";
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, const std::string& defaultFolder, std::ostream& out, std::ostream& err) {
    try {
        const Arguments a = parse(args, defaultFolder);
        if (a.command == "help") {
            out << kUsage;
            return 0;
        }
        if (a.command == "draws") return listDraws(a, out, err);
        if (a.command == "demo") return makeDemo(a, out);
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
