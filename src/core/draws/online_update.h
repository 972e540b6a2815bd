#pragma once
// The online update: which draw dates are asked for, the address of one request and what an answer holds.
// The window and the command line run the requests (src/net); the steps between them are decided here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"

namespace tombolix {

class DrawFile;

// Path and query of the request for one draw date: "/zahlen/vexal.asp?Programm=Tombolix&Datum=yyyymmdd".
std::string drawRequestPath(DayNumber date);

// What one answer holds for the requested date: a draw to store, no draw (an empty answer: none that day),
// or a refusal that names the date and the reason, and then nothing of the answer is stored.
struct DrawAnswer {
    std::optional<Ziehung> draw;
    std::string refusal;
    bool refused() const { return !refusal.empty(); }
};

// Reads an answer. A line has eight comma fields; fields 2 … 8 are decimal integers once blanks and control
// characters around them are gone. A line break after the last line is no line of its own, any other empty
// line cannot be read. The draw must be one of the game: five distinct main numbers 1 … 50, two distinct
// Euro numbers 1 … the highest of the date's era (drawEuroMaxOn). Several lines naming the same numbers
// are one draw; lines naming different draws for one date are refused as ambiguous.
DrawAnswer readDrawAnswer(std::string_view body, DayNumber date);

// How far before the newest stored draw the update looks for draw days that are missing: a day that
// failed in an earlier update, or one another program skipped, is asked again.
inline constexpr int kUpdateLookBackDays = 8 * 7;

// The dates of one update, oldest first, up to and including today: the draw days of the look-back
// window that are not stored, then from the one after the newest stored draw (or after the date
// chooser's date when nothing is stored) a week apart while the game drew on Fridays only, and every
// Tuesday and Friday from 25.03.2022 on.
std::vector<DayNumber> updateDates(const std::vector<Ziehung>& stored, DayNumber chooserDate, DayNumber today);

class DrawUpdatePlan {
public:
    DrawUpdatePlan(const std::vector<Ziehung>& stored, DayNumber chooserDate, DayNumber today);
    bool due() const { return !stopped_ && next_ < dates_.size(); }
    // The date of the next request while one is due.
    DayNumber date() const;
    // Where the date chooser goes when the update has ended: after every date of the plan, so the newest
    // stored draw becomes current.
    DayNumber chooserDate() const { return after_; }
    void next() { ++next_; }
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    std::size_t count() const { return dates_.size(); }
    std::size_t done() const { return next_; }
    // The date due lies before the newest stored draw: a gap of the look-back, not a new day.
    bool fillsGap() const { return due() && dates_[next_] < newest_; }

private:
    std::vector<DayNumber> dates_;
    DayNumber newest_ = 0;  // the newest stored draw up to today
    DayNumber after_ = 0;  // the first day after the plan
    std::size_t next_ = 0;
    bool stopped_ = false;
};

// Stores one fetched draw at its date position, deciding under the folder's lock on the draws as they are
// then (another program may have stored meanwhile): a date stored with the same numbers needs nothing, one
// stored with other numbers is refused with both versions named. Returns the refusal, empty when the draw
// is in the file. Throws DrawFileError when the file cannot be read or replaced.
std::string storeFetchedDraw(const DrawFile& file, const Ziehung& draw);

}  // namespace tombolix
