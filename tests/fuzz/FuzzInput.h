#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"

/// What each fuzz target shares. A target's entry takes bytes that the reader must not trust; the reader
/// may refuse them with a vantor::Error, and anything else that leaves it (another exception, a crash, a
/// hang or a runaway allocation) is a fault.
namespace fuzz {

inline vantor::ByteView Bytes(const std::uint8_t* data, size_t size) {
    return {data, size};
}

inline std::string_view Text(const std::uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`; its refusal is a result like any other.
template <class Read>
void Refusing(Read read) {
    try {
        read();
    } catch (const vantor::Error&) {
    }
}

/// The parts of an input that several documents make up, cut at each line of its own "----". Seeds
/// stay readable that way, and the fuzzer learns the separator from them.
inline std::vector<std::string_view> Parts(std::string_view input) {
    constexpr std::string_view kSeparator = "\n----\n";
    std::vector<std::string_view> parts;
    for (size_t begin = 0;;) {
        const size_t end = input.find(kSeparator, begin);
        parts.push_back(input.substr(begin, end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + kSeparator.size();
    }
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);
