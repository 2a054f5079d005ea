/*
 * Puts units into length-prefixed frames and cuts them out of a received stream again. Seal frames
 * an outgoing unit inside its own buffer. For input, the caller fills the span from Cutter::Room,
 * reports the count to Add, and calls Next until it gives nothing. Both directions apply the same
 * size limit through FrameSize.
 */
#include "net/connection/Frames.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Error.h"

using namespace vantor;

namespace frames {
namespace {

constexpr size_t kLongestPrefix = 5;
constexpr std::uint8_t kMoreFollows = 0x80;
constexpr std::uint8_t kValueBits = 0x7F;
constexpr size_t kFirstRoom = 64 << 10;

// The prefix counts toward the limit, so with its three bytes the longest unit is 1,048,573 bytes.
size_t FrameSize(size_t prefixSize, size_t length) {
    const size_t size = prefixSize + length;
    if (size > kLargestFrame)
        throw FormatError("a frame of {} bytes is above the limit of {}", size, kLargestFrame);
    return size;
}

}  // namespace

// Each byte carries seven bits: 127 takes one byte and 128 takes two. Zero still takes one.
int PrefixSize(std::uint32_t length) {
    int size = 1;
    while (length >>= 7) ++size;
    return size;
}

std::int32_t ReadPrefix(ByteView bytes, size_t& position) {
    std::uint32_t value = 0;
    for (size_t index = 0; index < kLongestPrefix; ++index) {
        // A complete prefix can also hold 0, so callers tell the two cases apart by whether
        // `position` moved.
        if (position >= bytes.size() || index >= bytes.size() - position) return 0;
        const std::uint8_t byte = bytes[position + index];
        // The low group comes first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        value |= static_cast<std::uint32_t>(byte & kValueBits) << 7 * index;
        if (!(byte & kMoreFollows)) {
            position += index + 1;
            return static_cast<std::int32_t>(value);
        }
    }
    throw FormatError("Malformed varint.");
}

ByteView Seal(Bytes& buffer, size_t length) {
    const size_t prefixSize = PrefixSize(static_cast<std::uint32_t>(length));
    const size_t size = FrameSize(prefixSize, length);
    if (buffer.size() < size) buffer.resize(size);

    std::uint8_t* next = buffer.data();
    // The unit has to move before the prefix is written over its first bytes. The ranges overlap,
    // hence memmove.
    std::memmove(next + prefixSize, next, length);
    for (; length > kValueBits; length >>= 7) *next++ = static_cast<std::uint8_t>(length | kMoreFollows);
    *next = static_cast<std::uint8_t>(length);
    return {buffer.data(), size};
}

std::span<std::uint8_t> Cutter::Room(size_t wanted) {
    if (m_begin > 0) {
        m_end -= m_begin;
        std::memmove(m_readBuf.data(), m_readBuf.data() + m_begin, m_end);
        m_begin = 0;
    }
    // A stream of small messages keeps a small buffer: a whole megabyte for each connection would stay
    // resident for nothing.
    const size_t needed = std::min(m_end + std::max<size_t>(wanted, 1), kLargestFrame);
    // At least doubles from 64 KiB up to the limit, so a growing stream causes few reallocations.
    if (m_readBuf.size() < needed)
        m_readBuf.resize(
            std::max(needed, std::min(std::max(2 * m_readBuf.size(), kFirstRoom), kLargestFrame)));
    return std::span(m_readBuf).subspan(m_end);
}

std::optional<ByteView> Cutter::Next() {
    const ByteView held = Held();
    size_t prefixSize = 0;
    const std::int32_t length = ReadPrefix(held, prefixSize);
    if (prefixSize == 0) return std::nullopt;
    // A length of 2^31 or more turns negative in ReadPrefix and must not reach the size sum.
    if (length < 0) throw FormatError("Negative length: {}", length);

    const size_t size = FrameSize(prefixSize, length);
    if (held.size() < size) return std::nullopt;
    // Consumes whole frames only; a partial one stays held until more bytes arrive. The bytes
    // themselves stay in place, which keeps the returned view usable.
    m_begin += size;
    return held.subspan(prefixSize, length);
}

}  // namespace frames
