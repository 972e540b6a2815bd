/*
 * Parses one HTTP/1.x answer as its bytes arrive, in pieces of any size. feed appends to a pending
 * buffer and moves a state machine from Head through Body to Complete, or to Failed with a
 * message. The head step skips interim 1xx answers and picks the body framing from the headers: a
 * declared length, chunks, or everything until connectionClosed. The body step then follows that
 * framing. maxBody caps the body at every step, and tooLarge_ marks that the cap caused the
 * failure.
 */
#include "core/http/http_reader.h"

#include <algorithm>
#include <cctype>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

// A head that still lacks its empty line past 64 KiB fails instead of waiting for more.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;

std::string_view trimmedHeaderValue(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::size_t> decimal(std::string_view text) {
    // Eighteen digits stay below 10^18, within 64 bits. Signs, blanks and empty texts are refused.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::size_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

std::optional<std::size_t> hexadecimal(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    std::size_t value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::size_t>(digit);
    }
    return value;
}

// Rounds up to whole MiB: 1 byte gives "1", and 1048577 bytes give "2".
std::string megabytes(std::size_t bytes) { return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)); }

}  // namespace

HttpAnswerReader::HttpAnswerReader(std::size_t maxBody) : maxBody_(maxBody) {}

std::optional<std::string> HttpAnswerReader::header(std::string_view name) const {
    for (const auto& [key, value] : headers_)
        if (sameText(key, name)) return value;
    return std::nullopt;
}

std::optional<std::string_view> HttpAnswerReader::lineAt(std::size_t& pos) const {
    const std::size_t end = pending_.find('\n', pos);
    // When no newline has arrived yet, pos stays put, so the same line is read again once more
    // bytes come.
    if (end == std::string::npos) return std::nullopt;
    std::string_view line(pending_.data() + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    return line;
}

void HttpAnswerReader::fail(std::string why) {
    state_ = State::Failed;
    failure_ = std::move(why);
    pending_.clear();
}

HttpAnswerReader::State HttpAnswerReader::feed(std::string_view bytes) {
    if (state_ == State::Complete || state_ == State::Failed) return state_;
    pending_.append(bytes);
    if (state_ == State::Head) readHead();
    // Both steps run in one call, so body bytes that arrive with the head are used at once. A
    // Content-Length of 0 completes here even with nothing pending.
    if (state_ == State::Body) readBody();
    return state_;
}

void HttpAnswerReader::readHead() {
    for (;;) {
        // The head ends with an empty line; interim answers (1xx) come before the real one.
        std::size_t end = pending_.find("\r\n\r\n");
        std::size_t skip = 4;
        const std::size_t bare = pending_.find("\n\n");
        // Whichever blank line comes first ends the head: CR LF CR LF skips 4 bytes, and a bare LF
        // LF skips 2.
        if (bare != std::string::npos && (end == std::string::npos || bare < end)) end = bare, skip = 2;
        if (end == std::string::npos) {
            if (pending_.size() > kMaxHeadBytes) fail(message(Msg::HttpMalformed, {"head"}));
            return;
        }
        const std::string head = pending_.substr(0, end);
        pending_.erase(0, end + skip);
        if (!readHeadLines(head)) return;
        // For example, a "HTTP/1.1 100 Continue" head followed by a "HTTP/1.1 200 OK" head in the
        // same buffer: the 100 head is dropped with its headers, and the loop reads the 200 head.
        if (status_ >= 100 && status_ < 200) {
            headers_.clear();
            status_ = 0;
            continue;
        }
        break;
    }
    if (const auto encoding = header("Transfer-Encoding")) {
        // Only "chunked", in any case, is accepted, so a list such as "gzip, chunked" fails.
        // Transfer-Encoding is checked before Content-Length and wins over it.
        if (!sameText(trimmedHeaderValue(*encoding), "chunked"))
            return fail(message(Msg::HttpMalformed, {"Transfer-Encoding"}));
        chunked_ = true;
    } else if (const auto length = header("Content-Length")) {
        declared_ = decimal(trimmedHeaderValue(*length));
        if (!declared_) return fail(message(Msg::HttpMalformed, {"Content-Length"}));
        // Every Content-Length copy must equal the first: "5" and "5" pass, while "5" and "6"
        // fail.
        for (const auto& [key, value] : headers_)
            if (sameText(key, "Content-Length") && decimal(trimmedHeaderValue(value)) != declared_)
                return fail(message(Msg::HttpMalformed, {"Content-Length"}));
        // A declared length above the cap fails before any body byte is read.
        if (*declared_ > maxBody_) {
            tooLarge_ = true;
            return fail(message(Msg::AnswerTooLarge, {megabytes(maxBody_)}));
        }
    } else {
        toTheEnd_ = true;
    }
    // 204 and 304 complete with no body, whatever the headers declare.
    if (status_ == 204 || status_ == 304) {
        state_ = State::Complete;
        return;
    }
    state_ = State::Body;
}

bool HttpAnswerReader::readHeadLines(std::string_view head) {
    std::size_t lineEnd = head.find('\n');
    std::string_view statusLine = head.substr(0, lineEnd);
    if (!statusLine.empty() && statusLine.back() == '\r') statusLine.remove_suffix(1);
    // "HTTP/1.1 200 OK"
    const std::size_t first = statusLine.find(' ');
    if (!statusLine.starts_with("HTTP/1.") || first == std::string_view::npos) {
        fail(message(Msg::HttpMalformed, {"status"}));
        return false;
    }
    version_ = std::string(statusLine.substr(0, first));
    const std::string_view rest = statusLine.substr(first + 1);
    const std::optional<std::size_t> code = decimal(rest.substr(0, 3));
    // The code must be exactly three digits from 100 to 999, followed by the end or a space.
    // "HTTP/1.1 200 OK" gives 200 with reason "OK", while "HTTP/1.1 2000" fails.
    if (rest.size() < 3 || !code || *code < 100 || *code > 999 || (rest.size() > 3 && rest[3] != ' ')) {
        fail(message(Msg::HttpMalformed, {"status"}));
        return false;
    }
    status_ = static_cast<int>(*code);
    reason_ = std::string(trimmedHeaderValue(rest.size() > 4 ? rest.substr(4) : std::string_view()));
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 1;
        lineEnd = head.find('\n', start);
        std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t colon = line.find(':');
        // A line without a colon, such as a folded continuation, or a line that starts with a
        // colon fails the whole answer.
        if (colon == std::string_view::npos || colon == 0) {
            fail(message(Msg::HttpMalformed, {"header"}));
            return false;
        }
        headers_.emplace_back(std::string(trimmedHeaderValue(line.substr(0, colon))),
                              std::string(trimmedHeaderValue(line.substr(colon + 1))));
    }
    return true;
}

void HttpAnswerReader::takeBody(std::string_view bytes) {
    if (body_.size() + bytes.size() > maxBody_) {
        tooLarge_ = true;
        fail(message(Msg::AnswerTooLarge, {megabytes(maxBody_)}));
        return;
    }
    body_.append(bytes);
}

void HttpAnswerReader::readBody() {
    if (chunked_) return readChunks();
    if (declared_) {
        const std::size_t wanted = *declared_ - body_.size();
        takeBody(std::string_view(pending_).substr(0, std::min(wanted, pending_.size())));
        pending_.clear();  // anything past the declared length belongs to no answer
        // The answer is complete only once exactly the declared bytes are in; with fewer, it waits
        // for further feed calls.
        if (state_ != State::Failed && body_.size() == *declared_) state_ = State::Complete;
        return;
    }
    takeBody(pending_);
    pending_.clear();
}

void HttpAnswerReader::readChunks() {
    // pos walks through pending_, and consumed bytes are erased only at the end. A branch that
    // lacks data breaks out, which leaves the partial line or chunk for the next feed.
    std::size_t pos = 0;
    while (state_ == State::Body) {
        if (chunk_ == Chunk::Size) {
            const auto line = lineAt(pos);
            if (!line) break;
            // Chunk extensions after ';' are ignored. The size is checked against the cap before
            // its data arrives.
            const std::string_view size = trimmedHeaderValue(line->substr(0, line->find(';')));
            const auto bytes = hexadecimal(size);
            if (!bytes) {
                fail(message(Msg::HttpMalformed, {"chunk"}));
                return;
            }
            if (body_.size() + *bytes > maxBody_) {
                tooLarge_ = true;
                fail(message(Msg::AnswerTooLarge, {megabytes(maxBody_)}));
                return;
            }
            chunkLeft_ = *bytes;
            // For example, "5\r\nhello\r\n0\r\n\r\n" passes through Size 5, Data "hello", DataEnd
            // on the empty line, and Size 0. It then enters Trailer, where the empty line
            // completes the answer.
            chunk_ = *bytes == 0 ? Chunk::Trailer : Chunk::Data;
        } else if (chunk_ == Chunk::Data) {
            const std::size_t take = std::min(chunkLeft_, pending_.size() - pos);
            if (take == 0) break;
            takeBody(std::string_view(pending_).substr(pos, take));
            pos += take;
            chunkLeft_ -= take;
            if (chunkLeft_ == 0) chunk_ = Chunk::DataEnd;
        } else if (chunk_ == Chunk::DataEnd) {
            const auto line = lineAt(pos);
            if (!line) break;
            if (!line->empty()) {
                fail(message(Msg::HttpMalformed, {"chunk"}));
                return;
            }
            chunk_ = Chunk::Size;
        } else {  // trailer lines up to an empty one: the last chunk's end
            const auto line = lineAt(pos);
            if (!line) break;
            if (line->empty()) state_ = State::Complete;
        }
    }
    if (state_ != State::Failed) pending_.erase(0, pos);
}

std::string HttpAnswerReader::shortfall() const {
    // For example, 40 of 100 declared bytes give the cut-off message with "40" and "100". Without
    // a declared length only the received count is reported.
    if (declared_) return message(Msg::HttpCutOff, {std::to_string(body_.size()), std::to_string(*declared_)});
    return message(Msg::HttpCutOffUnknownLength, {std::to_string(body_.size())});
}

HttpAnswerReader::State HttpAnswerReader::connectionClosed() {
    if (state_ == State::Complete || state_ == State::Failed) return state_;
    // Only a body without framing ends properly on close. A head, a short declared body or
    // unfinished chunks fail.
    if (state_ == State::Body && toTheEnd_) {
        state_ = State::Complete;
        return state_;
    }
    fail(shortfall());  // in the head no body has come: "… nach 0 Bytes …"
    return state_;
}

}  // namespace tombolix
