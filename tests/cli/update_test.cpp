// "update" against a real HTTP server on 127.0.0.1: what is stored for each kind of answer, what is
// printed, and that nothing is stored that the program was not sure of.
#ifdef TOMBOLIX_NET
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "../support/child_program.h"
#include "../support/local_http_server.h"
#include "../support/test_paths.h"
#include "core/base/dates.h"
#include "core/base/folder_lock.h"
#include "core/draws/draw_csv.h"
#include "core/draws/draw_file.h"
#include "core/draws/online_update.h"
#include "folder_test.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using namespace tombolix;
using test::CannedAnswer;
using test::LocalHttpServer;

// Server path the update asks for the draw of the given day.
std::string pathOf(int year, int month, int day) { return drawRequestPath(dayNumber(year, month, day)); }

// Whole file as raw bytes, so a draw file can be compared byte for byte before and after an
// update.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fixture with a draw folder and a local HTTP server. SetUp stores a demo history ending
// 01.05.2015 and settings without a proxy host.
class CliUpdate : public test::FolderTest {
protected:
    CliUpdate() : FolderTest("update") {}
    void SetUp() override {
        FolderTest::SetUp();
        replaceHistory(makeDemoHistory(dayNumber(2015, 5, 1)));
        settings("", "80");
    }

    // Writes the two proxy lines of the settings file. An empty host means the update goes direct.
    void settings(const std::string& proxyHost, const std::string& proxyPort) {
        std::ofstream out(folder_ / "settings.conf");
        out << "text ProxyHostEdit=" << proxyHost << "\ntext ProxyPortEdit=" << proxyPort << "\n";
    }
    std::vector<std::string> arguments(const std::string& server, const std::string& today) const {
        return {"update", "--folder", folder_.string(), "--settings", (folder_ / "settings.conf").string(),
                "--server", server, "--today", today};
    }
    test::CliResult update(const std::string& server, const std::string& today) {
        return test::runCli(arguments(server, today), folder_.string());
    }
    // Rewrites the draw file from scratch and remembers its draws, so added() and the comparisons
    // can tell old draws from new ones.
    void replaceHistory(const std::vector<Ziehung>& draws) {
        fs::remove(folder_ / DrawFile::kFileName);
        ASSERT_TRUE(DrawFile(folder_).create(draws));
        before_ = draws;
    }
    // Draws stored after the remembered ones; this relies on the old draws staying at the front,
    // which the first test checks.
    std::vector<Ziehung> added() const {
        const std::vector<Ziehung> all = DrawFile(folder_).read().draws;
        return std::vector<Ziehung>(all.begin() + static_cast<std::ptrdiff_t>(before_.size()), all.end());
    }

    std::vector<Ziehung> before_;
    LocalHttpServer server_;
};

TEST_F(CliUpdate, GoodAnswersOfEveryShapeAreStoredDayByDay) {
    // Spaces after the commas and a CRLF end are accepted.
    server_.set(pathOf(2015, 5, 8), {200, "OK", "x, 3, 12, 25, 40, 49, 2, 5\r\n"});
    // The two lines also differ in their first field and in the order of the main numbers, yet
    // they count as one draw, printed sorted.
    server_.set(pathOf(2015, 5, 15), {200, "OK", "a,1,2,3,4,5,6,7\nb,5,4,3,2,1,6,7"});  // the same draw twice
    // An empty body means no draw that day: nothing is printed or stored, and the exit code stays
    // 0.
    server_.set(pathOf(2015, 5, 22), {200, "OK", ""});  // no draw that day
    // The redirect target is asked next, and its draw is stored under the day asked, 29.05.2015.
    server_.set(pathOf(2015, 5, 29), {302, "Found", "", "/neu/20150529"});
    server_.set("/neu/20150529", {200, "OK", "x,6,7,8,9,10,3,4"});
    CannedAnswer chunked{200, "OK", "x,11,22,33,44,50,1,8"};
    chunked.chunked = true;
    server_.set(pathOf(2015, 6, 5), chunked);
    // Slower than the silence limit in all, but never silent that long: not cut off.
    CannedAnswer trickling{200, "OK", "x,13,14,15,16,17,4,5\n"};
    trickling.trickleMs = 280;
    server_.set(pathOf(2015, 6, 12), trickling);

    // With the last draw on 01.05.2015 and today 12.06.2015, the Fridays from 08.05 to 12.06 are
    // asked. Only the five with a draw are printed, in date order.
    const test::CliResult r = update(server_.base(), "12.06.2015");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "08.05.2015 3 12 25 40 49 2 5\n"
              "15.05.2015 1 2 3 4 5 6 7\n"
              "29.05.2015 6 7 8 9 10 3 4\n"
              "05.06.2015 11 22 33 44 50 1 8\n"
              "12.06.2015 13 14 15 16 17 4 5\n");
    EXPECT_EQ(added().size(), 5u);
    // Stored layout: five main numbers in slots 0 to 4, slot 5 zero, and the Euro numbers in slots
    // 6 and 7.
    EXPECT_EQ(added()[0].numbers, (std::array<std::uint8_t, 8>{3, 12, 25, 40, 49, 0, 2, 5}));
    std::vector<Ziehung> all = DrawFile(folder_).read().draws;
    all.resize(before_.size());
    EXPECT_EQ(all, before_) << "the stored draws stay as they were";
    // The error output logs each day asked with its date, a tab and the server's status line.
    EXPECT_NE(r.err.find("08.05.2015\tHTTP/1.1 200 OK\n"), std::string::npos) << r.err;

    // The next update asks only for the day without a draw, which may still come.
    server_.set(pathOf(2015, 5, 22), {200, "OK", "x,1,9,17,25,33,2,3"});
    // Counts requests so far, so the next check can prove the second update sent exactly one.
    const std::size_t requests = server_.seen().size();
    const test::CliResult again = update(server_.base(), "18.06.2015");
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, "22.05.2015 1 9 17 25 33 2 3\n");
    // Today 18.06.2015 is before the next Friday, so only the empty day 22.05 is asked again.
    EXPECT_EQ(server_.seen().size(), requests + 1);
    const std::vector<Ziehung> now = DrawFile(folder_).read().draws;
    // The late draw of 22.05 lands between 15.05 and 29.05, so the dates stay strictly rising.
    for (std::size_t i = 1; i < now.size(); ++i) ASSERT_LT(now[i - 1].date, now[i].date);
}

// An update that finds nothing new says so, with the newest draw, in the run's language; one that stores
// draws lists them only.
TEST_F(CliUpdate, NothingNewIsSaidWithTheLastDraw) {
    // Puts the shipped English messages into the folder's land directory, which --language en
    // needs.
    fs::create_directories(folder_ / "land");
    fs::copy_file(fs::path(test::shippedLandDir()) / "meldungen.txt.en", folder_ / "land" / "meldungen.txt.en");
    server_.set(pathOf(2015, 5, 8), {200, "OK", ""});
    server_.set(pathOf(2015, 5, 15), {200, "OK", "x,1,9,17,25,33,2,3"});
    const struct {
        const char* name;
        std::string today;
        std::vector<std::string> language;
        std::string out;
        std::string said;  // the last line of the error output
    } cases[] = {
        {"no day due", "06.05.2015", {}, "", "Auf dem neuesten Stand, letzte Ziehung 01.05.2015"},
        {"no day due, in English", "06.05.2015", {"--language", "en"}, "", "Up to date, last draw 01.05.2015"},
        {"the day asked had no draw", "09.05.2015", {}, "", "Auf dem neuesten Stand, letzte Ziehung 01.05.2015"},
        {"a draw stored", "15.05.2015", {}, "15.05.2015 1 9 17 25 33 2 3\n", "15.05.2015\tHTTP/1.1 200 OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = arguments(server_.base(), c.today);
        args.insert(args.end(), c.language.begin(), c.language.end());
        const test::CliResult r = test::runCli(args, folder_.string());
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        ASSERT_FALSE(r.err.empty());
        // Drops the final newline, then takes the text after the last newline, which is the last
        // line of the error output.
        const std::string err = r.err.substr(0, r.err.size() - 1);
        EXPECT_EQ(err.substr(err.rfind('\n') + 1), c.said) << r.err;
    }
}

// Every way an answer can be wrong or incomplete: the draw file stays byte for byte as it was, the update
// ends with exit 1 and names the day and the cause.
TEST_F(CliUpdate, EachBadAnswerStoresNothingAndNamesTheCause) {
    // The full body is 27 bytes. Cut by one, it still reads as numbers, ending "2, 1". This makes
    // the cut detectable only by the byte count, not by parsing.
    const std::string whole = "x, 3, 12, 25, 40, 49, 2, 10";
    const long cut = static_cast<long>(whole.size()) - 1;  // "…, 2, 1"
    // Builds a 200 OK answer with the full body, then applies one change to it.
    auto answer = [&](auto change) {
        CannedAnswer a{200, "OK", whole};
        change(a);
        return a;
    };
    struct Case {
        const char* name;
        CannedAnswer answer;
        std::string cause;
        bool refused = false;  // nothing listens
    };
    // Worked number: sending 26 of 27 bytes gives "abgebrochen nach 26 von 27 Bytes". Declaring 60
    // more gives "nach 27 von 87 Bytes". The redirect loop points back at the same path, and the
    // second redirect case points at /nie, which never answers.
    const std::vector<Case> cases = {
        {"cut inside a number", answer([&](CannedAnswer& a) { a.sentBytes = cut; }),
         "abgebrochen nach " + std::to_string(cut) + " von " + std::to_string(whole.size()) + " Bytes"},
        {"stalled after part of it", answer([&](CannedAnswer& a) { a.sentBytes = cut, a.stall = true; }), "Zeitüberschreitung"},
        {"declared longer than sent", answer([](CannedAnswer& a) { a.declaredExtra = 60; }),
         "abgebrochen nach " + std::to_string(whole.size()) + " von " + std::to_string(whole.size() + 60) + " Bytes"},
        {"declared longer, then stalled", answer([](CannedAnswer& a) { a.declaredExtra = 60, a.stall = true; }), "Zeitüberschreitung"},
        {"chunked, cut before its end", answer([&](CannedAnswer& a) { a.chunked = true, a.sentBytes = cut; }),
         "Verbindung nach " + std::to_string(cut) + " Bytes abgebrochen"},
        {"no answer at all", answer([](CannedAnswer& a) { a.delayMs = 60000; }), "Zeitüberschreitung"},
        {"server error", {500, "Internal Server Error", whole}, "HTTP/1.1 500 Internal Server Error"},
        {"not found", {404, "Not Found", whole}, "404 Not Found"},
        {"redirect loop", {302, "Found", "", pathOf(2026, 12, 8)}, "mehr als 15 Weiterleitungen"},
        {"redirect to a server that never answers", {302, "Found", "", "/nie"}, "Zeitüberschreitung"},
        {"50 MB body", {200, "OK", std::string(50 * 1024 * 1024, '1')}, "zu groß"},
        {"a repeated main number", {200, "OK", "x, 3, 3, 25, 40, 49, 2, 10"}, "Zahl 3 kommt zweimal vor"},
        {"a Euro number of no era", {200, "OK", "x, 3, 12, 25, 40, 49, 2, 13"}, "nur die Eurozahlen 1 bis 12"},
        {"two different draws", {200, "OK", whole + "\n" + "x, 3, 12, 25, 40, 49, 2, 9"}, "mehr als eine Ziehung"},
        {"no draw at all", {200, "OK", "<html><body>Wartung</body></html>"}, "die Antwort ist keine Ziehung"},
        {"connection refused", {}, "Verbindung abgelehnt", true},
    };
    // The history ends Friday 04.12.2026. With today 11.12.2026, Tuesday 08.12 is due first, then
    // Friday 11.12.
    replaceHistory(makeDemoHistory(dayNumber(2026, 12, 4)));
    const std::string before = bytesOf(folder_ / DrawFile::kFileName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case, so targets() holds only that case's requests.
        LocalHttpServer server;
        server.set(pathOf(2026, 12, 8), c.answer);
        server.set("/nie", answer([](CannedAnswer& a) { a.delayMs = 60000; }));
        // Nothing listens at refusingPort(), so this case fails before any answer comes.
        const std::string base = c.refused ? "http://127.0.0.1:" + std::to_string(test::refusingPort()) : server.base();
        const test::CliResult r = update(base, "11.12.2026");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("08.12.2026: "), std::string::npos) << "the day is named: " << r.err;
        EXPECT_NE(r.err.find(c.cause), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("device not open"), std::string::npos) << r.err;
        EXPECT_TRUE(bytesOf(folder_ / DrawFile::kFileName) == before) << "the draw file is untouched";
        if (!c.refused) {
            // The first request is for 08.12.2026 even when it is redirected afterwards.
            EXPECT_EQ(server.targets().front(), pathOf(2026, 12, 8));
        }
        // The failed day stops the run: 11.12 is never asked.
        for (const std::string& target : server.targets())
            EXPECT_NE(target, pathOf(2026, 12, 11)) << "no day after the one that failed";
    }
}

// A day that failed is not skipped: the next update asks for it again before the days after it.
TEST_F(CliUpdate, AFailedDayIsAskedAgainByTheNextUpdate) {
    server_.set(pathOf(2015, 5, 8), {200, "OK", "x,1,2,3,4,5,6,7"});
    server_.set(pathOf(2015, 5, 15), {500, "Internal Server Error", ""});
    server_.set(pathOf(2015, 5, 22), {200, "OK", "x,8,9,10,11,12,1,2"});
    const test::CliResult first = update(server_.base(), "22.05.2015");
    // 08.05 is stored, 15.05 fails, and 22.05 is not stored this run, as the second run prints it.
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.out, "08.05.2015 1 2 3 4 5 6 7\n");
    EXPECT_NE(first.err.find("15.05.2015: Der Server antwortet „HTTP/1.1 500 Internal Server Error“"), std::string::npos)
        << first.err;

    server_.set(pathOf(2015, 5, 15), {200, "OK", "x,13,14,15,16,17,3,4"});
    const test::CliResult second = update(server_.base(), "22.05.2015");
    EXPECT_EQ(second.code, 0) << second.err;
    // The failed day comes first, then the day after it, both in one run.
    EXPECT_EQ(second.out, "15.05.2015 13 14 15 16 17 3 4\n22.05.2015 8 9 10 11 12 1 2\n");

    // A day another program left out (an import of a later day) is asked for too.
    std::vector<Ziehung> gap = makeDemoHistory(dayNumber(2015, 5, 1));
    // Removes the second-to-last demo draw, 24.04.2015, leaving a gap before 01.05.2015. Today
    // 07.05.2015 has no new Friday due, so only the gap is asked.
    gap.erase(gap.end() - 2);
    replaceHistory(gap);
    server_.set(pathOf(2015, 4, 24), {200, "OK", "x,20,21,22,23,24,5,6"});
    const test::CliResult third = update(server_.base(), "07.05.2015");
    EXPECT_EQ(third.code, 0) << third.err;
    EXPECT_EQ(third.out, "24.04.2015 20 21 22 23 24 5 6\n");

    // A gap the server answers with an error stays a gap, asked again next time, but does not hold up the
    // days after the newest draw: they come, and the exit code still says that not all is well.
    replaceHistory(gap);
    server_.set(pathOf(2015, 4, 24), {404, "Not Found", ""});
    const test::CliResult fourth = update(server_.base(), "08.05.2015");
    EXPECT_EQ(fourth.code, 1);
    // 08.05 still answers with the draw set earlier, so it is stored although the gap failed.
    EXPECT_EQ(fourth.out, "08.05.2015 1 2 3 4 5 6 7\n");
    EXPECT_NE(fourth.err.find("24.04.2015: Der Server antwortet „HTTP/1.1 404 Not Found“"), std::string::npos) << fourth.err;
}

// Across the day the game began to draw twice a week: Fridays a week apart before it, then every Tuesday
// and Friday; Euro numbers up to 12 only from that day on, and a refusal names the era.
TEST_F(CliUpdate, FridaysThenTuesdaysAndFridaysWithTheirEurosEra) {
    // History ending Friday 04.03.2022. The days asked are three Fridays a week apart, then
    // Tuesday 29.03, Friday 01.04 and Tuesday 05.04.2022.
    replaceHistory(makeDemoHistory(dayNumber(2022, 3, 4)));
    server_.set(pathOf(2022, 3, 11), {200, "OK", "x,1,2,3,4,5,9,10"});
    server_.set(pathOf(2022, 3, 18), {200, "OK", ""});
    // Euro numbers 11 and 12 are accepted on 25.03.2022, the first day after the era ending
    // 24.03.2022.
    server_.set(pathOf(2022, 3, 25), {200, "OK", "x,6,7,8,9,10,11,12"});
    server_.set(pathOf(2022, 3, 29), {200, "OK", "x,11,12,13,14,15,1,12"});
    server_.set(pathOf(2022, 4, 1), {200, "OK", ""});
    server_.set(pathOf(2022, 4, 5), {200, "OK", ""});

    const test::CliResult r = update(server_.base(), "05.04.2022");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "11.03.2022 1 2 3 4 5 9 10\n"
              "25.03.2022 6 7 8 9 10 11 12\n"
              "29.03.2022 11 12 13 14 15 1 12\n");
    // The exact list of requests proves that no Tuesday is asked before 29.03.2022.
    EXPECT_EQ(server_.targets(), (std::vector<std::string>{pathOf(2022, 3, 11), pathOf(2022, 3, 18), pathOf(2022, 3, 25),
                                                           pathOf(2022, 3, 29), pathOf(2022, 4, 1), pathOf(2022, 4, 5)}));

    // Before that day a Euro number 11 is no draw of its era: the update ends there and says why.
    SetUp();
    replaceHistory(makeDemoHistory(dayNumber(2021, 12, 24)));
    LocalHttpServer server;
    server.set(pathOf(2021, 12, 31), {200, "OK", "x,1,2,3,4,5,2,11"});
    const test::CliResult refused = update(server.base(), "14.01.2022");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("Am 31.12.2021 gab es nur die Eurozahlen 1 bis 10 (vom 10.10.2014 bis 24.03.2022)."),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(added().empty());
    // Only 31.12.2021 is asked; the refusal stops the run before 07.01 and 14.01.2022.
    EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(CliUpdate, ThroughTheProxy) {
    // The server acts as the proxy for an address that does not exist: every request goes through it.
    server_.set(pathOf(2015, 5, 8), {301, "Moved Permanently", "", "/neu"});
    server_.set("/neu", {200, "OK", "x,1,2,3,4,5,6,7"});
    // The proxy is the local server itself, while the draw server name is one that does not
    // resolve.
    settings("127.0.0.1", std::to_string(server_.port()));
    const test::CliResult r = update("ziehungen.invalid", "08.05.2015");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "08.05.2015 1 2 3 4 5 6 7\n");
    const auto seen = server_.seen();
    // Two requests: the first day and its redirect target. Both go through the proxy and name the
    // draw server as host.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& s : seen) {
        EXPECT_TRUE(s.viaProxy);
        EXPECT_EQ(s.host, "ziehungen.invalid");
    }
}

TEST_F(CliUpdate, NothingIsAskedWithoutAServerABadProxyPortOrWhileAnotherUpdateRuns) {
    struct Case {
        const char* name;
        std::string server, proxyPort, message;
        int code = 1;
        std::string today = "03.07.2015";
    };
    // Each case fails before anything is asked: no server, a non-http address, a proxy port with
    // letters, or --today three days after the real clock. The last of these is a usage error,
    // code 2.
    const std::vector<Case> cases = {
        {"no server", "", "80", "Kein Ziehungsserver eingetragen."},
        {"not http", "ftp://127.0.0.1", "80", "keine http- oder https-Adresse"},
        {"proxy port no number", server_.base(), "8o8o", "'8o8o' ist keine gültige ganze Zahl."},
        {"today after the clock's day", server_.base(), "80", "lies after today", 2, formatDate(today() + 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings("127.0.0.1", c.proxyPort);
        const test::CliResult r = update(c.server, c.today);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    {
        // Holds the folder's update lock as another program would, so the update refuses with code
        // 1 until the lock goes out of scope at the end of the block.
        const UpdateLock another(folder_);
        settings("", "80");
        const test::CliResult r = update(server_.base(), "03.07.2015");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("schon von einem anderen Programm aktualisiert"), std::string::npos) << r.err;
    }
    // No case reached the server, and the draw file gained nothing.
    EXPECT_TRUE(server_.seen().empty());
    EXPECT_EQ(added().size(), 0u);
}

// A published results file as the source: what the folder lacks is added, exactly as importing the
// whole file adds it; a file that disagrees with one stored draw changes nothing.
TEST_F(CliUpdate, APublishedResultsFileAddsWhatIsMissingOrNothing) {
    const std::vector<Ziehung> published = makeDemoHistory(dayNumber(2026, 12, 8));
    server_.set("/ergebnisse/euro.csv?jahr=alle", {200, "OK", writeDrawTable(published)});
    // Same update command, but with --results naming a published results file instead of --server.
    auto results = [&](const std::string& path) {
        return test::runCli({"update", "--folder", folder_.string(), "--settings", (folder_ / "settings.conf").string(),
                             "--results", server_.base() + path, "--today", "11.12.2026"},
                            folder_.string());
    };
    // The folder holds the first 100 published draws; after the update it must equal the whole
    // published list.
    replaceHistory(std::vector<Ziehung>(published.begin(), published.begin() + 100));
    const test::CliResult r = results("/ergebnisse/euro.csv?jahr=alle");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(DrawFile(folder_).read().draws, published);
    EXPECT_NE(r.out.find("08.12.2026 "), std::string::npos);

    // One stored draw differs: nothing is stored, the date and both versions are named.
    std::vector<Ziehung> changed(published.begin(), published.begin() + 100);
    // Changes the second Euro number of draw 50 between 1 and 2. If that makes it equal to the
    // first (Euros 1 and 2 become 1 and 1), it uses 3, so the stored draw stays valid but differs
    // from the published one.
    changed[50].numbers[7] = changed[50].numbers[7] == 1 ? 2 : 1;
    if (changed[50].numbers[7] == changed[50].numbers[6]) changed[50].numbers[7] = 3;
    replaceHistory(changed);
    const std::string before = bytesOf(folder_ / DrawFile::kFileName);
    const test::CliResult disagree = results("/ergebnisse/euro.csv?jahr=alle");
    EXPECT_EQ(disagree.code, 1);
    EXPECT_NE(disagree.err.find("weicht von den gespeicherten Ziehungen ab"), std::string::npos) << disagree.err;
    // The error names the date and the stored numbers of the draw that differs.
    EXPECT_NE(disagree.err.find(formatDate(changed[50].date) + " ist mit " + numbersText(changed[50])), std::string::npos)
        << disagree.err;
    EXPECT_TRUE(bytesOf(folder_ / DrawFile::kFileName) == before);

    // A download cut off stores nothing.
    replaceHistory(std::vector<Ziehung>(published.begin(), published.begin() + 100));
    const std::string kept = bytesOf(folder_ / DrawFile::kFileName);
    CannedAnswer cut{200, "OK", writeDrawTable(published)};
    // Only half the file is sent, so the download is cut off.
    cut.sentBytes = static_cast<long>(cut.body.size()) / 2;
    server_.set("/halb.csv", cut);
    const test::CliResult half = results("/halb.csv");
    EXPECT_EQ(half.code, 1);
    EXPECT_NE(half.err.find("abgebrochen nach"), std::string::npos) << half.err;
    EXPECT_TRUE(bytesOf(folder_ / DrawFile::kFileName) == kept);
}

// Separate programs on one folder at once: an update beside an import or beside another update. The file
// stays in strictly rising order with one draw a date, and whatever either reported stored is in it.
// TOMBOLIX_RACE_RUNS=N runs each pairing N times (default 5).
class CliUpdateRace : public CliUpdate {
protected:
    // Checks that dates rise strictly, so there is one draw per date, and that every day either
    // program printed as stored is in the file.
    void expectWholeAndOrdered(const std::set<DayNumber>& reported) {
        const std::vector<Ziehung> draws = DrawFile(folder_).read().draws;
        for (std::size_t i = 1; i < draws.size(); ++i)
            ASSERT_LT(draws[i - 1].date, draws[i].date) << formatDate(draws[i].date);
        std::set<DayNumber> stored;
        for (const Ziehung& z : draws) stored.insert(z.date);
        for (const DayNumber day : reported) EXPECT_TRUE(stored.contains(day)) << formatDate(day) << " was lost";
    }
    // Collects the dates from the first ten characters of each line of a program's output that is
    // at least that long.
    static std::set<DayNumber> printedDays(const fs::path& out) {
        std::set<DayNumber> days;
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.size() >= 10) days.insert(dateArgumentDay(line.substr(0, 10)));
        return days;
    }
    // Reads "dd.mm.yyyy" by fixed positions: "08.12.2026" gives year 2026, month 12, day 8.
    static DayNumber dateArgumentDay(const std::string& text) {
        return dayNumber(std::stoi(text.substr(6, 4)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(0, 2)));
    }
};

TEST_F(CliUpdateRace, UpdateBesideImportAndBesideUpdate) {
    const std::vector<Ziehung> truth = makeDemoHistory(dayNumber(2026, 12, 8));
    // The folder keeps all but the newest twelve draws; the server answers each of those twelve
    // days.
    const std::size_t kept = truth.size() - 12;
    for (std::size_t i = kept; i < truth.size(); ++i) {
        const Ziehung& z = truth[i];
        std::string line = "x";
        for (int n = 0; n < 5; ++n) line += "," + std::to_string(z.main(n));
        line += "," + std::to_string(z.euro(0)) + "," + std::to_string(z.euro(1));
        server_.set(drawRequestPath(z.date), {200, "OK", line});
    }
    // The import file holds the last four of those twelve draws, so import and update compete for
    // the same days.
    const std::string importFile = file("neu.csv", writeDrawTable({truth.end() - 4, truth.end()}));
    for (int run = 0; run < test::raceRuns(5); ++run) {
        for (const bool twoUpdates : {false, true}) {
            SCOPED_TRACE(std::string(twoUpdates ? "update beside update" : "update beside import") + ", run " +
                         std::to_string(run));
            // Each run starts again from the shortened history.
            replaceHistory({truth.begin(), truth.begin() + static_cast<std::ptrdiff_t>(kept)});
            // Two separate processes of the command line program run on one folder at once, each
            // writing its output to its own file.
            const pid_t first = test::startProgram(tombolix::test::cliProgram(),
                                                   arguments(server_.base(), "08.12.2026"), folder_ / "first.out");
            const pid_t second =
                twoUpdates
                    ? test::startProgram(tombolix::test::cliProgram(), arguments(server_.base(), "08.12.2026"),
                                         folder_ / "second.out")
                    : test::startProgram(tombolix::test::cliProgram(),
                                         {"import", importFile, "--folder", folder_.string()}, folder_ / "second.out");
            ASSERT_GT(first, 0);
            ASSERT_GT(second, 0);
            const int firstCode = test::waitForProgram(first);
            const int secondCode = test::waitForProgram(second);
            // Exit 1 is accepted as well as 0, as one program may have to stop while the other
            // works on the folder; only lost or misordered draws fail the test.
            EXPECT_TRUE(firstCode == 0 || firstCode == 1) << firstCode;
            EXPECT_TRUE(secondCode == 0 || secondCode == 1) << secondCode;
            std::set<DayNumber> reported = printedDays(folder_ / "first.out");
            if (twoUpdates) reported.merge(printedDays(folder_ / "second.out"));
            expectWholeAndOrdered(reported);
            // Stops at the first failure rather than repeating it in every later run.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
#endif
