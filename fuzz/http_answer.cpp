// Fuzz target: the bytes of an HTTP answer as a server sends them. The first byte chooses the size of the
// pieces they arrive in; the answer read must not depend on it, and a complete one never has more body than
// the cap or than it declared.
#include <string>

#include "core/http/http_reader.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace {

HttpAnswerReader readIn(std::string_view bytes, std::size_t piece) {
    HttpAnswerReader reader(4096);
    for (std::size_t at = 0; at < bytes.size(); at += piece) reader.feed(bytes.substr(at, piece));
    reader.connectionClosed();
    return reader;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tombolix::fuzz::ByteReader choice(data, size);
    const std::size_t piece = choice.byte() % 16 + 1;
    const std::size_t skip = size < 1 ? size : 1;
    const std::string_view bytes = tombolix::fuzz::asText(data + skip, size - skip);
    const HttpAnswerReader whole = readIn(bytes, bytes.size() + 1);
    const HttpAnswerReader pieces = readIn(bytes, piece);
    require(whole.state() == pieces.state());
    require(whole.body() == pieces.body());
    require(whole.status() == pieces.status());
    require(whole.state() == HttpAnswerReader::State::Complete || whole.state() == HttpAnswerReader::State::Failed);
    if (whole.complete()) {
        require(whole.body().size() <= 4096);
        if (whole.declaredLength()) require(whole.body().size() == *whole.declaredLength());
        require(whole.status() >= 200 && whole.status() <= 999);
    } else {
        require(!whole.failure().empty());
    }
    return 0;
}
