#pragma once

#include "engine/io/File.h"

namespace Quillo {

/// Digests and folder helpers of the package updater and its tool. Any thread.
class HashUtil {
public:
    /// 32 upper-case hexadecimal digits; empty when the file cannot be read, which matches no entry.
    static std::string GetMD5Hash(const std::string& path);
    /// Of what is left to read.
    static std::string GetMD5Hash(vantor::InputFile& file);

    /// The SHA-1 digest in lower-case hexadecimal.
    static std::string Get(const vantor::Bytes& bytes);
    static std::string Get(const std::string& text) { return Get(vantor::ToBytes(text)); }
    static std::string Get(vantor::InputFile& file);
    static std::string ToHexString(const vantor::Bytes& bytes);
    static std::string ConvertToABName(std::string_view assetPath);

    static void DelAndCreateDir(const std::string& folder);
    static void CreateDirIfNotExist(const std::string& folder);
};

}  // namespace Quillo
