// Fuzz target: the command-line program's arguments, split from the input at NUL bytes, through
// tombolix::cli::run as main() calls it.
//
// Every run works inside one private folder per process, so nothing outside it is ever written:
// - "--folder" and "--settings" arguments of the input are dropped, and the sandbox's own are appended
//   (the folder is also the default folder, in case the last input argument swallows "--folder");
// - a run that names "demo" or "import" gets the folder "fresh", which is emptied again after the run so
//   every such run starts from nothing; every other run reads the folder "history" (a fixed synthetic
//   history, which must stay unchanged);
// - a run that names "update" is not run: it would go on the network;
// - the argument "@tips.vlt" stands for a tip file in the sandbox, for "--slate".
// Calculations are kept short and repeatable: the settings file holds a budget of 1 (×1000 budget runs),
// an input setting "UpDown7" above 5 is not run at all (the budget goes up to 30 000 000 runs, seconds
// each, which only slows the search), and a run naming "calc" gets "--seed 4711" in front, which an
// input "--seed" overrides (without it the seed would come from the clock). A run naming "wheel" gets
// "--seconds 0.01" after the input's arguments, so its search ends at once whatever the input asks.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/settings/settings_store.h"
#include "cli/cli.h"
#include "core/draws/draw_file.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace fs = std::filesystem;

namespace {

constexpr int kMaxBudgetThousands = 5;

struct Sandbox {
    fs::path root;
    fs::path history;
    fs::path fresh;
    fs::path settings;
    fs::path tips;
    std::uintmax_t historySize = 0;

    Sandbox() : root(fs::temp_directory_path() / ("tombolix-fuzz-" + std::to_string(::getpid()))) {
        history = root / "history";
        fresh = root / "fresh";
        settings = root / "Tombolix.conf";
        tips = root / "tips.vlt";
        fs::remove_all(root);
        fs::create_directories(history);
        fs::create_directories(fresh);
        // Both Euro ranges: the history runs past 10.10.2014.
        require(DrawFile(history).create(makeDemoHistory(dayNumber(2016, 6, 30))));
        historySize = fs::file_size(DrawFile(history).path());
        FileSettingsStore store(settings);
        store.writeInt("UpDown7", 1);
        require(store.save());
        writeFile(tips, "3,12,25,40,49,2,5\r\n1,7,12,33,40,4,9\r\n");
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static void writeFile(const fs::path& path, const std::string& bytes) {
        FILE* f = std::fopen(path.c_str(), "wb");
        require(f != nullptr);
        require(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
        require(std::fclose(f) == 0);
    }

    void emptyFresh() const {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fresh, ec)) fs::remove_all(entry.path(), ec);
    }
};

Sandbox& sandbox() {
    static Sandbox s;
    return s;
}

std::vector<std::string> splitAtNul(std::string_view input) {
    std::vector<std::string> args;
    if (input.empty()) return args;
    std::size_t from = 0;
    for (;;) {
        const std::size_t nul = input.find('\0', from);
        args.emplace_back(input.substr(from, nul == std::string_view::npos ? std::string_view::npos : nul - from));
        if (nul == std::string_view::npos) break;
        from = nul + 1;
    }
    return args;
}

bool tooLargeBudget(const std::string& arg) {
    constexpr std::string_view kBudget = "UpDown7=";
    if (!std::string_view(arg).starts_with(kBudget)) return false;
    const auto value = toInt(std::string_view(arg).substr(kBudget.size()));
    return value && *value > kMaxBudgetThousands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Sandbox& box = sandbox();
    std::vector<std::string> args;
    bool demo = false;
    bool calc = false;
    bool wheel = false;
    for (std::string& arg : splitAtNul(tombolix::fuzz::asText(data, size))) {
        if (arg == "--folder" || arg == "--settings") continue;
        if (tooLargeBudget(arg)) return 0;
        if (arg == "update") return 0;
        demo = demo || arg == "demo" || arg == "import";
        calc = calc || arg == "calc";
        wheel = wheel || arg == "wheel";
        args.push_back(arg == "@tips.vlt" ? box.tips.string() : std::move(arg));
    }
    if (calc) args.insert(args.begin(), {"--seed", "4711"});
    if (wheel) args.insert(args.end(), {"--seconds", "0.01"});
    const std::string folder = (demo ? box.fresh : box.history).string();
    args.insert(args.end(), {"--folder", folder, "--settings", box.settings.string()});

    std::ostringstream out;
    std::ostringstream err;
    const int code = tombolix::cli::run(args, folder, out, err);
    require(code == 0 || code == 1 || code == 2);
    if (code != 0) require(!err.str().empty());

    if (demo) box.emptyFresh();
    std::error_code ec;
    require(fs::file_size(DrawFile(box.history).path(), ec) == box.historySize);
    return 0;
}
