/*
 * Fetches missing draws one day at a time from a results server and stores them. drawRequestPath
 * builds the request for a day, and readDrawAnswer reduces the reply's comma-separated lines to at
 * most one draw or a refusal text. updateDates and DrawUpdatePlan choose the days to ask for: gaps
 * within a look-back window before the newest stored day, then each draw day up to today.
 * storeFetchedDraw inserts one fetched draw by date in a single replace of the draw file, and
 * refuses it when the stored draw of that day differs.
 */
#include "core/draws/online_update.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/base/convert.h"
#include "core/settings/message_table.h"
#include "core/draws/draw_csv.h"
#include "core/draws/draw_file.h"
#include "core/draws/euro_range.h"
#include "core/draws/number_fields.h"

namespace tombolix {

std::string drawRequestPath(DayNumber date) {
    const CivilDate d = civilDate(date);
    char text[16];
    // Four-digit years give eight digits plus the terminator; snprintf truncates anything longer
    // rather than overflowing the buffer.
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return std::string("/zahlen/vexal.asp?Programm=Tombolix&Datum=") + text;
}

namespace {

// Every byte up to and including the blank is trimmed, control characters and line-break leftovers
// included.
std::string_view trimmedAnswerField(std::string_view field) {
    while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ') field.remove_prefix(1);
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ') field.remove_suffix(1);
    return field;
}

struct LineOutcome {
    std::optional<Ziehung> draw;
    std::string problem;  // why a readable line is no draw of the game; empty with a draw
};

// nullopt: the line cannot be read at all.
std::optional<LineOutcome> readLine(std::string_view line, DayNumber date) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
        // A ninth field ends the split early: the line cannot be read.
        if (fields.size() > 8) return std::nullopt;
    }
    // Exactly eight fields are needed. Field 0 is never parsed, so its content has no effect.
    if (fields.size() != 8) return std::nullopt;
    std::array<int, 8> values{};
    for (std::size_t i = 1; i < 8; ++i) {
        // A field that toInt rejects makes the whole line unreadable rather than refused.
        const auto value = toInt(trimmedAnswerField(fields[i]));
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    LineOutcome outcome;
    std::array<int, 7> drawNumbers{};
    std::copy(values.begin() + 1, values.end(), drawNumbers.begin());
    if (const auto problem = drawNumbersProblem(drawNumbers, date)) {
        const int n = problem->number;
        switch (problem->kind) {
            case DrawNumbersProblem::Kind::MainRange:
                outcome.problem = message(Msg::ImportMainRange, {numberFieldName(problem->field), std::to_string(n)});
                break;
            case DrawNumbersProblem::Kind::MainTwice:
                outcome.problem = message(Msg::ImportTwice, {std::to_string(n)});
                break;
            case DrawNumbersProblem::Kind::EuroRange:
                // A Euro number above the day's maximum gets the era message; one below 1 gets the
                // generic range message.
                outcome.problem = n > problem->euroMax
                                      ? euroOutsideEraMessage(date, n)
                                      : message(Msg::ImportEuroRange, {numberFieldName(problem->field), std::to_string(n),
                                                                       formatDate(date), std::to_string(problem->euroMax)});
                break;
            case DrawNumbersProblem::Kind::SameEuros:
                outcome.problem = message(Msg::ImportSameEuros, {std::to_string(n)});
                break;
        }
        // The line is readable but is no draw: the outcome carries only the problem text.
        return outcome;
    }
    Ziehung draw;
    draw.date = date;
    // Slots 0 … 4 the main numbers in the server's order, 5 unused, 6 and 7 the Euro numbers.
    for (std::size_t i = 1; i <= 5; ++i) draw.numbers[i - 1] = static_cast<std::uint8_t>(values[i]);
    draw.numbers[6] = static_cast<std::uint8_t>(values[6]);
    draw.numbers[7] = static_cast<std::uint8_t>(values[7]);
    outcome.draw = draw;
    return outcome;
}

// Two lines of one answer name one draw only with the Euro numbers in the same order.
bool sameLine(const Ziehung& a, const Ziehung& b) {
    // The Euro numbers are compared position by position, so 3 5 and 5 3 count as different
    // answers.
    return a.mainMask() == b.mainMask() && a.euro(0) == b.euro(0) && a.euro(1) == b.euro(1);
}

}  // namespace

DrawAnswer readDrawAnswer(std::string_view body, DayNumber date) {
    DrawAnswer answer;
    const std::string day = formatDate(date);
    while (!body.empty()) {
        // Lines end with CR LF, LF or CR, as a text list splits them.
        const auto end = body.find_first_of("\r\n");
        const std::string_view line = body.substr(0, end);
        std::size_t skip = end == std::string_view::npos ? body.size() : end + 1;
        // CR LF is consumed as one break, while a lone CR or LF is one break each. An empty line
        // between two breaks, as in LF LF, is read as a line and makes the whole answer
        // unreadable.
        if (end != std::string_view::npos && body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') ++skip;
        body.remove_prefix(skip);
        const std::optional<LineOutcome> outcome = readLine(line, date);
        // The first failing line ends parsing, and draws read from earlier lines are dropped.
        if (!outcome) return {std::nullopt, message(Msg::UpdateUnreadable, {day})};
        if (!outcome->draw) return {std::nullopt, message(Msg::UpdateDrawRefused, {day, outcome->problem})};
        if (answer.draw && !sameLine(*answer.draw, *outcome->draw))
            return {std::nullopt, message(Msg::UpdateAmbiguous, {day, numbersText(*answer.draw), numbersText(*outcome->draw)})};
        // Later lines that match the first one are accepted and change nothing. An empty body
        // leaves the answer without a draw or a message.
        if (!answer.draw) answer.draw = outcome->draw;
    }
    return answer;
}

namespace {

// A week on while the game drew on Fridays only; then every draw day.
DayNumber dayAfter(DayNumber day) {
    const DayNumber weekLater = day + 7;
    // From within a week of the era start, nextDrawDay is used. Before the start it still finds
    // only Fridays, so the step stays weekly until then.
    return weekLater < twelveEuroNumbersFrom() ? weekLater : nextDrawDay(day);
}

}  // namespace

namespace {

// The days of the stored draws up to today. A draw dated after today (stored before such dates were
// refused) cannot be real: it must not make the update think it is up to date.
struct StoredDays {
    std::set<DayNumber> days;
    DayNumber newest = 0;  // 0: none
    DayNumber oldest = 0;
};

StoredDays storedDaysUpTo(const std::vector<Ziehung>& stored, DayNumber today) {
    StoredDays s;
    for (const Ziehung& draw : stored) {
        // Whole days are compared with today, so a draw dated later on today still counts.
        if (!isCalendarDay(draw.date) || std::floor(draw.date) > today) continue;
        const DayNumber day = std::floor(draw.date);
        s.days.insert(day);
        s.newest = std::max(s.newest, day);
        // oldest uses 0 for unset, like newest.
        s.oldest = s.oldest == 0 ? day : std::min(s.oldest, day);
    }
    return s;
}

std::vector<DayNumber> datesAfter(const StoredDays& stored, DayNumber chooserDate, DayNumber today) {
    std::vector<DayNumber> dates;
    if (stored.newest > 0) {
        // The gap search starts at the latest of the oldest stored day, the first draw day and the
        // newest day minus kUpdateLookBackDays, so only a bounded window is searched.
        const DayNumber from = std::max({stored.oldest, kFirstDrawDay, stored.newest - kUpdateLookBackDays});
        // The newest stored day itself is excluded; days after it come from the forward loop
        // below.
        for (DayNumber day = from; day < stored.newest && day <= today; ++day)
            if (isDrawDay(day) && !stored.days.contains(day)) dates.push_back(day);
    }
    // With no stored draw the forward loop starts from the chooser's day. dayAfter never returns
    // the start itself.
    const DayNumber start = stored.newest > 0 ? stored.newest : std::floor(chooserDate);
    for (DayNumber day = dayAfter(start); day <= today; day = dayAfter(day)) dates.push_back(day);
    return dates;
}

}  // namespace

std::vector<DayNumber> updateDates(const std::vector<Ziehung>& stored, DayNumber chooserDate, DayNumber today) {
    // Flooring lets a draw dated today be requested whatever the time of today is.
    today = std::floor(today);
    return datesAfter(storedDaysUpTo(stored, today), chooserDate, today);
}

DrawUpdatePlan::DrawUpdatePlan(const std::vector<Ziehung>& stored, DayNumber chooserDate, DayNumber today) {
    today = std::floor(today);
    const StoredDays days = storedDaysUpTo(stored, today);
    dates_ = datesAfter(days, chooserDate, today);
    newest_ = days.newest;
    const DayNumber last = days.newest > 0 ? days.newest : std::floor(chooserDate);
    // after_ is the day beyond the last planned or stored date, and date() returns it once next_
    // has passed every planned date.
    after_ = dayAfter(dates_.empty() ? last : std::max(last, dates_.back()));
}

DayNumber DrawUpdatePlan::date() const { return next_ < dates_.size() ? dates_[next_] : after_; }

std::string storeFetchedDraw(const DrawFile& file, const Ziehung& draw) {
    std::string refusal;
    file.replaceWith([&](const DrawFileContent& content) -> std::optional<std::vector<Ziehung>> {
        // The stored draw of that day is found only by an exactly equal date.
        const auto sameDay = std::find_if(content.draws.begin(), content.draws.end(),
                                          [&](const Ziehung& stored) { return stored.date == draw.date; });
        if (sameDay != content.draws.end()) {
            if (!sameDraw(*sameDay, draw))
                refusal = message(Msg::UpdateStoredOtherwise, {formatDate(draw.date), numbersText(*sameDay), numbersText(draw)});
            // Nothing is written whether the stored draw is the same or differs; an empty refusal
            // means the draw was already there.
            return std::nullopt;
        }
        std::vector<Ziehung> draws;
        draws.reserve(content.draws.size() + 1);
        bool placed = false;
        for (const Ziehung& stored : content.draws) {
            // The new draw goes before the first stored draw dated later, and after any stored
            // draws with an equal or earlier date.
            if (!placed && draw.date < stored.date) {
                draws.push_back(draw);
                placed = true;
            }
            draws.push_back(stored);
        }
        // A draw later than every stored one goes at the end.
        if (!placed) draws.push_back(draw);
        return draws;
    });
    return refusal;
}

}  // namespace tombolix
