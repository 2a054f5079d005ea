#pragma once

#include <cstdint>

#include "engine/base/Bytes.h"

namespace vantor {

/// Bytes that FFmpeg's libraries read as a file, through a reading context of their own.
struct MemoryInput {
    static int Read(void* input, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* input, std::int64_t offset, int whence);

    Bytes bytes;
    size_t position = 0;
};

}  // namespace vantor
