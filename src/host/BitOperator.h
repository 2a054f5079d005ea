#pragma once

#include "engine/base/Bytes.h"

/// Bits as flags, counted from the least significant. Any thread.
class BitOperator {
public:
    /// An index outside the bytes gives false and changes nothing.
    static bool GetBitFlag(const vantor::Bytes& bytes, int index);
    static bool SetBitFlag(vantor::Bytes& bytes, int index, bool flag);

    /// An index past the width gives false, or the value as it was; a negative one wraps around.
    static bool GetBitFlag(int value, int index);
    static bool GetBitFlag(std::int64_t value, int index);
    [[nodiscard]] static int SetBitFlag(int value, int index, bool flag);
    [[nodiscard]] static std::int64_t SetBitFlag(std::int64_t value, int index, bool flag);
};
