#pragma once
// What the fuzz targets share: the entry point's declaration, a check that stops the run, a reader that
// turns the input's bytes into values, and a UTF-8 validator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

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

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
inline bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < low || c > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        i += length;
    }
    return true;
}

}  // namespace tombolix::fuzz
