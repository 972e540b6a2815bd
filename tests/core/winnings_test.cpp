// The winnings sheet: number forms, the rows by draw date, the recompute and its stops, and the quote
// server's answer read into the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/base/convert.h"
#include "core/base/float_format.h"
#include "core/eval/expected_return.h"
#include "core/eval/quote_response.h"
#include "core/eval/winnings.h"

namespace tombolix {
namespace {

// The day before kChange; the rows for classes 9 and 8 are ordered differently on either side of
// it.
const DayNumber kBeforeChange = dayNumber(2014, 10, 9);
const DayNumber kChange = dayNumber(2014, 10, 10);

// euroHits of 1 sets only euro1, and 2 sets both flags; anything above 0 counts as at least one
// Euro hit.
Trefferbild result(int mainHits, int euroHits) {
    Trefferbild t;
    t.mainHits = mainHits;
    t.euro1 = euroHits > 0;
    t.euro2 = euroHits > 1;
    return t;
}

// Fixed form with `digits` decimals is used while the rounded integer part fits in `precision`
// digits; past that the form switches to exponents. For example, 9999999.4 gives "9999999,00", but
// 9999999.6 rounds to eight integer digits and becomes "1,000000E+007".
TEST(FormatFixed, FixedUpToPrecisionIntegerDigitsThenExponentForm) {
    struct Case {
        double value;
        int precision, digits;
        const char* text;
        // Defaults to the comma; the last four cases pass a full stop instead.
        char separator = ',';
    };
    const std::vector<Case> cases = {
        {0.0, 7, 2, "0,00"},
        {8.0, 7, 2, "8,00"},
        {1234.5, 9, 2, "1234,50"},
        {12345.678, 7, 2, "12345,68"},
        {123456.789, 7, 2, "123456,80"},        // seven significant digits, the eighth shows as 0
        {1234567.891, 7, 2, "1234568,00"},
        {9999999.4, 7, 2, "9999999,00"},
        {9999999.6, 7, 2, "1,000000E+007"},     // rounds to eight integer digits
        {1e7, 7, 2, "1,000000E+007"},
        {12345678.0, 7, 2, "1,234568E+007"},
        {-2.5e12, 7, 2, "-2,500000E+012"},
        {1e100, 7, 2, "1,000000E+100"},
        {-1.5, 7, 2, "-1,50"},
        {-0.001, 7, 2, "0,00"},                 // no "-0,00"
        {0.125, 7, 2, "0,12"},                  // exactly half: to even
        {1e7, 9, 2, "10000000,00"},
        {123456789.0, 9, 2, "123456789,00"},
        {1234567890.0, 9, 2, "1,23456789E+009"},
        {12345678.0, 9, 0, "12345678"},
        {0.5, 1, 2, "0,50"},
        {INFINITY, 7, 2, "INF"},
        {-INFINITY, 7, 2, "-INF"},
        // The language's separator, whichever it is.
        {123456.789, 7, 2, "123456.80", '.'},
        {-2.5e12, 7, 2, "-2.500000E+012", '.'},
        {-0.001, 7, 2, "0.00", '.'},
        {12345678.0, 9, 0, "12345678", '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatFixed(c.value, c.precision, c.digits, c.separator), c.text);
    }
}

// Every form reads back as the value, within the last digit shown.
TEST(FormatFixed, ReadsBackWithinItsLastDigit) {
    // A fixed seed keeps the 20000 values the same on every run; they span 1e-4 to 1e14 with
    // alternating sign.
    std::mt19937_64 random(4711);
    std::uniform_real_distribution<double> power(-4.0, 14.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = (i % 2 ? -1.0 : 1.0) * std::pow(10.0, power(random));
        for (const int precision : {7, 9}) {
            // Every third value uses the full stop, so both separators are read back.
            const char separator = i % 3 ? ',' : '.';
            const std::string text = formatFixed(value, precision, 2, separator);
            SCOPED_TRACE(text);
            const auto back = toDecimal(text, separator);
            // ASSERT, because every check below depends on the parsed value.
            ASSERT_TRUE(back);
            const bool exponent = text.find('E') != std::string::npos;
            // unit is the value of the last digit shown. In exponent form, or once the precision
            // limit bites in fixed form, it follows the magnitude: 123456.789 at precision 7 gives
            // about 0.12. Otherwise it is 0.01.
            const double unit = exponent || std::fabs(value) >= std::pow(10.0, precision - 2)
                                    ? std::fabs(value) * std::pow(10.0, 1 - precision)
                                    : 0.01;
            // Rounding may be off by half a unit, and the relative 1e-9 term allows for binary
            // rounding when the value is read back.
            EXPECT_LE(std::fabs(*back - value), unit * 0.5 + 1e-9 * std::fabs(value));
            if (!exponent) {
                // The fixed form always ends with the separator and exactly two decimals.
                EXPECT_EQ(text.size() - text.find(separator), 3U);
            }
        }
    }
}

TEST(WinningsRows, ClassesNineAndEightExchangeOnTheChangeDay) {
    struct Case {
        DayNumber date;
        std::array<const char*, 12> labels;
        std::array<std::pair<int, int>, 12> hits;
    };
    const std::vector<Case> cases = {
        {kBeforeChange,
         {"2 + S", "1 + S + S", "3", "2 + S + S", "3 + S", "3 + S + S", "4", "4 + S", "4 + S + S", "5", "5 + S",
          "5 + S + S"},
         {{{2, 1}, {1, 2}, {3, 0}, {2, 2}, {3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}}},
        {kChange,
         {"2 + S", "1 + S + S", "3", "3 + S", "2 + S + S", "3 + S + S", "4", "4 + S", "4 + S + S", "5", "5 + S",
          "5 + S + S"},
         {{{2, 1}, {1, 2}, {3, 0}, {3, 1}, {2, 2}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatDate(c.date));
        const auto rows = winningsRows(c.date);
        Klassenzaehler counts;
        for (std::size_t r = 0; r < 12; ++r) {
            // Rows run from class 12 at index 0 down to class 1 at index 11.
            EXPECT_EQ(rows[r].number, 12 - static_cast<int>(r));
            EXPECT_STREQ(rows[r].label, c.labels[r]);
            // Row r counted r + 1 times, so each row shows its own cell.
            for (std::size_t n = 0; n <= r; ++n) counts.add(result(c.hits[r].first, c.hits[r].second));
        }
        EXPECT_STREQ(rows[0].odds, "1:35");
        EXPECT_STREQ(rows[11].odds, "1 : 59.325.280");
        // Each row's pattern is added a different number of times (r + 1), so a pattern filed
        // under the wrong row on either date shows up as a wrong number.
        const auto texts = countTexts(counts, c.date);
        for (std::size_t r = 0; r < 12; ++r) EXPECT_EQ(texts[r], std::to_string(r + 1));
    }
    // The average quotes are fixed texts in row order and do not depend on the date.
    EXPECT_EQ(averageQuoteTexts(), (std::array<std::string, 12>{"8", "10", "15", "15", "20", "50", "100", "200",
                                                                "5000", "50000", "250000", "10000000"}));
}

TEST(WinningsSheet, OpensWithTheCountsTheAverageQuotesAndItsSums) {
    Klassenzaehler counts;
    counts.add(result(2, 1));
    counts.add(result(3, 0));
    // Only "2 + S" (row 0) and "3" (row 2) are counted.
    counts.add(result(0, 0));  // wins nothing
    std::vector<std::string> stops;
    // The callback collects stop messages; none should arrive when the sheet opens.
    const WinningsSheet sheet = openWinningsSheet(counts, kChange, [&](const std::string& m) { stops.push_back(m); });
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(sheet.quotes, averageQuoteTexts());
    for (std::size_t r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        // A row's quote can be edited only when the row has a count.
        const bool counted = r == 0 || r == 2;
        EXPECT_EQ(sheet.counts[r], counted ? "1" : "0");
        EXPECT_EQ(sheet.quoteEnabled[r], counted);
    }
    EXPECT_EQ(sheet.sums[0], "8,00");
    EXPECT_EQ(sheet.sums[2], "15,00");
    EXPECT_EQ(sheet.sums[11], "0,00");
    // The total is 1 × 8 from row 0 plus 1 × 15 from row 2.
    EXPECT_EQ(sheet.total, "23,00");
}

TEST(WinningsSheet, TheTotalAddsTheSumsAsShown) {
    Klassenzaehler counts;
    counts.add(result(5, 2));
    WinningsSheet sheet = openWinningsSheet(counts, kChange);
    // A count of 1 at quote 10000000 has eight integer digits, so the sum is shown in exponent
    // form while the total stays in fixed form.
    EXPECT_EQ(sheet.sums[11], "1,000000E+007");
    EXPECT_EQ(sheet.total, "10000000,00");

    // 3 * 1234567,89 shows as 3703704,00 and is added as that.
    sheet.counts[11] = "0";
    sheet.counts[0] = "3";
    sheet.quotes[0] = "1234567,89";
    sheet.counts[1] = "1";
    sheet.quotes[1] = "0,5";
    // Success returns no stop. The row-0 product of 3703703.67 is shown as 3703704,00, and the
    // total adds that shown value to 0,50.
    EXPECT_FALSE(recompute(sheet));
    EXPECT_EQ(sheet.sums[0], "3703704,00");
    EXPECT_EQ(sheet.total, "3703704,50");
}

// A bad text in one row stops recompute at that row. Sums above it are recomputed, sums from that
// row down keep their old text, and the total is left alone.
TEST(WinningsSheet, AFieldThatIsNoNumberStopsAtItsRow) {
    struct Case {
        const char* name;
        std::size_t row;
        bool count;  // else the quote
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"quote", 5, false, "abc", "'abc' ist kein gültiger Gleitkommawert."},
        {"empty quote", 0, false, "", "'' ist kein gültiger Gleitkommawert."},
        {"download's dash", 9, false, "-", "'-' ist kein gültiger Gleitkommawert."},
        {"count", 3, true, "abc", "'abc' ist keine gültige ganze Zahl."},
        {"decimal count", 7, true, "1,5", "'1,5' ist keine gültige ganze Zahl."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty counter, but every count is set to "2" below, so each row above the bad one
        // gets a fresh sum.
        WinningsSheet sheet = openWinningsSheet(Klassenzaehler{}, kChange);
        sheet.sums.fill("old");
        sheet.total = "old total";
        sheet.counts.fill("2");
        (c.count ? sheet.counts : sheet.quotes)[c.row] = c.text;
        // The message quotes the bad text, with wording for a float quote or for an integer count.
        EXPECT_EQ(recompute(sheet), std::optional<std::string>(c.message));
        for (std::size_t r = 0; r < 12; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(sheet.sums[r] == "old", r >= c.row);
            // Only a bad count disables its row's quote field; a bad quote leaves every row
            // enabled.
            EXPECT_EQ(sheet.quoteEnabled[r], !(c.count && r == c.row));
        }
        // 16,00 is 2 × the average quote 8 of row 0, written only when row 0 lies above the bad
        // row.
        EXPECT_EQ(sheet.sums[0] == "16,00", c.row > 0);
        EXPECT_EQ(sheet.total, "old total");
    }
}

TEST(WinningsSheet, ASumTooLargeToReadBackStopsBeforeTheTotal) {
    WinningsSheet sheet = openWinningsSheet(Klassenzaehler{}, kChange);
    sheet.counts[0] = "2";
    sheet.quotes[0] = "1E308";
    // 2 × 1E308 overflows to infinity, shown as "INF"; reading that sum back fails, so the total
    // keeps its opening "0,00".
    EXPECT_EQ(recompute(sheet), std::optional<std::string>("'INF' ist kein gültiger Gleitkommawert."));
    EXPECT_EQ(sheet.sums[0], "INF");
    EXPECT_EQ(sheet.total, "0,00");
}

// Builds a server answer: the header field, the stake, then each quote, each closed by a
// semicolon. closed = false drops the last semicolon, leaving the last field open.
std::string body(const std::string& stake, const std::vector<std::string>& quotes, bool closed = true) {
    std::string text = "Quoten,10.10.2014;" + stake + ";";
    for (const std::string& q : quotes) text += q + ";";
    if (!closed) text.pop_back();
    return text;
}

TEST(QuoteResponse, ReadsEachQuoteAsTheSheetShowsIt) {
    struct Case {
        const char* field;
        const char* quote;
    };
    const std::vector<Case> cases = {
        {"unbesetzt", "0,00"},
        {"1.234,50 EUR", "1234,50"},
        {" \t12.345.678,90 ", "12345678,90"},
        {"8,2", "8,20"},
        {"1.234.567.890,12", "1,23456789E+009"},  // three full stops go, ten integer digits stay
        {"1.2.3.4.5", "-"},                        // a fourth full stop stays
        {"n.v.", "-"},
        {"", "-"},
        {"unbesetzt EUR", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Every other field is "1", so fields 3 and 5 show that field 4's text does not spill
        // over.
        std::vector<std::string> quotes(12, "1");
        quotes[4] = c.field;
        const auto response = parseQuoteResponse(body("0", quotes), ',');
        ASSERT_TRUE(response);
        EXPECT_EQ(response->quoteByClass[4], c.quote);
        EXPECT_EQ(response->quoteByClass[3], "1,00");
        EXPECT_EQ(response->quoteByClass[5], "1,00");
    }
}

TEST(QuoteResponse, StakeAndTheEndsOfTheBody) {
    const std::vector<std::string> quotes = {"unbesetzt", "1.000.000,00", "50.000,00", "4.000,00", "200,00",
                                             "100,00",    "50,00",        "20,00",     "15,00",    "15,00",
                                             "10,00",     "8,20"};
    const auto full = parseQuoteResponse(body("12.345.678,00", quotes), ',');
    ASSERT_TRUE(full);
    // The dotted stake is read as a number and shown without decimals.
    EXPECT_EQ(stakeCaption(full->stake), "Spieleinsatz: 12345678 EUR");
    EXPECT_EQ(full->quoteByClass[0], "0,00");
    EXPECT_EQ(full->quoteByClass[1], "1000000,00");
    EXPECT_EQ(full->quoteByClass[11], "8,20");

    const auto open = parseQuoteResponse(body("noch offen", quotes, false), ',');
    ASSERT_TRUE(open);
    // A stake that is no number gives the "not available" caption instead of failing the parse.
    EXPECT_EQ(stakeCaption(open->stake), "Spieleinsatz: noch nicht verfügbar!");
    EXPECT_EQ(open->quoteByClass[10], "10,00");
    EXPECT_EQ(open->quoteByClass[11], "-");  // not closed by a semicolon

    // Fields run out: every later class is "-".
    const auto shortBody = parseQuoteResponse("x,d;1,5;7;8", ',');
    ASSERT_TRUE(shortBody);
    EXPECT_EQ(shortBody->stake, 1.5);
    EXPECT_EQ(shortBody->quoteByClass[0], "7,00");
    for (std::size_t c = 1; c < 12; ++c) EXPECT_EQ(shortBody->quoteByClass[c], "-");

    // Without a comma nothing goes before the first field.
    const auto noComma = parseQuoteResponse("d;9;3;", ',');
    ASSERT_TRUE(noComma);
    EXPECT_EQ(noComma->stake, 9.0);
    EXPECT_EQ(noComma->quoteByClass[0], "3,00");

    // Without any semicolon the body gives no response at all; the same holds for an empty body.
    EXPECT_FALSE(parseQuoteResponse("Quoten,10.10.2014 nicht gefunden", ','));
    EXPECT_FALSE(parseQuoteResponse("", ','));
}

TEST(QuoteDownload, PanelsAlongTheAnswer) {
    const std::string good = body("1.000,00", std::vector<std::string>(12, "3"));
    // The byte count in the first panel is the body length.
    const std::array<std::string, 2> received = {std::to_string(good.size()) + " Bytes empfangen",
                                                 "Keine Gewähr für die Richtigkeit der Zahlen!"};
    struct Case {
        const char* name;
        HttpAnswer answer;
        std::array<std::string, 2> answerPanels;
        bool written;
    };
    // A 204 is read like a 200. A 302, a 404, a cut-off transfer and no connection give the status
    // and reason as the failure panel. A 200 whose body has no semicolon reports its bytes but
    // gives no response.
    const std::vector<Case> cases = {
        {"read", {true, 200, "OK", "HTTP/1.1 200 OK", good}, received, true},
        {"any success status", {true, 204, "x", "HTTP/1.1 204 x", good}, received, true},
        {"a redirect that was not followed", {true, 302, "Found", "HTTP/1.1 302 Found", good},
         {"Fehlgeschlagen: 302 Found", "konnte Quote nicht laden"}, false},
        {"cut off", {false, 200, "abgebrochen nach 31 von 39 Bytes", "HTTP/1.1 200 OK: abgebrochen nach 31 von 39 Bytes", ""},
         {"Fehlgeschlagen: 200 abgebrochen nach 31 von 39 Bytes", "konnte Quote nicht laden"}, false},
        {"no semicolon", {true, 200, "OK", "HTTP/1.1 200 OK", "leer"},
         {"4 Bytes empfangen", "konnte Quote nicht laden"}, false},
        {"not found", {true, 404, "Not Found", "HTTP/1.1 404 Not Found", good},
         {"Fehlgeschlagen: 404 Not Found", "konnte Quote nicht laden"}, false},
        {"no answer", {false, 0, "Host not found", "", ""}, {"Fehlgeschlagen: 0 Host not found", "konnte Quote nicht laden"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The done panel's short date comes from the day passed in here.
        const QuoteDownloadSteps steps = readQuoteAnswer(c.answer, kChange);
        EXPECT_EQ(steps.answerPanels, c.answerPanels);
        EXPECT_EQ(steps.response.has_value(), c.written);
        if (c.written) {
            EXPECT_EQ(steps.donePanels,
                      (std::array<std::string, 2>{"Angabe ohne Gewähr", "Quote für den 10.10.14 geladen"}));
        }
    }
    // The date goes into the path as yyyymmdd.
    EXPECT_EQ(quoteRequestPath(dayNumber(2014, 10, 3)), "/zahlen/duzuz_neu.asp?Programm=Tombolix&Datum=20141003");
}

// writeQuotes writes one class at a time and recomputes after each write, handing the result to
// the callback.
TEST(QuoteDownload, EachQuoteWrittenRecomputesAndADashStopsEveryRecomputeAfterIt) {
    Klassenzaehler counts;
    counts.add(result(2, 1));
    counts.add(result(3, 0));
    WinningsSheet sheet = openWinningsSheet(counts, kChange);
    std::vector<std::string> quotes(12, "2");
    quotes[4] = "n.v.";  // class 5, row 7
    quotes[11] = "9";    // class 12, row 0
    const auto response = parseQuoteResponse(body("1", quotes), ',');
    ASSERT_TRUE(response);

    std::vector<std::optional<std::string>> stops;
    std::vector<std::string> row0Sums;
    // The row-0 sum is captured after every write to show how far each recompute reached.
    writeQuotes(sheet, *response, [&](const std::optional<std::string>& stop) {
        stops.push_back(stop);
        row0Sums.push_back(sheet.sums[0]);
    });
    ASSERT_EQ(stops.size(), 12U);
    for (std::size_t c = 0; c < 12; ++c) {
        SCOPED_TRACE(c + 1);
        // The dash stays in the sheet, so every recompute from class 5 on stops there.
        EXPECT_EQ(stops[c], c >= 4 ? std::optional<std::string>("'-' ist kein gültiger Gleitkommawert.")
                                   : std::nullopt);
    }
    // Before class 12 is written, row 0 still has the average quote 8; writing 9 changes it,
    // because recompute stops at row 7, below row 0.
    EXPECT_EQ(row0Sums[10], "8,00");
    EXPECT_EQ(row0Sums[11], "9,00");  // rows above the dash still follow
    EXPECT_EQ(sheet.quotes[rowOfClass(5)], "-");
    // The last recompute that got through came after classes 1 to 4, whose rows have no count, so
    // 8 + 15 remains.
    EXPECT_EQ(sheet.total, "23,00");  // from the last recompute that got through
}

// One tip's return at the sheet's quotes: the chance of each class for a random tip times its quote. Only
// class 12 (2 + S) paid here: 10 · C(45,3) / C(50,5) main, 2 · 8 / C(10,2) Euro, times 8.
TEST(ExpectedReturn, EachClassChanceTimesItsQuote) {
    WinningsSheet sheet;
    sheet.quotes.fill("0");
    sheet.quotes[static_cast<std::size_t>(rowOfClass(12))] = "8";
    // About 0.0238 per tip. Times 8 that is about 0.19 back on 2,00, which the text shows as 9,5
    // %.
    const double classTwelve = 10.0 * 14190 / 2118760 * 16 / 45;
    const DayNumber day = dayNumber(2015, 6, 5);
    EXPECT_NEAR(expectedReturn(sheet, day, 10).perTip, 8 * classTwelve, 1e-15);
    const MessageTable german;
    // A non-breaking space sits before each € and %.
    EXPECT_EQ(expectedReturnText(german, expectedReturn(sheet, day, 10)),
              "Bei diesen Quoten bringt ein Tipp für 2,00\u00A0€ im Mittel 0,19\u00A0€ zurück, 9,5\u00A0% des Einsatzes.");

    // A quote that is no number is left out and named; the others still count.
    sheet.quotes[static_cast<std::size_t>(rowOfClass(1))] = "-";
    sheet.quotes[static_cast<std::size_t>(rowOfClass(5))] = "";
    const ExpectedReturn unknown = expectedReturn(sheet, day, 10);
    // Classes 1 and 5 are listed in ascending order, and their products are left out of perTip.
    EXPECT_EQ(unknown.unknownClasses, (std::vector<int>{1, 5}));
    EXPECT_NEAR(unknown.perTip, 8 * classTwelve, 1e-15);
    EXPECT_TRUE(expectedReturnText(german, unknown).ends_with(" Ohne Quote, nicht mitgerechnet: Klasse 1, 5."));

    // The average quotes against a draw of eight Euro numbers; in English, with its separator and money form.
    WinningsSheet average;
    average.quotes = averageQuoteTexts();
    // The money form takes the amount as %1. The sentence takes the return as %1, the stake as %2
    // and the percent as %3, which is not their order in the sentence.
    std::vector<std::string> lines = MessageTable::defaults();
    lines[static_cast<std::size_t>(Msg::DecimalSeparator)] = ".";
    lines[static_cast<std::size_t>(Msg::MoneyAmount)] = "€%1";
    lines[static_cast<std::size_t>(Msg::ExpectedReturn)] = "At these quotes a tip of %2 returns %1 on average, %3% of the stake.";
    MessageTable english;
    english.replace(lines);
    EXPECT_EQ(expectedReturnText(english, expectedReturn(average, dayNumber(2013, 5, 10), 8)),
              "At these quotes a tip of €2.00 returns €0.74 on average, 37% of the stake.");
}

}  // namespace
}  // namespace tombolix
