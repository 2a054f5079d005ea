#pragma once

#include <optional>

#include "engine/base/Bytes.h"

/// The game server's stream is a row of frames: a varint length, then a unit of that many bytes, which
/// is a message's id and body. See docs/network.md.
namespace frames {

constexpr size_t kLargestFrame = 1 << 20;  ///< Bytes, with the prefix.
constexpr size_t kIdSize = 2;

/// The bytes that the varint of `length` takes: 1 to 5.
int PrefixSize(std::uint32_t length);

/// Reads a prefix and moves `position` past it. When the bytes end first, it gives 0 and does not move.
std::int32_t ReadPrefix(vantor::ByteView bytes, size_t& position);

/// Turns the unit in the first `length` bytes of `buffer` into a frame, in place. Too long is an Error.
vantor::ByteView Seal(vantor::Bytes& buffer, size_t length);

/// Collects a stream's bytes and cuts them into units. Its buffer grows to what the stream has needed at
/// once, up to a largest frame, and is never given back, so a steady stream allocates nothing.
class Cutter {
public:
    /// Where the next bytes go, at least `wanted` of them while the buffer stays within a largest frame;
    /// Add then says how many came. It moves the bytes that are held.
    std::span<std::uint8_t> Room(size_t wanted = 1);
    void Add(size_t count) { m_end += count; }

    /// The next whole unit, valid until Room is called. A bad or oversized prefix is a FormatError.
    std::optional<vantor::ByteView> Next();
    vantor::ByteView Held() const { return vantor::ByteView(m_readBuf).subspan(m_begin, m_end - m_begin); }
    void Clear() { m_begin = m_end = 0; }

private:
    vantor::Bytes m_readBuf;
    size_t m_begin = 0;
    size_t m_end = 0;
};

}  // namespace frames
