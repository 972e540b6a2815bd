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
// around it are gone, a main number outside 1 … 50 or a Euro number outside 1 … eurozahlMax. An empty answer
// holds no draw; a line break after the last line is no line of its own, any other empty line cannot be read.
std::optional<std::vector<Ziehung>> parseDrawAnswer(std::string_view body, DayNumber date, int eurozahlMax);

// The dates of one update, a week apart: from the week after the last stored draw (or after the date
// chooser's date when nothing is stored) up to and including today.
class DrawUpdatePlan {
public:
    DrawUpdatePlan(DayNumber lastStored, DayNumber chooserDate, DayNumber today);
    bool due() const { return !stopped_ && date_ <= today_; }
    DayNumber date() const { return date_; }  // the date of the next request; the chooser's date afterwards
    void next() { date_ += 7; }
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    DayNumber date_;
    DayNumber today_;
    bool stopped_ = false;
};

}  // namespace tombolix
