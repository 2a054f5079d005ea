#pragma once

#include "engine/io/File.h"

namespace vantor {

/// Reads entries of a ZIP app package. Its directory is read once and kept, since a package does not
/// change while the app runs. Any thread.
class PackageArchive {
public:
    static bool Has(const std::string& archive, const std::string& entry);
    static std::unique_ptr<InputFile> Open(const std::string& archive, const std::string& entry);
};

}  // namespace vantor
