// Fuzz target: one whole calculation run (runHeadless) over fuzzed options, locked rows, end date, seed
// and draw history. The input's front sets the options; the rest is the history, either raw 32-byte
// records as a draw file holds them (damaged ones included) or, more compactly, 8 bytes per draw.
// The budget stays at 1000 or 2000 budget runs, so one input takes milliseconds.
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/headless_run.h"
#include "core/calc/history_source.h"
#include "core/calc/option_catalogue.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::ByteReader;
using tombolix::fuzz::require;

namespace {

constexpr int kMaxBudgetThousands = 2;
constexpr std::size_t kMaxDraws = 600;
// Dates the pickers can show: from the first draw on, for about twenty years.
constexpr int kDateSpan = 7500;

void setOptions(ByteReader& in, Berechnungsoptionen& options) {
    const std::uint32_t boxes = in.u32();
    for (int n = 1; n <= kCheckBoxCount; ++n) options.setChecked(static_cast<Check>(n), (boxes >> (n - 1)) & 1u);
    options.setRange(Spin::HistoryHits, optionRow(Spin::HistoryHits).minimum, upDown6Maximum(in.byte() & 1u));
    for (int n = 1; n <= kSpinCount; ++n) {
        const auto spin = static_cast<Spin>(n);
        const int maximum = spin == Spin::Budget ? kMaxBudgetThousands : options.maximum(spin);
        options.setPosition(spin, in.inRange(options.minimum(spin), maximum));
    }
    options.setRadio(Radio::FirstEuro, in.inRange(-1, 2));
    options.setRadio(Radio::SecondEuro, in.inRange(-1, 2));
    options.eurozahlMax = (in.byte() & 1u) ? 10 : 8;
    options.startDate = kFirstDrawDay + in.inRange(0, kDateSpan);
}

// Locked rows hold what slate fields can hold: empty or a whole number in the field's range.
// Returns whether a locked row has an empty field (the run then refuses it).
bool setLockedRows(ByteReader& in, HeadlessRunInput& input, int euroMax) {
    const std::uint16_t locks = in.u16();
    bool emptyField = false;
    for (std::size_t r = 0; r < 12; ++r) {
        input.locked[r] = (locks >> r) & 1u;
        if (!input.locked[r]) continue;
        for (std::size_t i = 0; i < 7; ++i) {
            const int value = in.inRange(0, i < 5 ? 50 : euroMax);
            input.slate[r][i] = value == 0 ? std::string() : std::to_string(value);
            emptyField = emptyField || value == 0;
        }
    }
    return emptyField;
}

std::vector<Ziehung> readHistory(ByteReader& in) {
    if (in.byte() & 1u) {
        std::vector<Ziehung> draws = parseDrawFile(in.rest()).draws;
        if (draws.size() > kMaxDraws) draws.resize(kMaxDraws);
        return draws;
    }
    std::vector<Ziehung> draws;
    DayNumber date = kFirstDrawDay - in.byte();
    while (in.remaining() > 0 && draws.size() < kMaxDraws) {
        Ziehung z;
        date += in.inRange(0, 7);  // 0: a second record of the same day, as a damaged file may hold
        z.date = date;
        for (int k = 0; k < 5; ++k) z.numbers[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(in.inRange(1, 50));
        z.numbers[6] = static_cast<std::uint8_t>(in.inRange(1, 10));
        z.numbers[7] = static_cast<std::uint8_t>(in.inRange(1, 10));
        draws.push_back(z);
    }
    return draws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    Berechnungsoptionen options;
    setOptions(in, options);
    HeadlessRunInput input;
    input.pickerDate = kFirstDrawDay + in.inRange(0, kDateSpan);
    Zufall random(in.u32());
    const bool refusedRow = setLockedRows(in, input, options.eurozahlMax);
    FixedHistory history(readHistory(in));

    const bool checked8 = options.checked(Check::ForcedPair);
    const int position4 = options.position(Spin::LastDrawLimit), position5 = options.position(Spin::DrawBeforeLimit), position6 = options.position(Spin::HistoryHits);
    const MessageTable messages;
    try {
        const HeadlessRunResult result = runHeadless(options, history, messages, random, input);
        require(!refusedRow);
        const int budget = options.position(Spin::Budget) * 1000;
        require(result.laufzaehler >= 0 && result.laufzaehler <= budget + 1);
        // Even a damaged history (numbers over 50) gives no number outside 1…50 to the pool.
        for (const int number : result.pool) require(number >= 1 && number <= 50);
        for (const auto& row : result.rows)
            for (std::size_t i = 0; i < 7; ++i) require(row[i] >= 0 && row[i] <= (i < 5 ? 50 : options.eurozahlMax));
    } catch (const std::runtime_error&) {
        // Only a locked row with an empty field may stop the run.
        require(refusedRow);
    }
    // The options the run relaxes are back as they were.
    require(options.checked(Check::ForcedPair) == checked8 && options.position(Spin::LastDrawLimit) == position4 &&
            options.position(Spin::DrawBeforeLimit) == position5 && options.position(Spin::HistoryHits) == position6);
    return 0;
}
