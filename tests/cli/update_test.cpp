// "update" against a real HTTP server on 127.0.0.1: what is stored for each kind of answer, what is
// printed, and that the draw file is whole afterwards.
#ifdef TOMBOLIX_NET
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "../support/local_http_server.h"
#include "app/dates.h"
#include "draws/draw_file.h"
#include "draws/online_update.h"
#include "folder_test.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using namespace tombolix;
using test::CannedAnswer;
using test::LocalHttpServer;

std::string pathOf(int year, int month, int day) { return drawRequestPath(dayNumber(year, month, day)); }

class CliUpdate : public test::FolderTest {
protected:
    CliUpdate() : FolderTest("update") {}
    void SetUp() override {
        FolderTest::SetUp();
        DrawFile(folder_).create(makeDemoHistory(dayNumber(2015, 5, 1)));
        before_ = DrawFile(folder_).read().draws;
    }

    void settings(const std::string& proxyHost, const std::string& proxyPort) {
        std::ofstream out(folder_ / "settings.conf");
        out << "text ProxyHostEdit=" << proxyHost << "\ntext ProxyPortEdit=" << proxyPort << "\n";
    }
    test::CliResult update(const std::string& server, const std::string& today) {
        return test::runCli({"update", "--folder", folder_.string(), "--settings", (folder_ / "settings.conf").string(),
                             "--server", server, "--today", today},
                            folder_.string());
    }
    void replaceHistory(const std::vector<Ziehung>& draws) {
        DrawFile(folder_).replaceWith([&](const DrawFileContent&) { return std::optional(draws); });
        before_ = draws;
    }
    std::vector<Ziehung> added() const {
        const std::vector<Ziehung> all = DrawFile(folder_).read().draws;
        return std::vector<Ziehung>(all.begin() + static_cast<std::ptrdiff_t>(before_.size()), all.end());
    }

    std::vector<Ziehung> before_;
    LocalHttpServer server_;
};

TEST_F(CliUpdate, EveryKindOfAnswerWeekByWeek) {
    server_.set(pathOf(2015, 5, 8), {200, "OK", "x, 3, 12, 25, 40, 49, 2, 5\r\n"});
    server_.set(pathOf(2015, 5, 15), {200, "OK", "a,1,2,3,4,5,6,7\nb,8,9,10,11,12,1,2"});
    server_.set(pathOf(2015, 5, 22), {200, "OK", ""});  // no draw that day
    // 29.05.2015 is not known: 404
    server_.set(pathOf(2015, 6, 5), {500, "Internal Server Error", "x,1,2,3,4,5,6,7"});
    server_.set(pathOf(2015, 6, 12), {302, "Found", "", "/neu/20150612"});
    server_.set("/neu/20150612", {200, "OK", "x,6,7,8,9,10,3,4"});
    server_.set(pathOf(2015, 6, 19), {200, "OK", "x,1,2,3,4,5,6,7", "", 0, true});  // dropped
    server_.set(pathOf(2015, 6, 26), {200, "OK", std::string(2 * 1024 * 1024, '1')});
    server_.set(pathOf(2015, 7, 3), {200, "OK", "x,11,22,33,44,50,1,10"});
    settings("", "80");

    const test::CliResult r = update(server_.base(), "03.07.2015");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "08.05.2015 3 12 25 40 49 2 5\n"
              "15.05.2015 1 2 3 4 5 6 7\n"
              "15.05.2015 8 9 10 11 12 1 2\n"
              "12.06.2015 6 7 8 9 10 3 4\n"
              "03.07.2015 11 22 33 44 50 1 10\n");
    const std::vector<Ziehung> stored = added();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[0].numbers, (std::array<std::uint8_t, 8>{3, 12, 25, 40, 49, 0, 2, 5}));
    EXPECT_EQ(stored[4].date, dayNumber(2015, 7, 3));
    std::vector<Ziehung> all = DrawFile(folder_).read().draws;
    all.resize(before_.size());
    EXPECT_EQ(all, before_) << "the stored draws stay as they were";
    EXPECT_EQ(fs::file_size(folder_ / DrawFile::kFileName) % Ziehung::kSize, 0u);

    EXPECT_NE(r.err.find("08.05.2015\tHTTP/1.1 200 OK\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("29.05.2015\tHTTP/1.1 404 Not Found\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("05.06.2015\tHTTP/1.1 500 Internal Server Error\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("26.06.2015\tAntwort zu groß"), std::string::npos) << r.err;
    // Nine weeks and the redirect (a dropped connection may be tried twice).
    const std::vector<std::string> asked = server_.targets();
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 10u);
    EXPECT_EQ(asked.front(), pathOf(2015, 5, 8));
    EXPECT_EQ(asked.back(), pathOf(2015, 7, 3));

    // The next update goes on after the last stored draw and finds nothing new.
    const std::size_t requests = server_.seen().size();
    const test::CliResult again = update(server_.base(), "09.07.2015");
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(server_.seen().size(), requests);
}

TEST_F(CliUpdate, AnUnreadableAnswerEndsTheUpdateAndKeepsWhatWasStored) {
    struct Case {
        const char* name;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"trailing comma", "x,3,12,25,40,49,2,5,"},
        {"main number out of range", "x,3,12,25,40,51,2,5"},
        {"Euro number out of range", "x,3,12,25,40,49,2,11"},
        {"second line broken", "x,3,12,25,40,49,2,5\nkein Ergebnis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LocalHttpServer server;
        server.set(pathOf(2015, 5, 8), {200, "OK", "x,1,2,3,4,5,6,7"});
        server.set(pathOf(2015, 5, 15), {200, "OK", c.body});
        settings("", "80");
        const test::CliResult r = update(server.base(), "03.07.2015");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "08.05.2015 1 2 3 4 5 6 7\n");
        EXPECT_NE(r.err.find(c.body + "\n"), std::string::npos) << "the whole answer is shown";
        EXPECT_EQ(added().size(), 1u);
        EXPECT_EQ(server.targets().size(), 2u) << "no request after it";
    }
}

// Across the day the game began to draw twice a week: Fridays a week apart before it, then every Tuesday
// and Friday; Euro numbers up to 12 only from that day on, and a refusal names the era.
TEST_F(CliUpdate, FridaysThenTuesdaysAndFridaysWithTheirEurosEra) {
    replaceHistory(makeDemoHistory(dayNumber(2022, 3, 4)));
    server_.set(pathOf(2022, 3, 11), {200, "OK", "x,1,2,3,4,5,9,10"});
    server_.set(pathOf(2022, 3, 25), {200, "OK", "x,6,7,8,9,10,11,12"});
    server_.set(pathOf(2022, 3, 29), {200, "OK", "x,11,12,13,14,15,1,12"});
    settings("", "80");

    const test::CliResult r = update(server_.base(), "05.04.2022");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "11.03.2022 1 2 3 4 5 9 10\n"
              "25.03.2022 6 7 8 9 10 11 12\n"
              "29.03.2022 11 12 13 14 15 1 12\n");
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
    EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(CliUpdate, RedirectLoopAndProxy) {
    // The server acts as the proxy for an address that does not exist: every request goes through it.
    server_.set(pathOf(2015, 5, 8), {301, "Moved Permanently", "", pathOf(2015, 5, 8)});
    server_.set(pathOf(2015, 5, 15), {200, "OK", "x,1,2,3,4,5,6,7"});
    settings("127.0.0.1", std::to_string(server_.port()));
    const test::CliResult r = update("ziehungen.invalid", "16.05.2015");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "15.05.2015 1 2 3 4 5 6 7\n");
    const auto seen = server_.seen();
    ASSERT_GE(seen.size(), 17u) << "the first request, 15 redirects followed, the next week";
    EXPECT_NE(r.err.find("08.05.2015\t"), std::string::npos);
    for (const auto& s : seen) {
        EXPECT_TRUE(s.viaProxy);
        EXPECT_EQ(s.host, "ziehungen.invalid");
    }
}

TEST_F(CliUpdate, NothingIsAskedWithoutAServerOrWithABadProxyPort) {
    struct Case {
        const char* name;
        std::string server, proxyPort, message;
    };
    const std::vector<Case> cases = {
        {"no server", "", "80", "Kein Ziehungsserver eingetragen."},
        {"not http", "ftp://127.0.0.1", "80", "keine http- oder https-Adresse"},
        {"proxy port no number", server_.base(), "8o8o", "'8o8o' ist keine gültige ganze Zahl."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings("127.0.0.1", c.proxyPort);
        const test::CliResult r = update(c.server, "03.07.2015");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(server_.seen().empty());
    EXPECT_EQ(added().size(), 0u);
}

TEST_F(CliUpdate, ASlowAnswerTimesOutAndTheNextWeekIsAsked) {
    server_.set(pathOf(2015, 5, 8), {200, "OK", "x,1,2,3,4,5,6,7", "", 6500});
    server_.set(pathOf(2015, 5, 15), {200, "OK", "x,8,9,10,11,12,1,2"});
    settings("", "80");
    const test::CliResult r = update(server_.base(), "15.05.2015");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "15.05.2015 8 9 10 11 12 1 2\n");
    EXPECT_NE(r.err.find("08.05.2015\tZeitüberschreitung"), std::string::npos) << r.err;
}

}  // namespace
#endif
