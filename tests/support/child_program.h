#pragma once
// Starts one of the project's programs as a separate process, for tests of programs working on one folder
// at once. Its standard output goes to a file, its error output is dropped.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tombolix::test {

// The process id, or -1 when it could not be started.
inline pid_t startProgram(const std::string& program, std::vector<std::string> args, const std::filesystem::path& out) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Its exit code, -1 when it did not exit by itself.
inline int waitForProgram(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How often a test of programs at once repeats itself: TOMBOLIX_RACE_RUNS, else `fallback`.
inline int raceRuns(int fallback) {
    const char* text = std::getenv("TOMBOLIX_RACE_RUNS");
    return text ? std::max(1, std::atoi(text)) : fallback;
}

}  // namespace tombolix::test
