#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantor {

/// Byte positions; both belong to the range.
struct ByteRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

/// What to ask for, and what the answer must be like to count.
struct WebOptions {
    /// An http or https address, or any location of InputFile.
    std::string url;
    /// Where the body goes; empty keeps it in memory. It gathers under this name plus kDraftSuffix and
    /// takes the name only when it is whole, checked and on the storage. A failure leaves no draft.
    std::string savePath;
    bool isHead = false;
    /// For an address out of a remote document, which must not reach the device's own files.
    bool isHttpOnly = false;
    /// An answer with other bytes than these fails; it may end earlier only where the file does.
    std::optional<ByteRange> range;
    std::optional<std::int64_t> expectedSize;
    std::optional<std::string> expectedMd5;  ///< Upper-case hexadecimal.
    /// Seconds of Clock::RealTime for the whole request, and without a new byte. 0 is no limit.
    double timeout = 0;
    double stallTimeout = 0;

    static constexpr const char* kDraftSuffix = ".tmp";
};

enum class WebFailure {
    None,
    Network,  ///< No whole answer came, or a local file cannot be read.
    Status,   ///< The status is not one of success.
    Length,   ///< The answer is not the range or the size asked for.
    Digest,
    Storage,
    TimedOut,
    Aborted,
};

bool IsHttpAddress(std::string_view url);

}  // namespace vantor
