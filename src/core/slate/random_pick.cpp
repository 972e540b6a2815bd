#include "core/slate/random_pick.h"

#include <algorithm>

#include "core/slate/slate_rules.h"

namespace tombolix {

RandomPick::RandomPick(int pickCount, int numberRange) : numberRange_(std::clamp(numberRange, 1, kNumberRange)) {
    pickCount_ = std::clamp(pickCount, 0, std::min(kMostPicks, numberRange_));
}

RandomPick::Press RandomPick::press() {
    if (!running_) {
        picks_.fill(0);
        index_ = 1;
        running_ = true;
        return Press::Started;
    }
    if (index_ >= pickCount_) {
        stop();
        return Press::Stopped;
    }
    ++index_;
    return Press::Fixed;
}

std::vector<int> RandomPick::tick(Zufall& random) {
    std::array<bool, kNumberRange + 1> ticked{};
    std::vector<int> shown;
    auto show = [&](int pos, int n) {
        picks_[static_cast<std::size_t>(pos)] = n;
        ticked[static_cast<std::size_t>(n)] = true;
        shown.push_back(n);
    };
    // A position before the index has no pick yet only when the button was pressed again before the first
    // tick; it is drawn with the fresh ones then.
    auto fixed = [&](int pos) { return pos < index_ && picks_[static_cast<std::size_t>(pos)] != 0; };
    for (int pos = 1; pos <= pickCount_; ++pos)
        if (fixed(pos)) show(pos, picks_[static_cast<std::size_t>(pos)]);
    for (int pos = 1; pos <= pickCount_; ++pos) {
        if (fixed(pos)) continue;
        int n = 0;
        do {
            n = static_cast<int>(random.next(static_cast<std::uint32_t>(numberRange_))) + 1;
        } while (ticked[static_cast<std::size_t>(n)]);
        show(pos, n);
    }
    return shown;
}

void RandomPick::stop() {
    running_ = false;
    index_ = 1;
}

}  // namespace tombolix
