// Wheel sizes against the best known coverings, and what a proof costs. Each build case makes a wheel for
// numbers drawn at random from 1–50 (fixed seed) within its budget and prints the size found, the best
// known size where there is one, the lower bound (Schönheim's for t = m, the counting bound for t < m),
// when the size was reached and how long the build took. The proof cases time holdsGuarantee on wheels
// of 25 numbers.
//   bench_wheel [--quick] [--seconds S] [--seed N] [FILTER…]
// A build has 20 s unless --seconds says otherwise, 2 s with --quick; a FILTER keeps the cases whose
// name holds it ("proof", "cover", "cover4", "lotto", "3if3", "v=20"). Everything takes about a quarter of
// an hour, most of it the lotto cases.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "core/base/random.h"
#include "core/wheel/guarantee.h"
#include "core/wheel/guarantee_proof.h"
#include "core/wheel/wheel_builder.h"

namespace {

using namespace tombolix::wheel;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point begin) { return std::chrono::duration<double>(Clock::now() - begin).count(); }

// v distinct numbers of 1–50, the same for a given seed.
std::vector<int> randomNumbers(int v, std::uint32_t seed) {
    std::vector<int> all(50);
    std::iota(all.begin(), all.end(), 1);
    tombolix::Zufall random(seed);
    for (int i = 0; i < v; ++i)
        std::swap(all[static_cast<std::size_t>(i)], all[i + random.next(static_cast<std::uint32_t>(50 - i))]);
    all.resize(static_cast<std::size_t>(v));
    return all;
}

struct Case {
    std::string section;  // "cover" with a target, "cover4", "lotto"
    int v;
    Guarantee guarantee;
    int target;  // best known size, 0 where none is given
};

std::string caseName(const Case& c) {
    return c.section + " " + std::to_string(c.guarantee.hits) + "if" + std::to_string(c.guarantee.of) +
           " v=" + std::to_string(c.v);
}

std::vector<Case> allCases() {
    std::vector<Case> cases = {
        {"cover", 10, {3, 3}, 17}, {"cover", 12, {3, 3}, 29}, {"cover", 14, {3, 3}, 43},  {"cover", 16, {3, 3}, 65},
        {"cover", 17, {3, 3}, 68}, {"cover", 18, {3, 3}, 94}, {"cover", 20, {3, 3}, 133}, {"cover", 15, {2, 2}, 13},
        {"cover", 20, {2, 2}, 21}, {"cover", 11, {4, 4}, 66},
    };
    for (int v = 6; v <= 12; ++v) cases.push_back({"cover4", v, {4, 4}, 0});
    for (Guarantee g : {Guarantee{3, 4}, Guarantee{3, 5}, Guarantee{4, 5}})
        for (int v = 10; v <= 20; ++v) cases.push_back({"lotto", v, g, 0});
    return cases;
}

void runCase(const Case& c, double seconds, std::uint64_t seed) {
    WheelRequest request;
    request.numbers = randomNumbers(c.v, 4711u + static_cast<std::uint32_t>(c.v));
    request.guarantee = c.guarantee;
    request.seed = seed;
    request.seconds = seconds;
    const Clock::time_point begin = Clock::now();
    std::size_t last = 0;
    double reached = 0;
    WheelHost host;
    host.progress = [&](std::size_t tickets, double) {
        if (tickets != last) last = tickets, reached = secondsSince(begin);
    };
    const WheelResult result = buildWheel(request, host);
    const double took = secondsSince(begin);
    char target[32] = "-";
    if (c.target > 0)
        std::snprintf(target, sizeof target, "%d (%+.1f %%)", c.target,
                      100.0 * (static_cast<double>(result.tickets.size()) - c.target) / c.target);
    std::printf("%-16s %6zu  %-16s %6lld  %7.2f s %7.2f s  %s%s\n", caseName(c).c_str(), result.tickets.size(), target,
                static_cast<long long>(result.lowerBound), reached, took, result.proven ? "proven" : "NOT PROVEN",
                result.timeCapped ? ", time cap" : "");
    std::fflush(stdout);
}

// The best of several runs of holdsGuarantee on a wheel of 25 numbers.
void timeProof(const char* name, const std::vector<Ticket>& tickets, const std::vector<int>& numbers, Guarantee g) {
    double best = 1e300;
    bool holds = false;
    for (int run = 0; run < 5; ++run) {
        const Clock::time_point begin = Clock::now();
        holds = holdsGuarantee(tickets, numbers, g);
        best = std::min(best, secondsSince(begin));
    }
    std::printf("proof %-28s %6zu tickets  %7.2f ms  %s\n", name, tickets.size(), best * 1e3,
                holds ? "holds" : "FAILS");
}

void timeProofs(std::uint64_t seed) {
    const std::vector<int> numbers = randomNumbers(25, 4711u + 25u);
    for (Guarantee g : {Guarantee{3, 5}, Guarantee{3, 3}, Guarantee{4, 4}}) {
        WheelRequest request;
        request.numbers = numbers;
        request.guarantee = g;
        request.seed = seed;
        request.seconds = 1;
        const std::string name = "25 numbers, " + guaranteeText(g) + " (1 s build)";
        timeProof(name.c_str(), buildWheel(request).tickets, numbers, g);
    }
    WheelRequest every;
    every.numbers = numbers;
    every.guarantee = {5, 5};
    timeProof("25 numbers, every five", buildWheel(every).tickets, numbers, {5, 5});
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    std::uint64_t seed = 1;
    std::vector<std::string> filters;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") seconds = 2;
        else if (arg == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else filters.push_back(arg);
    }
    auto wanted = [&](const std::string& name) {
        return filters.empty() || std::any_of(filters.begin(), filters.end(),
                                              [&](const std::string& f) { return name.find(f) != std::string::npos; });
    };
    if (wanted("proof")) timeProofs(seed);
    std::printf("%-16s %6s  %-16s %6s  %9s %9s\n", "case", "size", "target", "bound", "reached", "took");
    for (const Case& c : allCases()) {
        if (wanted(caseName(c))) runCase(c, seconds, seed);
    }
    return 0;
}
