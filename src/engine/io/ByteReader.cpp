/*
 * Decodes and encodes a simple byte format: each Take cuts its bytes off the front of the rest,
 * and every read goes through Take, whose length check guards them all.
 */
#include "engine/io/ByteReader.h"

#include <utility>

#include "engine/base/Error.h"

namespace vantor {

ByteView ByteReader::Take(size_t size) {
    if (size > m_rest.size()) throw FormatError("it ends too early");
    return std::exchange(m_rest, m_rest.subspan(size)).first(size);
}

std::uint32_t ByteReader::TakeNumber() {
    const ByteView bytes = Take(4);
    // The top byte is widened first, since as a promoted int its shift could reach the sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

std::uint32_t ByteReader::TakeCount(size_t leastItemSize) {
    const std::uint32_t count = TakeNumber();
    // Dividing cannot overflow as a product could; `leastItemSize` must not be 0. With 10 bytes
    // left and items of 4, a count of 3 is refused.
    if (count > m_rest.size() / leastItemSize) throw FormatError("it has no room for {} items", count);
    return count;
}

std::string_view ByteReader::TakeText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t group = Take(1)[0];
        // The bytes AC 02 give 44 + (2 << 7) = 300.
        length |= std::uint64_t{group & 0x7Fu} << shift;
        if (group < 0x80) return AsText(Take(length));
    }
    throw FormatError("the length of a text is malformed");
}

void ByteWriter::AddNumber(size_t number) {
    if (!std::in_range<std::uint32_t>(number)) throw Error("{} is too large to store", number);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(number >> shift);
}

void ByteWriter::AddText(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) bytes.push_back(length | 0x80);
    bytes.push_back(length);
    Add(AsBytes(text));
}

}  // namespace vantor
