/*
 * Reads and writes single bits in byte arrays, ints and 64-bit integers. Both directions go
 * through a one-bit mask; the byte array versions first check the index, then split it into a byte
 * and a bit within it.
 */
#include "host/BitOperator.h"

#include "engine/meta/Type.h"

using vantor::Bytes;

namespace {

// The unsigned 64-bit one lets the shift reach the sign bit, and the & keeps the shift count in
// range: for a 32-bit int, index 32 gives 0, while -1 & 31 is 31, the top bit.
template <class T>
T Bit(int index) {
    constexpr int kWidth = sizeof(T) * 8;
    return index < kWidth ? static_cast<T>(std::uint64_t{1} << (index & (kWidth - 1))) : 0;
}

// Past the width the mask is 0, so both branches give the value back.
template <class T>
T WithBit(T value, int index, bool flag) {
    return flag ? value | Bit<T>(index) : value & ~Bit<T>(index);
}

// The sign test is needed because division rounds towards zero: -1 / 8 is 0, which would pass as
// the first byte.
bool Holds(const Bytes& bytes, int index) {
    return index >= 0 && index / 8 < std::ssize(bytes);
}

}  // namespace

bool BitOperator::GetBitFlag(const Bytes& bytes, int index) {
    return Holds(bytes, index) && GetBitFlag(bytes[index / 8], index % 8);
}

bool BitOperator::SetBitFlag(Bytes& bytes, int index, bool flag) {
    if (!Holds(bytes, index)) return false;
    // Index 10 changes bit 2 of byte 1.
    bytes[index / 8] = WithBit(bytes[index / 8], index % 8, flag);
    return true;
}

bool BitOperator::GetBitFlag(int value, int index) {
    return (value & Bit<int>(index)) != 0;
}

bool BitOperator::GetBitFlag(std::int64_t value, int index) {
    return (value & Bit<std::int64_t>(index)) != 0;
}

int BitOperator::SetBitFlag(int value, int index, bool flag) {
    return WithBit(value, index, flag);
}

std::int64_t BitOperator::SetBitFlag(std::int64_t value, int index, bool flag) {
    return WithBit(value, index, flag);
}

VANTOR_TYPE(BitOperator, [](vantor::Type<BitOperator>& type) {
    using vantor::Overload;
    type.ForAnyThread();
    type.Member("GetBitFlag", Overload<const Bytes&, int>(&BitOperator::GetBitFlag), "bytes, index");
    type.Member("GetBitFlag", Overload<int, int>(&BitOperator::GetBitFlag), "value, index");
    type.Member("GetBitFlag", Overload<std::int64_t, int>(&BitOperator::GetBitFlag), "value, index");
    type.Member("SetBitFlag", Overload<Bytes&, int, bool>(&BitOperator::SetBitFlag), "bytes, index, flag");
    type.Member("SetBitFlag", Overload<int, int, bool>(&BitOperator::SetBitFlag), "value, index, flag");
    type.Member("SetBitFlag", Overload<std::int64_t, int, bool>(&BitOperator::SetBitFlag),
                "value, index, flag");
});
