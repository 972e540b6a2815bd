#pragma once
// Reads one HTTP/1.x answer as its bytes arrive: the status line, the headers, then the body by its declared
// length, in chunks, or up to the end of the connection. It alone decides when an answer is whole, so an
// answer cut off anywhere (inside the head, short of its declared length, before the last chunk) is never
// taken for a complete one.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tombolix {

class HttpAnswerReader {
public:
    enum class State { Head, Body, Complete, Failed };

    // maxBody: a body (or a declared length) beyond this fails as too large.
    explicit HttpAnswerReader(std::size_t maxBody);

    // Takes the next bytes of the connection. Bytes after a complete answer are ignored.
    State feed(std::string_view bytes);
    // The connection has ended: complete when the body runs to the end of the connection, otherwise the
    // answer was cut off.
    State connectionClosed();

    State state() const { return state_; }
    bool complete() const { return state_ == State::Complete; }
    // Why the answer failed (German, from the message table); empty otherwise.
    const std::string& failure() const { return failure_; }
    bool tooLarge() const { return tooLarge_; }

    // How much of the body came before the answer ended: "abgebrochen nach N von M Bytes", or without a
    // declared length "Verbindung nach N Bytes abgebrochen".
    std::string shortfall() const;

    bool headRead() const { return status_ != 0; }
    int status() const { return status_; }
    const std::string& version() const { return version_; }  // "HTTP/1.1"
    const std::string& reason() const { return reason_; }
    // The first header of that name (compared without case), its value trimmed.
    std::optional<std::string> header(std::string_view name) const;
    std::optional<std::size_t> declaredLength() const { return declared_; }
    bool chunked() const { return chunked_; }

    const std::string& body() const { return body_; }

private:
    enum class Chunk { Size, Data, DataEnd, Trailer };
    void readHead();
    bool readHeadLines(std::string_view head);
    void readBody();
    void readChunks();
    void takeBody(std::string_view bytes);
    void fail(std::string why);
    // The next line of pending_ from pos, without its CR LF (or LF); nullopt while it is not whole.
    std::optional<std::string_view> lineAt(std::size_t& pos) const;

    std::size_t maxBody_;
    State state_ = State::Head;
    std::string failure_;
    bool tooLarge_ = false;
    std::string pending_;  // bytes not yet taken

    int status_ = 0;
    std::string version_;
    std::string reason_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::optional<std::size_t> declared_;
    bool chunked_ = false;
    bool toTheEnd_ = false;  // the body runs to the end of the connection

    Chunk chunk_ = Chunk::Size;
    std::size_t chunkLeft_ = 0;
    std::string body_;
};

}  // namespace tombolix
