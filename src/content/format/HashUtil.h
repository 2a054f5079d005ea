#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace vantor {
class InputFile;
}

/// How bundles are named. Any thread.
class HashUtil {
public:
    /// The file name of an asset path's bundle, without ".ab": "bd_ui_main" of "Assets/BundleData/UI/Main".
    static std::string ConvertToABName(std::string_view assetPath);
    /// The same with ".ab".
    static std::string BundleFileName(std::string_view assetPath) {
        return ConvertToABName(assetPath) + ".ab";
    }

    /// Names are not hashed; scripts still pass them through here.
    static std::string Get(const std::string& name) { return name; }
    /// The SHA-1 digest in lower-case hexadecimal.
    static std::string Get(const vantor::Bytes& bytes);
    static std::string Get(vantor::InputFile& file);
    static std::string ToHexString(const vantor::Bytes& bytes);
};
