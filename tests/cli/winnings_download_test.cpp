// "winnings --download": the quotes of the draw from a real HTTP server on 127.0.0.1, read as --quotes
// reads a file.
#ifdef TOMBOLIX_NET
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../support/local_http_server.h"
#include "core/base/dates.h"
#include "core/eval/quote_response.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using tombolix::test::LocalHttpServer;

using tombolix::test::kHistory;

TEST(CliWinningsDownload, TheDrawsQuotesAsFromAFile) {
    // The process id in the folder name keeps concurrent runs of this test from sharing files.
    const fs::path folder = fs::temp_directory_path() / ("tombolix-winnings-download-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string tips = (folder / "tips.txt").string();
    // This writes two tab-separated tips with CRLF line ends, read through --list.
    std::ofstream(tips, std::ios::binary) << "1\t15\t33\t44\t45\t\t\t8\t2\r\n1\t15\t17\t44\t45\t\t\t3\t2\r\n";
    // The same answer text is both served over HTTP and written to a file, so equal output proves
    // the download is read exactly as --quotes reads the file.
    const std::string answer = "Quoten,10.05.2013;1.234.567,00;unbesetzt;500.000,00;40.000,00;3.000,00;200,00;90,00;"
                               "45,00;18,00;14,00;12,50;9,00;8,60 EUR;";
    const std::string quotes = (folder / "quoten.txt").string();
    std::ofstream(quotes, std::ios::binary) << answer;
    const std::string settings = (folder / "settings.conf").string();

    LocalHttpServer server;
    // The request path is derived from the draw day 10.05.2013; the server answers at that target.
    const std::string path = tombolix::quoteRequestPath(tombolix::dayNumber(2013, 5, 10));
    server.set(path, {200, "OK", answer});
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"winnings", "--folder", kHistory, "--settings", settings, "--list", tips});
        return tombolix::test::runCli(args, kHistory);
    };
    const auto fromFile = run({"--quotes", quotes});
    const auto downloaded = run({"--download", "--server", server.base()});
    ASSERT_EQ(downloaded.code, 0) << downloaded.err;
    EXPECT_EQ(downloaded.out, fromFile.out);
    // On success, stderr holds only the received byte count.
    EXPECT_EQ(downloaded.err, std::to_string(answer.size()) + " Bytes empfangen\n");
    // Exactly one request was made, and it went to the computed path.
    EXPECT_EQ(server.targets(), std::vector<std::string>{path});

    // A failed answer writes nothing and says why; without a server nothing is asked.
    server.set(path, {404, "Not Found", ""});
    const auto failed = run({"--download", "--server", server.base()});
    // A 404 gives exit code 1 and no stdout; stderr names the HTTP status and the failed load.
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find("Fehlgeschlagen: 404 Not Found"), std::string::npos) << failed.err;
    EXPECT_NE(failed.err.find("konnte Quote nicht laden"), std::string::npos) << failed.err;
    // A cut-off answer is no answer: nothing is loaded, whatever the part that came would have said.
    tombolix::test::CannedAnswer cut{200, "OK", answer};
    cut.sentBytes = static_cast<long>(answer.size()) - 3;  // "8,60 EUR;" becomes "8,60 E"
    server.set(path, cut);
    const auto cutOff = run({"--download", "--server", server.base()});
    EXPECT_EQ(cutOff.code, 1);
    EXPECT_EQ(cutOff.out, "");
    // The message counts the bytes received against the full size. Here that is answer.size() − 3
    // of answer.size().
    EXPECT_NE(cutOff.err.find("abgebrochen nach " + std::to_string(answer.size() - 3) + " von " +
                              std::to_string(answer.size()) + " Bytes"),
              std::string::npos)
        << cutOff.err;
    const auto noServer = run({"--download"});
    EXPECT_EQ(noServer.code, 1);
    EXPECT_NE(noServer.err.find("Kein Ziehungsserver eingetragen."), std::string::npos) << noServer.err;
    // There are three requests: the success, the 404 and the cut-off answer. The run without
    // --server added none.
    EXPECT_EQ(server.targets().size(), 3u);
    // Asking for --download and --quotes together is refused as a usage error with exit code 2.
    EXPECT_EQ(run({"--download", "--quotes", quotes}).code, 2);
    fs::remove_all(folder);
}

}  // namespace
#endif
