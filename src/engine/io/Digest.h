#pragma once

#include <memory>
#include <string>

#include "engine/base/Bytes.h"

namespace vantor {

class InputFile;

/// An MD5 or SHA-1 digest that is taken as the bytes go by. Results are upper-case hexadecimal.
class Digest {
public:
    enum class Kind { Md5, Sha1 };

    static std::string Of(Kind kind, ByteView bytes);
    /// Reads a file at any location of InputFile, a piece at a time.
    static std::string OfFile(Kind kind, std::string_view location);
    static std::string OfRest(Kind kind, InputFile& file);

    explicit Digest(Kind kind);

    void Add(ByteView bytes);
    /// The digest of what was added. The next Add begins a new one.
    std::string Finish();

private:
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace vantor
