#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace vantor {

/// Takes little-endian numbers and texts off the front of bytes that it does not trust. Reading past
/// the end is a FormatError. What it gives points into those bytes.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_rest(bytes) {}

    ByteView Rest() const { return m_rest; }
    bool IsAtEnd() const { return m_rest.empty(); }

    ByteView Take(size_t size);
    std::uint32_t TakeNumber();
    /// A number of items of at least `leastItemSize` bytes each, checked against the bytes left.
    std::uint32_t TakeCount(size_t leastItemSize);
    /// A length in groups of seven bits, lowest first, and then that many bytes.
    std::string_view TakeText();

private:
    ByteView m_rest;
};

/// Writes what a ByteReader reads.
struct ByteWriter {
    void Add(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    /// An Error when it does not fit 32 bits.
    void AddNumber(size_t number);
    void AddText(std::string_view text);

    Bytes bytes;
};

}  // namespace vantor
