// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads a fuzzer's input bytes front to back. Past the end every read gives zero, so a
// decoder never needs to check for the end before it reads; it checks Empty() to stop.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return offset_ >= size_; }

    std::uint8_t Byte() { return offset_ < size_ ? data_[offset_++] : 0; }

    std::uint16_t U16() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }

    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | (std::uint32_t{U16()} << 16);
    }

    std::int32_t I32() { return std::bit_cast<std::int32_t>(U32()); }
    std::int16_t I16() { return std::bit_cast<std::int16_t>(U16()); }
    std::int8_t I8() { return std::bit_cast<std::int8_t>(Byte()); }

    // Any float, NaNs, infinities and subnormals included.
    float FloatBits() { return std::bit_cast<float>(U32()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

// Stops the run with a message when `condition` fails; libFuzzer reports the abort as a
// finding and saves the input that caused it.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
