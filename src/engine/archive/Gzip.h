#pragma once

#include <string>

#include "engine/base/Bytes.h"

/// gzip streams and Base64 text. Malformed input is a FormatError. Any thread.
namespace vantor::gzip {

/// One complete gzip member.
Bytes Compress(ByteView bytes);
/// Every member, one after the other, as the gzip program writes them when it appends.
Bytes Decompress(ByteView bytes);

std::string ToBase64(ByteView bytes);
/// Line ends and blanks in the text are passed over.
Bytes FromBase64(std::string_view text);

}  // namespace vantor::gzip
