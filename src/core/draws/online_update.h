#pragma once
// The online update: which draw dates are asked for, the address of one request and what an answer holds.
// The window and the command line run the requests (src/net); the steps between them are decided here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dates.h"
#include "draws/ziehung.h"

namespace tombolix {

// Path and query of the request for one draw date: "/zahlen/vexal.asp?Programm=Tombolix&Datum=yyyymmdd".
std::string drawRequestPath(DayNumber date);

// The draws of one answer, all under the requested date, or nullopt when a line cannot be read: a line of
// other than eight comma fields, a field 2 … 8 that is no decimal integer once blanks and control characters
// around it are gone, a main number outside 1 … 50 or a Euro number outside 1 … the highest of the date's
// era (drawEuroMaxOn). A Euro number above it leaves the era's message in `refusal`. An empty answer holds
// no draw; a line break after the last line is no line of its own, any other empty line cannot be read.
std::optional<std::vector<Ziehung>> parseDrawAnswer(std::string_view body, DayNumber date,
                                                    std::string* refusal = nullptr);

// The dates of one update up to and including today, from the one after the last stored draw (or after the
// date chooser's date when nothing is stored): a week apart while the game drew on Fridays only, every
// Tuesday and Friday from 25.03.2022 on.
class DrawUpdatePlan {
public:
    DrawUpdatePlan(DayNumber lastStored, DayNumber chooserDate, DayNumber today);
    bool due() const { return !stopped_ && date_ <= today_; }
    DayNumber date() const { return date_; }  // the date of the next request; the chooser's date afterwards
    void next();
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    DayNumber date_;
    DayNumber today_;
    bool stopped_ = false;
};

}  // namespace tombolix
