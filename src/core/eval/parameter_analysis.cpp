#include "core/eval/parameter_analysis.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "core/base/convert.h"
#include "core/calc/calculation_run.h"
#include "core/calc/engine.h"
#include "core/calc/headless_run.h"
#include "core/draws/draw_selection.h"
#include "core/draws/euro_range.h"
#include "core/eval/list_evaluation.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix {

namespace {

using Counts = std::array<std::array<int, 3>, 6>;

// The number choice is never shown during the analysis; the window gets its check box back however it ends.
class NumberChoiceOff {
public:
    explicit NumberChoiceOff(Berechnungsoptionen& options)
        : options_(options), checked_(options.checked(Check::ShowNumberChoice)) {
        options_.setChecked(Check::ShowNumberChoice, false);
    }
    ~NumberChoiceOff() { options_.setChecked(Check::ShowNumberChoice, checked_); }
    NumberChoiceOff(const NumberChoiceOff&) = delete;
    NumberChoiceOff& operator=(const NumberChoiceOff&) = delete;

private:
    Berechnungsoptionen& options_;
    bool checked_;
};

// A silent host whose stop button is the analysis' stop.
class StopHost : public EngineHost {
public:
    explicit StopHost(const std::atomic<bool>& stop) : stop_(stop) {}
    bool stopped() override { return stop_.load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>& stop_;
};

// One step as the window takes it: the run at the picker's date, then the date chooser on to the next draw
// (a week on, as the game always drew; the next draw day once twelve Euro numbers are offered).
struct PlannedStep {
    DayNumber picker = 0;        // the date the run starts from
    AktuelleZiehung next;        // the draw selected at the next draw's date
    bool counted = false;        // false for the last step: no later draw
};

// The steps follow from the draws alone: a run ends with its own draw current and the picker on its date.
std::vector<PlannedStep> planSteps(const std::vector<Ziehung>& draws, DayNumber pickerDate, int eurozahlMax) {
    std::vector<PlannedStep> steps;
    DayNumber picker = pickerDate;
    for (;;) {
        const DrawCapture capture = captureLastDraws(draws, picker, AktuelleZiehung{});
        PlannedStep step;
        step.picker = picker;
        const DayNumber nextDate = followingDrawDate(capture.endDate, eurozahlMax);
        step.next = selectByDate(draws, nextDate, capture.current).draw;
        step.counted = step.next.position != capture.current.position;
        steps.push_back(step);
        if (!step.counted) return steps;
        picker = nextDate;
    }
}

// The results of one step: its tips, each counted once in the table.
long long resultsIn(const Klassenzaehler& cells) {
    long long results = 0;
    for (const auto& row : cells.cells)
        for (int n : row) results += n;
    return results;
}

void addCounts(Counts& counts, const Klassenzaehler& cells) {
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e) counts[static_cast<std::size_t>(h)][static_cast<std::size_t>(e)] += cells.at(h, e);
}

// What the window does with the new current draw: the slate is evaluated, complete rows sorted.
Klassenzaehler evaluateAgainst(SlateFieldTexts& slate, const AktuelleZiehung& draw) {
    const SlateEvaluation evaluation = Komplettcheck(slate, draw, true);
    for (std::size_t r = 0; r < 12; ++r)
        if (evaluation.rows[r].complete) slate[r] = evaluation.rows[r].fields;
    return evaluation.counts;
}

bool sameLockedRows(const SlateFieldTexts& a, const SlateFieldTexts& b, const std::array<bool, 12>& locked) {
    for (std::size_t r = 0; r < 12; ++r)
        if (locked[r] && a[r] != b[r]) return false;
    return true;
}

struct StepOutcome {
    SlateFieldTexts slate;
    Klassenzaehler counts;
    std::uint32_t seedAfter = 0;
};

// The tip list of the list view as the steps grow it: its lines, each line converted for the evaluation,
// and the main numbers the engine keeps new rows apart from.
class GrowingList {
public:
    explicit GrowingList(std::vector<std::string> lines) : lines_(std::move(lines)), runTips_(listTipsForRun(lines_)) {
        tips_.reserve(lines_.size());
        for (const std::string& line : lines_) tips_.push_back(parseListTip(line));
    }
    const std::vector<std::array<int, 5>>& runTips() const { return runTips_; }
    // What the end of a run in the list view does: the slate's rows join the list.
    void append(const SlateFieldTexts& slate) {
        const std::vector<std::string> added = slateListLines(slate);
        for (const auto& tip : listTipsForRun(added)) runTips_.push_back(tip);
        for (const std::string& line : added) {
            tips_.push_back(parseListTip(line));
            lines_.push_back(line);
        }
    }
    Klassenzaehler evaluateAgainst(const AktuelleZiehung& draw) const { return evaluateList(tips_, draw).counts; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
    std::vector<ListTip> tips_;
    std::vector<std::array<int, 5>> runTips_;
};

// One step on a worker's own options, generator and draws. In the list view the list is evaluated instead
// of the slate.
StepOutcome runStep(Berechnungsoptionen& options, HistorySource& history, const MessageTable& messages,
                    Zufall& random, std::uint32_t seed, const HeadlessRunInput& input, const PlannedStep& step,
                    EngineHost& host, GrowingList* list = nullptr) {
    random.setSeed(seed);
    HeadlessRunResult run = runHeadless(options, history, messages, random, input, &host);
    StepOutcome outcome;
    outcome.seedAfter = random.seed();
    outcome.slate = std::move(run.slate);
    if (list) {
        list->append(outcome.slate);
        if (step.counted) outcome.counts = list->evaluateAgainst(step.next);
    } else if (step.counted) {
        outcome.counts = evaluateAgainst(outcome.slate, step.next);
    }
    return outcome;
}

}  // namespace

chance::RunChance parameterAnalysisChance(const ParameterAnalysisResult& result, const std::vector<Ziehung>& history) {
    std::vector<DayNumber> days;
    std::vector<long long> tips;
    for (const auto& evaluated : result.evaluated) {
        days.push_back(evaluated.date);
        tips.push_back(evaluated.tips);
    }
    return chance::runChance(result.counts, chance::euroRangesOn(days, history), tips);
}

std::string luckyNumberStatus(const MessageTable& messages, const std::string& seed) {
    return messages.text(Msg::LuckyNumber) + " " + seed + " " + messages.text(Msg::LuckyNumberSet);
}

std::vector<std::string> parameterReportLines(const MessageTable& messages, const Counts& counts, int draws,
                                              int tipsPerDraw) {
    std::vector<std::string> lines;
    lines.push_back(messages.text(Msg::SettingsAnalysisTitle));
    lines.emplace_back();
    const std::string& euro = messages.text(Msg::EuroNumber);
    lines.push_back(messages.text(Msg::WithoutEuroNumbers) + "\t1x " + euro + "\t2x " + euro);
    for (std::size_t h = 0; h <= 5; ++h)
        lines.push_back(std::to_string(h) + "x\t=> " + std::to_string(counts[h][0]) + "\t\t=> " +
                        std::to_string(counts[h][1]) + "\t\t=> " + std::to_string(counts[h][2]));
    lines.emplace_back();
    lines.push_back(messages.text(Msg::DrawsLabel) + std::to_string(draws) + "      " + messages.text(Msg::Tip) +
                    ": " + std::to_string(tipsPerDraw) + " => " + std::to_string(tipsPerDraw * draws) +
                    messages.text(Msg::RowsSuffix));
    return lines;
}

ParameterAnalysisResult analyseParameters(Berechnungsoptionen& options, HistorySource& history,
                                          const MessageTable& messages, Zufall& random,
                                          const ParameterAnalysisInput& input) {
    ParameterAnalysisResult result;
    auto failed = [&] {
        result.outcome = ParameterAnalysisResult::Outcome::Failed;
        result.failure = messages.text(Msg::LuckyNumberError);
        result.report.clear();
        return result;
    };
    const auto seedValue = toInt(input.seedText);
    if (!seedValue) return failed();
    const auto seed = static_cast<std::uint32_t>(*seedValue);

    const NumberChoiceOff numberChoiceOff(options);
    std::atomic<bool> stop{false};
    Counts counts{};
    try {
        const std::vector<Ziehung> draws = history.draws();
        const std::vector<PlannedStep> steps = planSteps(draws, input.pickerDate, options.eurozahlMax);
        const int total = static_cast<int>(steps.size());

        // One step after the other, as the window takes them, until the locked rows come out of a run as
        // they went in: from then on every run starts from the same slate and the same seed.
        HeadlessRunInput runInput;
        runInput.slate = input.slate;
        runInput.locked = input.locked;
        std::optional<GrowingList> list;
        if (input.listView && !input.list.empty()) list.emplace(input.list);
        std::size_t next = 0;
        bool independent = false;
        StopHost host(stop);
        while (next < steps.size() && !(independent && input.jobs > 1 && steps.size() - next >= 2)) {
            const PlannedStep& step = steps[next];
            runInput.pickerDate = step.picker;
            if (list) runInput.listTips = list->runTips();
            StepOutcome outcome = runStep(options, history, messages, random, seed, runInput, step, host,
                                          list ? &*list : nullptr);
            independent = !list && sameLockedRows(runInput.slate, outcome.slate, input.locked);
            if (step.counted) {
                ++result.draws;
                addCounts(counts, outcome.counts);
                result.evaluated.push_back({step.next.date, resultsIn(outcome.counts)});
            }
            runInput.slate = std::move(outcome.slate);
            ++next;
            if (input.progress && !input.progress(static_cast<int>(next), total)) {
                result.outcome = ParameterAnalysisResult::Outcome::Stopped;
                return result;
            }
        }

        if (next < steps.size()) {
            // The remaining steps on threads; each its own options, generator and copy of the draws.
            const std::size_t jobs = std::min<std::size_t>(static_cast<std::size_t>(input.jobs), steps.size() - next);
            std::vector<StepOutcome> outcomes(steps.size());
            std::atomic<std::size_t> claim{next};
            std::mutex mutex;
            std::condition_variable changed;
            std::size_t done = 0;
            std::exception_ptr error;
            Berechnungsoptionen workerOptions = options;
            workerOptions.onEngineChange = nullptr;
            {
                std::vector<std::jthread> workers;
                workers.reserve(jobs);
                for (std::size_t w = 0; w < jobs; ++w) {
                    workers.emplace_back([&, workerOptions]() mutable {
                        FixedHistory own(draws);
                        Zufall ownRandom;
                        StopHost ownHost(stop);
                        for (;;) {
                            const std::size_t i = claim.fetch_add(1);
                            if (i >= steps.size() || stop.load()) return;
                            HeadlessRunInput stepInput = runInput;
                            stepInput.pickerDate = steps[i].picker;
                            try {
                                outcomes[i] = runStep(workerOptions, own, messages, ownRandom, seed, stepInput,
                                                      steps[i], ownHost);
                            } catch (...) {
                                const std::lock_guard lock(mutex);
                                if (!error) error = std::current_exception();
                                stop = true;
                                changed.notify_all();
                                return;
                            }
                            const std::lock_guard lock(mutex);
                            ++done;
                            changed.notify_all();
                        }
                    });
                }
                std::size_t reported = 0;
                std::unique_lock lock(mutex);
                const std::size_t remaining = steps.size() - next;
                while (reported < remaining && !error && !stop) {
                    changed.wait(lock, [&] { return done > reported || error; });
                    while (reported < done && !error) {
                        ++reported;
                        if (input.progress) {
                            lock.unlock();
                            const bool goOn = input.progress(static_cast<int>(next + reported), total);
                            lock.lock();
                            if (!goOn) {
                                stop = true;
                                break;
                            }
                        }
                    }
                }
                lock.unlock();
            }  // the workers are joined here
            if (error) std::rethrow_exception(error);
            if (stop) {
                result.outcome = ParameterAnalysisResult::Outcome::Stopped;
                return result;
            }
            for (std::size_t i = next; i < steps.size(); ++i)
                if (steps[i].counted) {
                    ++result.draws;
                    addCounts(counts, outcomes[i].counts);
                    result.evaluated.push_back({steps[i].next.date, resultsIn(outcomes[i].counts)});
                }
            // The window's state as the last run left it.
            runInput.slate = std::move(outcomes.back().slate);
            random.setSeed(outcomes.back().seedAfter);
            options.endDate = captureLastDraws(draws, steps.back().picker, AktuelleZiehung{}).endDate;
        }

        result.slate = std::move(runInput.slate);
        if (list) {
            result.listView = true;
            result.list = list->take();
        }
        const DrawCapture last = captureLastDraws(draws, steps.back().picker, AktuelleZiehung{});
        result.pickerDate = followingDrawDate(last.endDate, options.eurozahlMax);
        result.current = steps.back().next;
    } catch (const std::exception&) {
        return failed();
    }
    result.counts = counts;
    result.report = parameterReportLines(messages, counts, result.draws, options.position(Spin::Rows));
    return result;
}

}  // namespace tombolix
