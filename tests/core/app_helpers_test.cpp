// Small helpers every subsystem relies on: random generator, dates, number texts, text files.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = fs::temp_directory_path() / ("tombolix_helpers_" + std::to_string(stamp));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor;
        // anything not removed stays in the temp directory.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

    fs::path write(const std::string& name, const std::string& bytes) const {
        const fs::path file = path_ / name;
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned. Binary mode writes the bytes exactly, with no
        // line-ending translation.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        // Reads every byte in binary mode, so callers can compare exact line endings. A file that
        // cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    fs::path path_;
};

// Bytes of a UTF-16 file with its byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The mark goes first. Then each code unit is split into its high and low byte and written in
    // the chosen order: 0x20AC becomes 20 AC big-endian and AC 20 little-endian.
    for (const char16_t u : text) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// --- Random generator -------------------------------------------------------------------------

TEST(ZufallTest, LuckyNumberGivesTheKnownSequence) {
    Zufall z(4711);
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(z.next(50));
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{41, 29, 41, 28, 35, 43, 9, 27}));
    EXPECT_EQ(z.seed(), 2397736191u);

    // setSeed replaces the state outright, so the following draws depend only on the new seed.
    z.setSeed(0);
    drawn.clear();
    for (int i = 0; i < 5; ++i) drawn.push_back(z.next(100));
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{0, 3, 86, 20, 27}));
}

TEST(ZufallTest, SharedGeneratorIsOneInstance) {
    zufall().setSeed(4711);
    EXPECT_EQ(&zufall(), &zufall());
    EXPECT_EQ(Zufallszahl(50), 41u);
    // One draw advances the seed once, to seed * 134775813 + 1. The unsigned product wraps modulo
    // 2^32, matching the 32-bit value that seed() returns.
    EXPECT_EQ(zufall().seed(), 4711u * 134775813u + 1u);
}

TEST(ZufallTest, ClockSeedChangesOverTime) {
    Zufall a;
    a.seedFromClock();
    const std::uint32_t first = a.seed();
    bool changed = false;
    // The clock may tick more slowly than the loop runs, so up to 1000 reseeds are allowed before
    // the test decides the seed never changes.
    for (int i = 0; i < 1000 && !changed; ++i) {
        a.seedFromClock();
        changed = a.seed() != first;
    }
    EXPECT_TRUE(changed);
}

// --- Dates ------------------------------------------------------------------------------------

TEST(DatesTest, DayNumbersRoundTrip) {
    struct Case {
        CivilDate date;
        DayNumber day;
    };
    // Day 0 is 30.12.1899, and earlier dates count negative. 1900 is a common year: 1.1.1900 is
    // day 2, and 1.3.1900 is 2 + 31 + 28 = day 61. 2000 keeps its 29 February.
    const Case cases[] = {
        {{1899, 12, 30}, 0},     {{1899, 12, 29}, -1},    {{1900, 1, 1}, 2},
        {{1900, 3, 1}, 61},      {{1970, 1, 1}, 25569},   {{2000, 2, 29}, 36585},
        {{2000, 3, 1}, 36586},   {{2012, 3, 23}, 40991},  {{2014, 10, 10}, 41922},
        {{2099, 12, 31}, 73050}, {{1600, 1, 1}, -109571},
    };
    for (const Case& c : cases) {
        // The trace shows the expected day as a date, so a failing case names itself.
        SCOPED_TRACE(formatDate(c.day));
        EXPECT_EQ(dayNumber(c.date), c.day);
        EXPECT_EQ(civilDate(c.day), c.date);
    }
    EXPECT_EQ(kUnixEpochDay, dayNumber(1970, 1, 1));
}

TEST(DatesTest, TimeOfDayIsDroppedDownwards) {
    // Fractions are times of day, and they are floored, not truncated. -0.25 is 18:00 on
    // 29.12.1899, so it is day -1, a Friday; truncating would give day 0, a Saturday.
    EXPECT_EQ(civilDate(40991.99), (CivilDate{2012, 3, 23}));
    EXPECT_EQ(civilDate(-0.25), (CivilDate{1899, 12, 29}));
    EXPECT_EQ(weekday(-0.25), 5);
}

TEST(DatesTest, Weekdays) {
    // Weekdays count from 0 for Sunday to 6 for Saturday, the same order as the name arrays passed
    // to formatWeekdayDate.
    EXPECT_EQ(weekday(0), 6);                       // 30.12.1899, Saturday
    EXPECT_EQ(weekday(40991), 5);                   // 23.03.2012, Friday
    EXPECT_EQ(weekday(dayNumber(2024, 9, 1)), 0);   // Sunday
    // Negative days still map to the right weekday: day -1 is the Friday before day 0.
    EXPECT_EQ(weekday(-1), 5);
}

TEST(DatesTest, Formats) {
    // formatDate pads day and month to two digits and writes the year with four. formatFileDate
    // writes yyyymmdd with no separators.
    EXPECT_EQ(formatDate(40991), "23.03.2012");
    EXPECT_EQ(formatDate(2), "01.01.1900");
    EXPECT_EQ(formatFileDate(41922), "20141010");
    EXPECT_EQ(formatFileDate(dayNumber(2009, 1, 2)), "20090102");

    const std::array<std::string, 7> names = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // The name comes from weekday() used as an index, and the year is cut to two digits.
    // 23.03.2012 is weekday 5, so it becomes "Fr 23.03.12".
    EXPECT_EQ(formatWeekdayDate(40991, names), "Fr 23.03.12");
    EXPECT_EQ(formatWeekdayDate(dayNumber(2000, 1, 2), names), "So 02.01.00");
}

TEST(DatesTest, WeekdayNamesOfTheCLocale) {
    // The test process keeps the "C" locale.
    EXPECT_EQ(localeWeekdayNames(),
              (std::array<std::string, 7>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    // Without a names argument, the locale's short names are used. Day 0 gives "Sat 30.12.99",
    // keeping only the last two digits of 1899.
    EXPECT_EQ(formatWeekdayDate(0), "Sat 30.12.99");
    EXPECT_EQ(formatWeekdayDate(41922), "Fri 10.10.14");
}

TEST(DatesTest, TodayIsAWholeDayNearTheSystemClock) {
    const DayNumber t = today();
    EXPECT_EQ(t, std::floor(t));
    // The reference is the UTC day count from time(). The two-day margin covers the local
    // time-zone offset and a midnight falling between the two calls.
    const double utcDays = kUnixEpochDay + static_cast<double>(std::time(nullptr)) / 86400.0;
    EXPECT_NEAR(t, utcDays, 2.0);
}

TEST(DatesTest, ParseDate) {
    struct Good {
        const char* text;
        DayNumber day;
    };
    // Day and month may have one or two digits, but the year must have exactly four. Year 1 is
    // accepted.
    const Good good[] = {
        {"23.03.2012", 40991}, {"23.3.2012", 40991}, {"1.1.1900", 2},
        {"29.02.2000", 36585}, {"31.12.2099", 73050}, {"01.01.0001", dayNumber(1, 1, 1)},
    };
    for (const Good& g : good) {
        SCOPED_TRACE(g.text);
        // ASSERT ends the case before an empty optional would be dereferenced.
        ASSERT_TRUE(parseDate(g.text).has_value());
        EXPECT_EQ(*parseDate(g.text), g.day);
    }

    // Rejected are impossible days (31 February, 29 February of 2100 and 2015), a zero or too
    // large day or month, wrong field widths, any leading or trailing character, other separators,
    // a sign and year 0.
    const char* bad[] = {
        "",           "31.02.2015", "29.02.2100", "29.02.2015", "00.01.2015", "01.00.2015", "01.13.2015",
        "32.01.2015", "23.03.12",   "23.03.20120", "123.03.2012", "23.003.2012", " 23.03.2012",
        "23.03.2012 ", "23/03/2012", "23.03.2012.", "23..2012",  "a3.03.2012", "+1.03.2012",
        "01.01.0000", "23.03",
    };
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(parseDate(b).has_value());
    }
}

TEST(DatesTest, ValidCivilDates) {
    EXPECT_TRUE(isValidCivilDate(2000, 2, 29));
    EXPECT_TRUE(isValidCivilDate(2016, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 is divisible by 400
    // and has one.
    EXPECT_FALSE(isValidCivilDate(1900, 2, 29));
    EXPECT_FALSE(isValidCivilDate(2015, 4, 31));
    EXPECT_TRUE(isValidCivilDate(2015, 12, 31));
}

TEST(RoundingTest, HalfToEven) {
    // Only exact halves go to the even neighbour: 126.5 gives 126 and 127.5 gives 128, while
    // 2.5000001 rounds up. 4503599627370497 is 2^52 + 1; every double that large is whole, so it
    // comes back unchanged.
    const std::pair<double, double> cases[] = {
        {126.5, 126}, {127.5, 128}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5000001, 3},
        {0.5, 0},     {1.5, 2},     {-0.4, 0},  {-0.6, -1}, {7.0, 7},    {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(roundHalfEven(in), out);
    }
}

// --- Number texts -----------------------------------------------------------------------------

TEST(ConvertTest, ToIntAccepts) {
    // The literal -2147483648 would be unary minus applied to a value too large for int, so the
    // minimum is written as -2147483647 - 1.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0},   {"7", 7},   {"+7", 7},     {"-0", 0},           {"-12", -12},
        {"007", 7}, {"0000000000002147483647", 2147483647},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(toInt(text).has_value());
        EXPECT_EQ(*toInt(text), value);
    }
}

TEST(ConvertTest, ToIntRejects) {
    // Rejected are surrounding whitespace, hex forms, values outside int32, bare or doubled signs,
    // decimal and exponent forms, a digit outside ASCII and trailing letters.
    const char* cases[] = {
        "",   " 1", "1 ", "0x1F", "$1F", "2147483648", "-2147483649", "99999999999999999999",
        "+",  "-",  "+-1", "1,5", "1.5", "1e3", "١", "12a", "\t1",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(toInt(text).has_value());
    }
    // The string_view counts the NUL as a second character, so the text must be refused rather
    // than read as "1".
    EXPECT_FALSE(toInt(std::string_view("1\0", 2)).has_value());
}

TEST(ConvertTest, ToDecimalAccepts) {
    // The decimal separator is a comma, and either side of it may be empty. An exponent with an
    // optional sign is allowed. A value too small for a double reads as 0.
    const std::pair<const char*, double> cases[] = {
        {"0", 0},        {"-2", -2},      {"+7", 7},        {"1,5", 1.5},    {",5", 0.5},
        {"5,", 5},       {"-0,25", -0.25}, {"3,25E2", 325}, {"1e-3", 0.001}, {"1E+2", 100},
        {"0,1", 0.1},    {"2147483648", 2147483648.0},      {"1e-400", 0},  {"1,7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(toDecimal(text).has_value());
        EXPECT_EQ(*toDecimal(text), value);
    }
}

TEST(ConvertTest, ToDecimalRejects) {
    // A point as separator is refused, as are missing digits around the comma or in the exponent,
    // inf and nan, and values beyond the double range such as 1e400 or 1,8e308.
    const char* cases[] = {
        "",    " 1",  "1 ",  "1.5",  ",",   "-",   "e5",    "1e",    "1e+",  "1,5,2", "0x1F",
        "$1F", "inf", "nan", "1e400", "1,8e308", "-1e400", "1 000", "1e5,0", "++1", "1_0",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(toDecimal(text).has_value());
    }
}

TEST(ConvertTest, FormatDecimalReadsBack) {
    EXPECT_EQ(formatDecimal(1.5), "1,5");
    EXPECT_EQ(formatDecimal(-2), "-2");
    EXPECT_EQ(formatDecimal(0.1), "0,1");
    // Every value must print with a comma and no point, and must parse back to the identical
    // double. So formatDecimal has to write enough digits for an exact round trip, even for the
    // largest finite double.
    for (const double v : {0.1, 1.0 / 3.0, -123456.789, 1e-7, 6.02214076e23, 1.7976931348623157e308}) {
        SCOPED_TRACE(v);
        const std::string text = formatDecimal(v);
        EXPECT_EQ(text.find('.'), std::string::npos);
        ASSERT_TRUE(toDecimal(text).has_value());
        EXPECT_EQ(*toDecimal(text), v);
    }
}

// --- Text codec -------------------------------------------------------------------------------

TEST(TextCodecTest, Cp1252RoundTrip) {
    const std::string utf8 = "€äöüßÄÖÜ „Zitat“ – ‰ Ÿ ž";
    const std::string ansi = utf8ToCp1252(utf8);
    EXPECT_EQ(utf8ToCp1252("€äöüß"), "\x80\xE4\xF6\xFC\xDF");
    EXPECT_EQ(cp1252ToUtf8(ansi), utf8);

    // Every assigned byte comes back as itself.
    std::string all;
    for (int b = 0; b < 256; ++b) {
        // The five skipped bytes are the ones the next test shows decoding to U+FFFD. The other
        // 251 bytes, control bytes included, must come back unchanged after a trip through UTF-8.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        all += static_cast<char>(b);
    }
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(TextCodecTest, UnassignedAndMissingCharacters) {
    EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    // A character outside the code page becomes one '?', whatever its UTF-8 length. Here a
    // two-byte, a three-byte and a four-byte character give three question marks in all.
    EXPECT_EQ(utf8ToCp1252("a\u0100b\u4E2D😀c"), "a?b??c");
    EXPECT_EQ(utf8ToCp1252("\u0081"), "?");  // a C1 control is no character of the code page
}

TEST(TextCodecTest, InvalidUtf8BecomesQuestionMarks) {
    // An incomplete sequence whose bytes fit so far gives a single '?'. Each byte that can neither
    // start nor continue a sequence gives its own. Decoding picks up again at the next lead byte,
    // so a complete sequence after a cut-off one still converts.
    const std::pair<std::string, std::string> cases[] = {
        {"\xC3", "?"},                    // cut short at the end
        {"\xC3" "a", "?a"},               // cut short before a plain character
        {"\x80\xBF", "??"},               // stray continuation bytes
        {"\xC0\xAF", "??"},               // overlong '/'
        {"\xE0\x80\xAF", "???"},          // overlong three-byte form
        {"\xED\xA0\x80", "???"},          // surrogate
        {"\xF4\x90\x80\x80", "????"},     // beyond U+10FFFF
        {"\xE2\x82", "?"},                // '€' cut short
        {"\xE2\x82" "\xE2\x82\xAC", "?\x80"},
        {"\xFF" "A", "?A"},
    };
    for (const auto& [in, out] : cases) {
        // PrintToString escapes the raw bytes, so a failing case stays readable in the trace.
        SCOPED_TRACE(testing::PrintToString(in));
        EXPECT_EQ(utf8ToCp1252(in), out);
    }
}

TEST(TextCodecTest, DecodeByByteOrderMark) {
    using namespace std::string_literals;
    // The mark chooses the decoding and is dropped from the result; without a mark the bytes are
    // read as Windows-1252. The ""s literals keep embedded NUL bytes, which a plain char pointer
    // would end at.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF" "\xE2\x82\xAC" "a", "€a"},
        {"\xEF\xBB\xBF" "a\xFF", "a\uFFFD"},               // damaged UTF-8 stays valid UTF-8
        {"\xFF\xFE" "\xAC\x20" "a\0"s, "€a"},
        {"\xFE\xFF" "\x20\xAC" "\0a"s, "€a"},
        {"\xFF\xFE" "\x3D\xD8\x00\xDE"s, "😀"},              // surrogate pair
        {"\xFE\xFF" "\xD8\x3D\xDE\x00"s, "😀"},
        {"\xFF\xFE" "\x3D\xD8" "a\0"s, "\uFFFDa"},           // lone high surrogate
        {"\xFF\xFE" "\x00\xDE"s, "\uFFFD"},                 // lone low surrogate
        {"\xFF\xFE" "a\0b"s, "a\uFFFD"},                    // odd trailing byte
        {"\x80\xE4", "€ä"},                                 // no mark: Windows-1252
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(testing::PrintToString(in));
        EXPECT_EQ(decodeText(in), out);
    }
}

// Text that arrives in pieces is checked and decoded as the whole, wherever the pieces are cut.
TEST(TextCodecTest, PiecesCutAnywhereReadAsTheWhole) {
    using namespace std::string_literals;
    // The texts mix valid input with each kind of fault, so that every fault can be fed across a
    // piece boundary: cut off, stray, overlong, surrogate and out of range.
    const std::string utf8Texts[] = {
        "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80z", "\xE2\x82", "a\xE2\x82" "b", "\xF0\x9F\x98", "\xC3\xA4\xA4",
        "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\x80", "ab\xC3", "",
    };
    for (const std::string& text : utf8Texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Every cut from 0 to size is tried, including an empty first or second piece. Utf8Check
        // must carry an unfinished sequence from one add call to the next.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            Utf8Check check;
            check.add(std::string_view(text).substr(0, cut));
            check.add(std::string_view(text).substr(cut));
            EXPECT_EQ(check.valid(), isValidUtf8(text)) << "cut at " << cut;
        }
        Utf8Check bytewise;
        // One byte per call is the extreme case: every sequence is split at every byte.
        for (const char c : text) bytewise.add(std::string_view(&c, 1));
        EXPECT_EQ(bytewise.valid(), isValidUtf8(text));
    }

    // The samples are little-endian without a mark. They include surrogate pairs, lone surrogates
    // and odd byte counts.
    const std::string utf16Texts[] = {
        "\xAC\x20" "a\0"s, "\x3D\xD8\x00\xDE" "a\0"s, "\x3D\xD8" "a\0"s, "\x00\xDE"s, "a\0b"s,
        "\x3D\xD8"s, "\x3D\xD8" "b"s, "\x3D\xD8\x3D\xD8\x00\xDE"s, ""s,
    };
    for (const bool bigEndian : {false, true}) {
        for (std::string text : utf16Texts) {
            // For big-endian, each two-byte unit is swapped. An odd last byte stays in place and
            // is still a lone trailing byte.
            if (bigEndian)
                for (std::size_t i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
            SCOPED_TRACE(testing::PrintToString(text));
            const std::string whole = decodeText((bigEndian ? "\xFE\xFF"s : "\xFF\xFE"s) + text);
            for (std::size_t cut = 0; cut <= text.size(); ++cut) {
                // Two cuts give three pieces, so one code unit or a surrogate pair can be split
                // twice. finish must emit whatever is still pending, such as a lone high surrogate
                // or odd byte at the end, just as the whole-text decode does.
                for (std::size_t cut2 = cut; cut2 <= text.size(); ++cut2) {
                    Utf16Decoder decoder(bigEndian);
                    std::string out;
                    decoder.add(std::string_view(text).substr(0, cut), out);
                    decoder.add(std::string_view(text).substr(cut, cut2 - cut), out);
                    decoder.add(std::string_view(text).substr(cut2), out);
                    decoder.finish(out);
                    EXPECT_EQ(out, whole) << "cut at " << cut << " and " << cut2;
                }
            }
        }
    }
}

TEST(TextCodecTest, SplitLines) {
    using Lines = std::vector<std::string>;
    // CR LF, a lone LF and a lone CR each end a line. A final break adds no empty line, and an
    // empty text has no lines at all.
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("a"), Lines{"a"});
    EXPECT_EQ(splitLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("\r\n\r\n"), (Lines{"", ""}));
    // The LF ends "a" and the following CR LF ends an empty line. In "a\r\rb" the second CR is not
    // followed by LF, so it ends an empty line too.
    EXPECT_EQ(splitLines("a\n\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\r\rb"), (Lines{"a", "", "b"}));
}

TEST(TextCodecTest, ReadFilesInEveryEncoding) {
    TempFolder dir;
    using Lines = std::vector<std::string>;
    // Every file ends with two breaks, and the second gives the empty last line. The big-endian
    // file mixes LF, CR LF and a lone CR, yet all four files read the same.
    const Lines expected = {"Glückszahl", "€ 5", ""};
    const std::pair<const char*, std::string> files[] = {
        {"ansi.txt", "Gl\xFC" "ckszahl\r\n\x80 5\r\n\r\n"},
        {"utf8.txt", "\xEF\xBB\xBF" "Gl\xC3\xBC" "ckszahl\n\xE2\x82\xAC 5\n\n"},
        {"utf16le.txt", utf16(u"Glückszahl\r\n€ 5\r\n\r\n", false)},
        {"utf16be.txt", utf16(u"Glückszahl\n€ 5\r\n\r", true)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readTextLines(dir.write(name, bytes)), expected);
    }
}

TEST(TextCodecTest, ReadFailuresNameThePath) {
    TempFolder dir;
    // Both a missing file and a path that is a folder must fail with a runtime_error whose message
    // holds the path.
    for (const fs::path& path : {dir.path() / "missing.txt", dir.path()}) {
        try {
            readTextLines(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
}

TEST(TextCodecTest, WriteAnsiLinesExactBytes) {
    TempFolder dir;
    const fs::path file = dir.path() / "out.txt";
    dir.write("out.txt", "old content that is longer than the new one");
    // Every line ends in CR LF, the last one too. Text is written as Windows-1252: "ü" becomes one
    // byte, and a character outside the code page becomes '?'. The longer old content must not
    // survive, so the file is truncated.
    writeAnsiLines(file, {"Tipp 1: 3 7 12", "Glückszahl €", "", "中"});
    EXPECT_EQ(dir.read(file), "Tipp 1: 3 7 12\r\nGl\xFC" "ckszahl \x80\r\n\r\n?\r\n");

    // An empty list gives an empty file, not a lone line break.
    writeAnsiLines(file, {});
    EXPECT_EQ(dir.read(file), "");

    // A folder that does not exist makes writing throw.
    EXPECT_THROW(writeAnsiLines(dir.path() / "no" / "such" / "folder.txt", {"x"}), std::runtime_error);
}

}  // namespace
}  // namespace tombolix
