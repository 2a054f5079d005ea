/*
 * Lets FFmpeg read a block of memory as a file: its reading context hands the MemoryInput to Read
 * and Seek as an opaque pointer, and both keep the one position between 0 and the size.
 */
#include "engine/video/MemoryInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/Codecs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace vantor {

int MemoryInput::Read(void* input, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<MemoryInput*>(input);
    // A negative size counts as 0. The subtraction cannot wrap, as Seek refuses positions past the
    // end.
    const size_t count = std::min(static_cast<size_t>(std::max(size, 0)), file.bytes.size() - file.position);
    if (count == 0) return AVERROR_EOF;
    std::copy_n(file.bytes.data() + file.position, count, buffer);
    file.position += count;
    return static_cast<int>(count);
}

std::int64_t MemoryInput::Seek(void* input, std::int64_t offset, int whence) {
    auto& file = *static_cast<MemoryInput*>(input);
    const auto size = static_cast<std::int64_t>(file.bytes.size());
    // A question for the size, which must not move the position.
    if (whence == AVSEEK_SIZE) return size;
    const int from = whence & ~AVSEEK_FORCE;
    const std::int64_t base = from == SEEK_CUR   ? static_cast<std::int64_t>(file.position)
                              : from == SEEK_END ? size
                                                 : 0;
    // The end itself is allowed: of 100 bytes, 100 is accepted and 101 refused.
    if (base + offset < 0 || base + offset > size) return AVERROR(EINVAL);
    file.position = static_cast<size_t>(base + offset);
    return base + offset;
}

}  // namespace vantor
