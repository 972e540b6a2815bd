// The online update's core: the request address, the answer lines and the dates asked for.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/dates.h"
#include "core/http/draw_server.h"
#include "core/draws/draw_file.h"
#include "core/draws/online_update.h"

namespace tombolix {
namespace {

// drawRequestPath writes the date as year, month and day in eight digits with no separators, so 5
// June 2015 becomes 20150605 at the end of the fixed query.
TEST(DrawRequestPath, DateWithoutSeparators) {
    EXPECT_EQ(drawRequestPath(dayNumber(2015, 6, 5)), "/zahlen/vexal.asp?Programm=Tombolix&Datum=20150605");
}

TEST(DrawServerAddress, BareHostOrBaseAddress) {
    const std::string path = "/zahlen/vexal.asp?Programm=Tombolix&Datum=20150605";
    struct Case {
        const char* server;
        const char* url;  // empty: refused
    };
    const std::vector<Case> cases = {
        {"ziehungen.example.org", "http://ziehungen.example.org"},
        {"  ziehungen.example.org:8080 ", "http://ziehungen.example.org:8080"},
        {"https://ziehungen.example.org/", "https://ziehungen.example.org"},
        {"HTTP://127.0.0.1:5000/basis/", "http://127.0.0.1:5000/basis"},
        {"", ""},
        {"   ", ""},
        {"ftp://ziehungen.example.org", ""},
        {"file:///etc/passwd", ""},
        {"http://", ""},
        {"http:///pfad", ""},
        {"ziehungen.example.org/?x=1", ""},
        {"zie hungen.example.org", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const DrawServerAddress a = drawServerAddress(c.server, path);
        // A non-empty expected URL marks an accepted entry: the result is that base with the
        // request path appended, and the problem text stays empty.
        if (*c.url) {
            EXPECT_EQ(a.url, c.url + path);
            EXPECT_EQ(a.problem, "");
        } else {
            EXPECT_EQ(a.url, "");
            EXPECT_NE(a.problem.find("„Ziehungsserver:“"), std::string::npos) << "the user is pointed to the field";
        }
    }
}

// readDrawAnswer reads the body line by line, and each line must have exactly eight
// comma-separated fields. The first field may hold anything, and blanks, tabs and control
// characters around a field are ignored. An empty body gives neither a draw nor a refusal. Lines
// repeating the same draw in any order of main numbers count as one draw.
TEST(DrawAnswer, LinesAndFields) {
    const DayNumber date = dayNumber(2015, 6, 5);
    struct Case {
        const char* name;
        std::string body;
        // 0 means the answer holds no draw and is not refused; 1 means exactly one draw was read.
        int draws;  // -1: refused
        const char* refusal = "";  // a part of the refusal
    };
    const std::vector<Case> cases = {
        {"blank after every comma", "x, 3, 12, 25, 40, 49, 2, 5", 1},
        {"final line break", "x,3,12,25,40,49,2,5\r\n", 1},
        {"the same draw twice", "a,3,12,25,40,49,2,5\nb,49,40,25,12,3,2,5\n", 1},
        {"two different draws", "a,3,12,25,40,49,2,5\nb,1,2,3,4,5,6,7\n", -1, "mehr als eine Ziehung (3 12 25 40 49 + 2 5 und 1 2 3 4 5 + 6 7)"},
        {"control characters around fields", "\t1,\t3 ,12\x01,25,40,49,2,5\x7f", -1, "keine Ziehung"},  // DEL is no control character here
        {"tabs and control characters around fields", "1,\t3\t,12,25,40,49,2,\x01" "5\x02", 1},
        {"a lone CR ends a line", "x,3,12,25,40,49,2,\r5", -1},
        {"empty answer", "", 0},
        {"only a line break", "\n", -1},
        {"empty line between", "x,3,12,25,40,49,2,5\n\nx,3,12,25,40,49,2,5", -1},
        {"trailing comma", "x,3,12,25,40,49,2,5,", -1},
        {"ninth field", "x,3,12,25,40,49,2,5,7", -1},
        {"seven fields", "3,12,25,40,49,2,5", -1},
        {"field no number", "x,3,12,2a,40,49,2,5", -1},
        {"cut inside a number", "x, 3, 12, 25, 40, 49, 2, 1", 1},  // only the transfer can tell: see the network tests
        {"sign", "x,+3,12,25,40,49,2,5", 1},
        {"main number 0", "x,0,12,25,40,49,2,5", -1, "Zahl 1 ist 0"},
        {"main number 51", "x,3,12,25,40,51,2,5", -1, "Zahl 5 ist 51"},
        {"a repeated main number", "x, 3, 3, 25, 40, 49, 2, 10", -1, "05.06.2015: Zahl 3 kommt zweimal vor; nichts gespeichert"},
        {"the same Euro number twice", "x,3,12,25,40,49,7,7", -1, "beide Eurozahlen sind 7"},
        {"Euro number above the maximum", "x,3,12,25,40,49,2,11", -1},
        {"Euro number at the maximum", "x,3,12,25,40,49,2,10", 1},
        {"Euro number 0", "x,3,12,25,40,49,0,5", -1},
        {"first field anything", "Ziehung vom 05.06.2015: 7 Zahlen,3,12,25,40,49,2,5", 1},
        {"first line good, second not", "x,3,12,25,40,49,2,5\nFehler", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawAnswer answer = readDrawAnswer(c.body, date);
        // Every refusal must name the requested date as dd.mm.yyyy and must contain the fragment
        // given for the case. A refusal also never carries a draw.
        if (c.draws < 0) {
            EXPECT_TRUE(answer.refused());
            EXPECT_FALSE(answer.draw.has_value());
            EXPECT_NE(answer.refusal.find("05.06.2015"), std::string::npos) << "the date is named: " << answer.refusal;
            EXPECT_NE(answer.refusal.find(c.refusal), std::string::npos) << answer.refusal;
            continue;
        }
        EXPECT_FALSE(answer.refused()) << answer.refusal;
        EXPECT_EQ(answer.draw.has_value(), c.draws == 1);
    }
    // The stored array holds the five main numbers at indexes 0 to 4 and 0 at index 5. The two
    // Euro numbers follow at indexes 6 and 7, as traced here: 3, 12, 25, 40, 49, 0, 2, 5.
    const Ziehung draw = *readDrawAnswer("x, 3, 12, 25, 40, 49, 2, 5", date).draw;
    EXPECT_EQ(draw.date, date);
    EXPECT_EQ(draw.numbers, (std::array<std::uint8_t, 8>{3, 12, 25, 40, 49, 0, 2, 5}));
}

// The Euro numbers an answer may hold are those of the requested date's era; one beyond it is refused
// with the era's message.
TEST(DrawAnswer, EuroNumbersByTheDatesEra) {
    // The eras the cases pin down: Euro numbers up to 8 until 09.10.2014, up to 10 from 10.10.2014
    // to 24.03.2022, and up to 12 from 25.03.2022. The first Euro number is always 1, and only the
    // second varies.
    struct Case {
        DayNumber date;
        int euro;
        const char* refusal;  // empty: accepted
    };
    const Case cases[] = {
        {dayNumber(2014, 10, 3), 8, ""},
        {dayNumber(2014, 10, 3), 9, "Am 03.10.2014 gab es nur die Eurozahlen 1 bis 8 (bis 09.10.2014)."},
        {dayNumber(2014, 10, 10), 10, ""},
        {dayNumber(2022, 3, 22), 11,
         "Am 22.03.2022 gab es nur die Eurozahlen 1 bis 10 (vom 10.10.2014 bis 24.03.2022)."},
        {dayNumber(2022, 3, 25), 12, ""},
        {dayNumber(2023, 5, 2), 13, "Am 02.05.2023 gab es nur die Eurozahlen 1 bis 12 (seit 25.03.2022)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatDate(c.date) + " Euro " + std::to_string(c.euro));
        const DrawAnswer answer = readDrawAnswer("x,3,12,25,40,49,1," + std::to_string(c.euro), c.date);
        // An empty refusal fragment marks an accepted case, which must carry a draw and an empty
        // refusal text.
        EXPECT_EQ(answer.draw.has_value(), *c.refusal == 0);
        if (*c.refusal) EXPECT_NE(answer.refusal.find(c.refusal), std::string::npos) << answer.refusal;
        else EXPECT_EQ(answer.refusal, "");
    }
}

// Builds draws that carry only a date. The numbers stay as default-constructed, which is enough
// for the plan cases, which compare dates only.
std::vector<Ziehung> drawsOn(std::initializer_list<DayNumber> days) {
    std::vector<Ziehung> draws;
    for (const DayNumber day : days) {
        Ziehung draw;
        draw.date = day;
        draws.push_back(draw);
    }
    return draws;
}

// The plan is walked with due, date and next, and it yields the days to ask for, oldest first.
// Before 25.03.2022 it steps a week at a time; from then on it steps to the next Tuesday or
// Friday. The look-back shown reaches eight weekly draw days behind today, f-56 to f-7 when today
// is f. It never asks for a day before the first stored draw.
TEST(DrawUpdatePlan, MissingDrawDaysUpToToday) {
    const DayNumber f = dayNumber(2015, 5, 29);  // a Friday
    struct Case {
        const char* name;
        std::vector<Ziehung> stored;
        // chooser is the date passed as the chooser's start. With an empty file the asking starts
        // a week after it: for 23.03.2012 the first day asked is 30.03.2012. When draws are
        // stored, a chooser date far back adds no days.
        DayNumber chooser, today;
        std::vector<DayNumber> asked;
    };
    // Today counts when it is a draw day ("today is a draw day"). A stored draw in 2035 is
    // skipped, so the newest stored past draw f-7 leads to asking for f. A stored Saturday,
    // 12.03.2022, is followed a week on to 19.03, and then the plan moves into the
    // Tuesday-and-Friday dates.
    const std::vector<Case> cases = {
        {"one week missing", drawsOn({f - 7, f}), f, dayNumber(2015, 6, 6), {dayNumber(2015, 6, 5)}},
        {"today is a draw day", drawsOn({f}), f, dayNumber(2015, 6, 5), {dayNumber(2015, 6, 5)}},
        {"up to date", drawsOn({f, f + 7}), 0, dayNumber(2015, 6, 11), {}},
        {"empty file: from the chooser", {}, dayNumber(2012, 3, 23), dayNumber(2012, 4, 7),
         {dayNumber(2012, 3, 30), dayNumber(2012, 4, 6)}},
        {"the chooser elsewhere", drawsOn({f}), dayNumber(2013, 1, 4), dayNumber(2015, 6, 6), {dayNumber(2015, 6, 5)}},
        // A day that failed before, or that another program skipped, is asked again, oldest first.
        {"a gap before the newest draw", drawsOn({f - 21, f - 7, f}), 0, dayNumber(2015, 6, 6),
         {f - 14, dayNumber(2015, 6, 5)}},
        {"gaps further back than the look-back stay", drawsOn({f - 70, f}), 0, f, {f - 56, f - 49, f - 42, f - 35, f - 28, f - 21, f - 14, f - 7}},
        {"no look-back before the first stored draw", drawsOn({f - 14, f}), 0, f, {f - 7}},
        // Stored before such dates were refused: a day in the future changes nothing, a day without a draw
        // leaves the draw day before it to the look-back.
        {"a stored draw in the future", drawsOn({f - 7, dayNumber(2035, 1, 5)}), 0, f, {f}},
        {"a stored Wednesday", drawsOn({dayNumber(2026, 12, 4), dayNumber(2026, 12, 16)}), 0, dayNumber(2026, 12, 18),
         {dayNumber(2026, 12, 8), dayNumber(2026, 12, 11), dayNumber(2026, 12, 15), dayNumber(2026, 12, 18)}},
        {"into the weeks with two draws", drawsOn({dayNumber(2022, 3, 4), dayNumber(2022, 3, 11)}), 0, dayNumber(2022, 4, 6),
         {dayNumber(2022, 3, 18), dayNumber(2022, 3, 25), dayNumber(2022, 3, 29), dayNumber(2022, 4, 1),
          dayNumber(2022, 4, 5)}},
        {"Tuesdays and Fridays", drawsOn({dayNumber(2026, 12, 1), dayNumber(2026, 12, 4)}), 0, dayNumber(2026, 12, 12),
         {dayNumber(2026, 12, 8), dayNumber(2026, 12, 11)}},
        {"a week on from a stored Saturday until then", drawsOn({dayNumber(2022, 3, 12)}), 0, dayNumber(2022, 3, 30),
         {dayNumber(2022, 3, 19), dayNumber(2022, 3, 25), dayNumber(2022, 3, 29)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawUpdatePlan plan(c.stored, c.chooser, c.today + 0.75);  // a time of day changes nothing
        std::vector<DayNumber> asked;
        for (; plan.due(); plan.next()) asked.push_back(plan.date());
        EXPECT_EQ(asked, c.asked);
        EXPECT_GT(plan.chooserDate(), c.today) << "the chooser ends after every stored draw";
    }
    // After stop the plan has nothing due, even though every Friday from 09.01.2015 to 05.06.2015
    // is missing.
    DrawUpdatePlan stopped(drawsOn({dayNumber(2015, 1, 2)}), 0, dayNumber(2015, 6, 6));
    stopped.stop();
    EXPECT_FALSE(stopped.due());
}

}  // namespace
}  // namespace tombolix
