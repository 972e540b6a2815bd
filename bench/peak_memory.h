#pragma once
// The process's peak memory, for benchmarks that show a run does not grow with its input.
#include <fstream>
#include <string>

namespace tombolix::bench {

// VmHWM of this process in KiB, 0 when unknown.
inline long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Starts the high-water mark afresh at the current size, so an earlier benchmark's peak does not hide
// this one's. False where the kernel does not allow it.
inline bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace tombolix::bench
