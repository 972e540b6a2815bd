#include "core/draws/draw_selection.h"

#include <cstddef>
#include <cstdint>

namespace tombolix {

namespace {

int lastIndex(const std::vector<Ziehung>& draws) { return static_cast<int>(draws.size()) - 1; }

// Reads from the start up to and including index, or to the end: the record read last.
// Nothing read (empty file) gives an empty record dated 0.
Ziehung readUpTo(const std::vector<Ziehung>& draws, int index) {
    if (draws.empty()) return Ziehung{};
    if (index < 0) index = 0;
    if (index > lastIndex(draws)) return draws.back();
    return draws[static_cast<std::size_t>(index)];
}

DrawSelection stepped(const Ziehung& record, int position) {
    DrawSelection s;
    s.draw = AktuelleZiehung::from(record, position);
    s.shown = record.date > 0;
    s.form = AnzeigeForm::Stepped;
    return s;
}

}  // namespace

DrawSelection selectByDate(const std::vector<Ziehung>& draws, DayNumber target, const AktuelleZiehung& current) {
    DrawSelection s;
    s.draw = current;
    if (draws.empty()) return s;  // nothing read: neither the draw nor its position changes

    target = roundHalfEven(target);
    const std::size_t n = draws.size();

    // The scan stops at the first record not earlier than the target; position counts records read.
    std::size_t read = 1;
    if (draws[0].date >= target) {
        s.draw = AktuelleZiehung::from(draws[0], 0);
        s.shown = true;
        s.form = AnzeigeForm::FirstOfFile;
    }
    while (read < n && target > draws[read - 1].date) {
        ++read;
        if (draws[read - 1].date >= target) {
            s.draw = AktuelleZiehung::from(draws[read - 1], 0);
            s.shown = true;
            s.form = AnzeigeForm::Later;
        }
    }
    const int position = static_cast<int>(read) - 1;

    // At the end of the file the record read last is shown as the last draw, even if it was just found.
    const Ziehung& last = draws[read - 1];
    if (read == n && last.date > 0) {
        s.draw = AktuelleZiehung::from(last, position);
        s.shown = true;
        s.form = AnzeigeForm::Last;
    }
    s.draw.position = position;
    return s;
}

DrawSelection selectPrevious(const std::vector<Ziehung>& draws, const AktuelleZiehung& current) {
    const int position = current.position - 1 < 0 ? 0 : current.position - 1;
    return stepped(readUpTo(draws, position), position);
}

DrawSelection selectNext(const std::vector<Ziehung>& draws, const AktuelleZiehung& current) {
    int position = current.position + 1;
    if (position > lastIndex(draws)) position = draws.empty() ? 0 : lastIndex(draws);
    DrawSelection s = stepped(readUpTo(draws, position), position);
    s.draw.numbers[5] = 0;
    return s;
}

std::string ziehungsanzeige(const AktuelleZiehung& draw, AnzeigeForm form,
                            const std::array<std::string, 7>& weekdayNames) {
    const char* gap = form == AnzeigeForm::FirstOfFile ? "   " : "  ";
    const char* tail = form == AnzeigeForm::Stepped ? "" : "  ";
    const char* leadIn = (form == AnzeigeForm::FirstOfFile || form == AnzeigeForm::Later) ? " S: " : "   S: ";

    std::string text = formatWeekdayDate(draw.date, weekdayNames) + gap;
    for (int i = 0; i < 5; ++i) text += "  " + std::to_string(draw.main(i));
    text += tail;
    text += leadIn + std::to_string(draw.euro(0));
    text += " S: " + std::to_string(draw.euro(1));
    return text;
}

std::string quersummeText(const AktuelleZiehung& draw, const MessageTable& messages) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < 6; ++i) sum += draw.numbers[i];
    return messages.text(Msg::CrossSumLabel) + " " + std::to_string(sum);
}

}  // namespace tombolix
