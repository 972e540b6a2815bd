// Writers killed at random moments, and two programs writing one draw file at once: every file is always
// the old or the new content, never empty or half-written, and no change is lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <thread>

#include "core/settings/settings_store.h"
#include "core/draws/draw_file.h"
#include "core/slate/slate_rules.h"
#include "core/slate/tip_file.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Kills per writer; TOMBOLIX_CRASH_KILLS raises it for a longer hunt.
int killsPerWriter() {
    const char* text = std::getenv("TOMBOLIX_CRASH_KILLS");
    const int kills = text ? std::atoi(text) : 0;
    return kills > 0 ? kills : 200;
}

Ziehung drawOn(DayNumber date, std::uint8_t first = 1) {
    return test::drawOf(date, std::array<int, 5>{first, 12, 23, 34, 45}, 3, 7);
}

std::string bytesOf(const std::vector<Ziehung>& draws) {
    std::string bytes;
    for (const Ziehung& z : draws) {
        const auto record = z.toBytes();
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

// Runs `write(step)` for step = 0, 1, 2, … in a child until it is killed.
pid_t startWriter(const std::function<void(int)>& write) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int step = 0;; ++step) {
            try {
                write(step);
            } catch (...) {
                ::_exit(3);  // a writer that fails on its own is a fault too
            }
        }
    }
    return pid;
}

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tombolix-crash-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Kills a writer at random moments, spread over a few of its writes, and checks after each kill.
    void killRepeatedly(const std::function<void(int)>& write, const std::function<void()>& check) {
        const auto start = Clock::now();
        for (int i = 0; i < 4; ++i) write(i);
        const auto oneWrite = std::max<Clock::duration>((Clock::now() - start) / 4, std::chrono::microseconds(50));
        std::mt19937 random(4711);
        std::uniform_int_distribution<long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(oneWrite * 3).count());
        for (int kill = 0; kill < killsPerWriter(); ++kill) {
            const pid_t pid = startWriter(write);
            ASSERT_GT(pid, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed by itself, exit " << WEXITSTATUS(status);
            check();
            if (HasFatalFailure() || HasFailure()) {
                ADD_FAILURE() << "after kill " << kill;
                return;
            }
        }
    }

    fs::path dir_;
};

TEST_F(CrashSafetyTest, DrawFileChangesAreWholeOrNotAtAll) {
    const DrawFile file(dir_);
    const std::vector<Ziehung> base = {drawOn(41000), drawOn(41007), drawOn(41021)};
    std::vector<Ziehung> withNew = base;
    withNew.insert(withNew.begin() + 2, drawOn(41014, 9));
    ASSERT_TRUE(file.create(base));
    const std::string before = bytesOf(base);
    const std::string after = bytesOf(withNew);

    // Ordered insert and delete by date, taking turns.
    killRepeatedly(
        [&](int step) {
            if (step % 2 == 0) file.insertOrdered(drawOn(41014, 9));
            else file.deleteByDate(41014);
        },
        [&] {
            const std::string now = contentOf(file.path());
            EXPECT_TRUE(now == before || now == after) << now.size() << " bytes";
        });

    // Appending: always whole records, each exactly as it was written, each after the last stored one.
    auto appended = [](int step) { return drawOn(42000 + step, static_cast<std::uint8_t>(step % 50 + 1)); };
    auto nextStep = [&] { return std::max(0, static_cast<int>(file.read().draws.back().date) - 42000 + 1); };
    killRepeatedly([&](int) { file.append({appended(nextStep())}); },
                   [&] {
                       const std::string now = contentOf(file.path());
                       ASSERT_EQ(now.size() % Ziehung::kSize, 0u);
                       for (const Ziehung& z : parseDrawFile(now).draws) {
                           if (z.date < 42000) continue;  // the draws of the turns above
                           ASSERT_EQ(z, appended(static_cast<int>(z.date) - 42000));
                       }
                   });
}

TEST_F(CrashSafetyTest, SettingsNumberListsAndTipListsAreWholeOrNotAtAll) {
    // Settings
    const fs::path settings = dir_ / "Tombolix.conf";
    auto saveSettings = [&](int step) {
        FileSettingsStore store(settings);
        store.writeInt("UpDown7", step % 2);
        store.writeText("Edit1", std::string(2000, static_cast<char>('a' + step % 2)));
        if (!store.save()) throw std::runtime_error("save failed");
    };
    saveSettings(0);
    const std::string settings0 = contentOf(settings);
    saveSettings(1);
    const std::string settings1 = contentOf(settings);
    killRepeatedly(saveSettings, [&] {
        const std::string now = contentOf(settings);
        EXPECT_TRUE(now == settings0 || now == settings1) << now.size() << " bytes";
    });

    // Number lists
    const fs::path list = dir_ / "auswahl.vlw";
    auto saveList = [&](int step) {
        std::array<NumberChoice, kNumberRange> numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            numbers[i].checked = (i + static_cast<std::size_t>(step)) % 2 == 0;
            numbers[i].weight = std::to_string(i + 1);
        }
        saveNumberList(list, numbers);
    };
    saveList(0);
    const std::string list0 = contentOf(list);
    saveList(1);
    const std::string list1 = contentOf(list);
    killRepeatedly(saveList, [&] {
        const std::string now = contentOf(list);
        EXPECT_TRUE(now == list0 || now == list1) << now.size() << " bytes";
    });

    // The tip list kept at close: two files, each whole.
    auto saveTips = [&](int step) {
        std::vector<std::string> lines(300, step % 2 ? "1,2,3,4,5,6,7" : "11,12,13,14,15,1,2");
        saveTipList(dir_, lines);
    };
    saveTips(0);
    const std::string tips0 = contentOf(dir_ / kTipListTextFile);
    saveTips(1);
    const std::string tips1 = contentOf(dir_ / kTipListTextFile);
    // As a pair: once the next start has finished a save killed midway, both files hold the same list.
    killRepeatedly(saveTips, [&] {
        for (const char* name : {kTipListTextFile, kTipListTipFile}) {
            const std::string now = contentOf(dir_ / name);
            EXPECT_TRUE(now == tips0 || now == tips1) << name << ": " << now.size() << " bytes";
        }
        finishTipListSave(dir_);
        const std::string text = contentOf(dir_ / kTipListTextFile);
        EXPECT_TRUE(text == tips0 || text == tips1) << text.size() << " bytes";
        EXPECT_EQ(contentOf(dir_ / kTipListTipFile), text);
    });
}

TEST_F(CrashSafetyTest, TwoProgramsChangingOneDrawFileLoseNothing) {
    const DrawFile file(dir_);
    ASSERT_TRUE(file.create({}));
    // Each program adds its own dates (even and odd days: one inserts, one stores as the manual entry
    // does, appending after the last draw) and deletes every third of them again.
    auto program = [&](int parity) {
        return [&file, parity] {
            for (int i = 0; i < 40; ++i) {
                const DayNumber date = 41000 + 2 * i + parity;
                const Ziehung draw = drawOn(date, static_cast<std::uint8_t>(parity + 1));
                if (parity == 0) file.insertOrdered(draw);
                else file.store(draw);
                if (i % 3 == 0) file.deleteByDate(date);
            }
        };
    };
    std::vector<pid_t> children;
    for (int parity = 0; parity < 2; ++parity) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                program(parity)();
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }

    std::vector<DayNumber> expected;
    for (int i = 0; i < 40; ++i)
        if (i % 3 != 0) expected.insert(expected.end(), {41000.0 + 2 * i, 41000.0 + 2 * i + 1});
    std::sort(expected.begin(), expected.end());
    std::vector<DayNumber> dates;
    for (const Ziehung& z : file.read().draws) dates.push_back(z.date);
    EXPECT_EQ(dates, expected);
}

}  // namespace
}  // namespace tombolix
