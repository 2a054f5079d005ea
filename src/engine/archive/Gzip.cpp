/*
 * Packs and unpacks gzip data held whole in memory, and turns bytes into Base64 text and back.
 * Compression makes one zlib call into a buffer sized beforehand, whereas decompression cannot
 * know its result's size and so collects it piece by piece. The Base64 pair shares one digit
 * table, where a digit's index is its six-bit value. No state outlives a call.
 */
#include "engine/archive/Gzip.h"

#include <zlib.h>

#include <array>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace vantor::gzip {
namespace {

constexpr int kGzipWindow = 15 + 16;  // The largest window, with a gzip header and trailer.
constexpr size_t kPiece = 64 << 10;

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

Bytes Compress(ByteView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw Error("cannot start a gzip stream");
    }
    const ScopeExit ending([&] { deflateEnd(&stream); });
    // deflateBound gives the worst case for this stream's settings, so a single Z_FINISH call has
    // room to reach the end of the stream. The surplus is cut off afterwards.
    Bytes out(deflateBound(&stream, bytes.size()));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("cannot compress {} bytes", bytes.size());
    out.resize(stream.total_out);
    return out;
}

Bytes Decompress(ByteView bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw Error("cannot start a gzip stream");
    const ScopeExit ending([&] { inflateEnd(&stream); });
    Bytes out;
    std::array<std::uint8_t, kPiece> piece;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int code = Z_OK;
    do {
        stream.next_out = piece.data();
        stream.avail_out = piece.size();
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) {
            // Input that runs out before the trailer makes inflate report Z_BUF_ERROR, usually
            // without a message, hence the text used instead. Empty input ends here too.
            throw FormatError("the gzip data is damaged: {}", stream.msg ? stream.msg : "cut short");
        }
        out.insert(out.end(), piece.data(), piece.data() + (piece.size() - stream.avail_out));
        if (code == Z_STREAM_END && stream.avail_in > 0) {
            // The reset keeps the input position, so the next round starts at the following
            // member's header. The code goes back to Z_OK because the stream as a whole has not
            // ended.
            inflateReset(&stream);  // Another member follows.
            code = Z_OK;
        }
    } while (code != Z_STREAM_END || stream.avail_in > 0);
    return out;
}

std::string ToBase64(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = bytes[i] << 16;
        if (count > 1) group |= bytes[i + 1] << 8;
        if (count > 2) group |= bytes[i + 2];
        for (size_t digit = 0; digit < 4; ++digit) {
            // A group of n bytes fills n + 1 digits, and "=" pads the rest. The single byte 77
            // makes the group 0x4D0000, whose first two digits are 19 and 16, giving "TQ==".
            text += digit <= count ? kDigits[(group >> (18 - 6 * digit)) & 63] : '=';
        }
    }
    return text;
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes;
    std::uint32_t group = 0;
    int bits = 0;
    bool hasEnded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            // From the first "=" on, only blanks and further "=" are accepted.
            hasEnded = true;
            continue;
        }
        const size_t value = kDigits.find(c);
        if (value == kDigits.npos || hasEnded) throw FormatError("the text is not Base64");
        // Older bits may shift out at the top; only the lowest `bits` of the group are still
        // waiting to be written.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(group >> bits));
        }
    }
    // Two digits leave 4 bits over after one byte, and three leave 2 after two bytes. Six left
    // over mean a lone last digit, too little for a byte.
    if (bits >= 6) throw FormatError("the Base64 text is cut short");
    return bytes;
}

}  // namespace vantor::gzip
