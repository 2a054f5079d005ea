// The game server's stream of frames (docs/network.md), as the connection cuts it: the input arrives
// in pieces whose sizes its first byte chooses. Each unit that comes out must be the bytes that its
// prefix names, and must come back whole when it is sealed again.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzInput.h"
#include "net/connection/Frames.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = data[0] + 1;
    const ByteView stream = fuzz::Bytes(data + 1, size - 1);

    frames::Cutter cutter;
    size_t arrived = 0, cut = 0;
    fuzz::Refusing([&] {
        while (arrived < stream.size()) {
            const auto room = cutter.Room(piece);
            const size_t count = std::min({piece, room.size(), stream.size() - arrived});
            std::memcpy(room.data(), stream.data() + arrived, count);
            cutter.Add(count);
            arrived += count;
            while (const auto unit = cutter.Next()) {
                const size_t length = frames::ReadPrefix(stream, cut);
                if (length != unit->size() || !std::ranges::equal(*unit, stream.subspan(cut, length)))
                    std::abort();
                cut += length;

                Bytes frame(unit->begin(), unit->end());
                const ByteView sealed = frames::Seal(frame, unit->size());
                size_t position = 0;
                if (frames::ReadPrefix(sealed, position) != static_cast<std::int32_t>(length) ||
                    !std::ranges::equal(sealed.subspan(position), *unit))
                    std::abort();
            }
        }
    });
    return 0;
}
