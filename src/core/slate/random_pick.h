#pragma once
// The random pick of the number-choice dialog: while it runs, a timer redraws every number not yet fixed,
// each press of the button fixes one more, and the press after the last one stops it.
#include <array>
#include <vector>

#include "core/base/random.h"

namespace tombolix {

class RandomPick {
public:
    static constexpr int kMostPicks = 26;

    enum class Press {
        Started,  // the window unticks all fifty and starts the timer
        Fixed,  // the number at the old index stays from now on
        Stopped,  // the window stops the timer and shows the idle caption; the last tick's numbers stay
    };

    // pickCount is held within 0 … min(26, numberRange), numberRange within 1 … 50: more picks than
    // numbers would redraw forever.
    explicit RandomPick(int pickCount = 5, int numberRange = 50);

    int pickCount() const { return pickCount_; }
    int numberRange() const { return numberRange_; }
    bool running() const { return running_; }
    // The first position still redrawn, shown in the running caption ("3 Stopp"); 1 when not running.
    int index() const { return index_; }

    // Not running: start with no picks at index 1. Running: stop once the index has reached pickCount,
    // else fix the pick at the index and move on.
    Press press();
    // One timer step. The window unticks 1 … numberRange, then ticks and marks the numbers returned: the
    // fixed picks (positions before the index), then a fresh pick for each position from the index to
    // pickCount, random.next(numberRange) + 1 drawn again while it is among the numbers already returned.
    std::vector<int> tick(Zufall& random);
    // Closing the dialog stops a running pick.
    void stop();

private:
    std::array<int, kMostPicks + 1> picks_{};  // positions 1 … 26; 0: not drawn yet
    int pickCount_;
    int numberRange_;
    int index_ = 1;
    bool running_ = false;
};

}  // namespace tombolix
