// The HTTP answer reader decides alone when an answer is whole: every way of cutting one short must fail,
// however the bytes arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/http/http_reader.h"

namespace tombolix {
namespace {

// What one run of the reader leaves behind, copied out so a case can be checked after the reader
// is gone; body and status only mean something when the state is Complete.
struct Outcome {
    HttpAnswerReader::State state;
    int status;
    std::string body;
    std::string failure;
};

// Feeds the bytes in pieces of `piece` bytes (0: all at once), then closes the connection when asked.
Outcome readIn(const std::string& bytes, std::size_t piece, bool close, std::size_t maxBody = 1024) {
    // The body cap comes from maxBody, and every case uses the default 1024, so a declared 5000,
    // an unbounded 2000 bytes and two chunks of 600 (1200 together) all exceed it.
    HttpAnswerReader reader(maxBody);
    // Piece 0 hands over every byte in one call; any other size goes through the loop below, whose
    // last piece may be shorter: 27 bytes in pieces of 7 arrive as 7, 7, 7 and 6.
    if (piece == 0) reader.feed(bytes);
    else
        for (std::size_t at = 0; at < bytes.size(); at += piece) reader.feed(std::string_view(bytes).substr(at, piece));
    // Closing comes after all bytes, so a body that ends with the connection, or a declared length
    // that never arrives, is only judged here.
    if (close) reader.connectionClosed();
    return {reader.state(), reader.status(), reader.body(), reader.failure()};
}

std::string chunked(const std::vector<std::string>& chunks, bool last = true) {
    std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (const std::string& c : chunks) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx", c.size());
        out += std::string(size) + "\r\n" + c + "\r\n";
    }
    if (last) out += "0\r\n\r\n";
    return out;
}

TEST(HttpAnswerReader, WholeOrCutOffHoweverTheBytesArrive) {
    using State = HttpAnswerReader::State;
    // 27 bytes; cut drops the final character and keeps 26, so the cut case names 26 of 27 bytes
    // and the one declaring 60 more names 27 of 87.
    const std::string draw = "x, 3, 12, 25, 40, 49, 2, 10";
    const std::string cut = draw.substr(0, draw.size() - 1);
    const std::string lengthHead = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(draw.size()) + "\r\n\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        bool close;
        State state;
        std::string body;     // when complete
        std::string failure;  // a part of it, when failed
        int status = 200;
    };
    const std::vector<Case> cases = {
        {"declared length", lengthHead + draw, false, State::Complete, draw, ""},
        {"declared length, then closed", lengthHead + draw, true, State::Complete, draw, ""},
        {"bytes past the declared length are no part of it", lengthHead + draw + "XYZ", true, State::Complete, draw, ""},
        {"cut inside a number", lengthHead + cut, true, State::Failed, "", "abgebrochen nach 26 von 27 Bytes"},
        {"still waiting for the rest", lengthHead + cut, false, State::Body, "", ""},
        {"declared 60 more than sent",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(draw.size() + 60) + "\r\n\r\n" + draw, true, State::Failed,
         "", "abgebrochen nach 27 von 87 Bytes"},
        {"chunked", chunked({"x, 3, 12", ", 25, 40, 49", ", 2, 10"}), false, State::Complete, draw, ""},
        {"chunked with extensions and a trailer",
         "HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n1b;name=value\r\n" + draw + "\r\n0\r\nX-Check: 1\r\n\r\n", false,
         State::Complete, draw, ""},
        {"chunked, the last chunk missing", chunked({"x, 3, 12", ", 25, 40, 49", ", 2, 1"}, false), true, State::Failed, "",
         "Verbindung nach 26 Bytes abgebrochen"},
        {"chunked, cut inside a chunk", chunked({draw}, false).substr(0, 60), true, State::Failed, "", "abgebrochen"},
        {"chunked, the last chunk without its empty line", chunked({draw}).substr(0, chunked({draw}).size() - 2), true,
         State::Failed, "", "abgebrochen"},
        {"chunk size no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n", false,
         State::Failed, "", "keine gültige HTTP-Antwort"},
        {"neither length nor chunks: ends with the connection", "HTTP/1.1 200 OK\r\n\r\n" + draw, true, State::Complete, draw, ""},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + lengthHead + draw, false, State::Complete, draw, ""},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Complete, "", "", 204},
        {"an error status is read whole", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\nboom", false,
         State::Complete, "boom", "", 500},
        {"line ends without CR", "HTTP/1.0 200 OK\nContent-Length: 27\n\n" + draw, false, State::Complete, draw, ""},
        {"cut inside the head", "HTTP/1.1 200 OK\r\nContent-Len", true, State::Failed, "", "Verbindung nach 0 Bytes"},
        {"nothing at all", "", true, State::Failed, "", "Verbindung nach 0 Bytes"},
        {"no HTTP", "<html>\r\n\r\n", false, State::Failed, "", "keine gültige HTTP-Antwort"},
        {"length no number", "HTTP/1.1 200 OK\r\nContent-Length: 2x\r\n\r\nab", false, State::Failed, "",
         "keine gültige HTTP-Antwort (Content-Length)"},
        {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false,
         State::Failed, "", "Content-Length"},
        {"declared beyond the cap", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n", false, State::Failed, "", "zu groß"},
        {"running past the cap", "HTTP/1.1 200 OK\r\n\r\n" + std::string(2000, '1'), false, State::Failed, "", "zu groß"},
        {"chunks past the cap", chunked({std::string(600, '1'), std::string(600, '2')}), false, State::Failed, "", "zu groß"},
    };
    for (const Case& c : cases) {
        // Pieces of 1 and 2 split CRLF pairs, size lines and header names across feeds, and 7 cuts
        // at places unrelated to the structure, so a verdict that depends on how the bytes arrive
        // fails here.
        for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Outcome o = readIn(c.bytes, piece, c.close);
            EXPECT_EQ(o.state, c.state) << o.failure;
            // Body and status are compared only for complete answers; for failed or waiting ones
            // they are not checked.
            if (c.state == State::Complete) {
                EXPECT_EQ(o.body, c.body);
                EXPECT_EQ(o.status, c.status);
            }
            // Every string contains the empty string, so cases with no expected failure text pass
            // whatever the reader reports; only cases naming a text check that it appears
            // somewhere in the failure.
            EXPECT_NE(o.failure.find(c.failure), std::string::npos) << o.failure;
        }
    }
}

TEST(HttpAnswerReader, StatusLineAndHeaders) {
    HttpAnswerReader reader(1024);
    // The Location value has two blanks before it and one after, so the check below shows header
    // values are trimmed on both ends.
    reader.feed("HTTP/1.1 302 Found\r\nLocation:  /neu/20150612 \r\nlast-modified: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
                "Content-Length: 0\r\n\r\n");
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.version(), "HTTP/1.1");
    EXPECT_EQ(reader.status(), 302);
    EXPECT_EQ(reader.reason(), "Found");
    // Header lookup ignores case: the answer says Location and last-modified, the lookups ask for
    // location and Last-Modified.
    EXPECT_EQ(reader.header("location"), "/neu/20150612");
    EXPECT_EQ(reader.header("Last-Modified"), "Sun, 06 Nov 1994 08:49:37 GMT");
    // A header the answer lacks yields a value that tests false.
    EXPECT_FALSE(reader.header("Content-Type"));
}

}  // namespace
}  // namespace tombolix
