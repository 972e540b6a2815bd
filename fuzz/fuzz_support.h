#pragma once
// What the fuzz targets share: the entry point's declaration, a check that stops the run, a reader that
// turns the input's bytes into values, and the core's UTF-8 validator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/base/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tombolix::fuzz {

// A broken invariant aborts: libFuzzer then saves the input, and the replay test fails. Never inlined, so
// the stack trace names the line of the broken check.
[[gnu::noinline]] inline void require(bool holds) {
    if (!holds) std::abort();
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Takes values from the front of the input; past its end every value is zero.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Little-endian; the statements keep the order of the bytes fixed.
    std::uint16_t u16() {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    std::uint32_t u32() {
        const std::uint32_t low = u16();
        return low | std::uint32_t{u16()} << 16;
    }
    double f64() {
        const std::uint64_t low = u32();
        const std::uint64_t bits = low | std::uint64_t{u32()} << 32;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // minimum … maximum, from one byte or, for a range over 256 values, two.
    int inRange(int minimum, int maximum) {
        const int width = maximum - minimum + 1;
        const int raw = width <= 256 ? byte() : u16();
        return minimum + raw % width;
    }

    std::size_t remaining() const { return size_ - pos_; }
    std::string_view rest() {
        const std::string_view r = asText(data_ + pos_, size_ - pos_);
        pos_ = size_;
        return r;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

using tombolix::isValidUtf8;

}  // namespace tombolix::fuzz
