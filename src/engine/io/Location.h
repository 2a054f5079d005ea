#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// Where the bytes of a location (see InputFile) lie.
struct Location {
    std::string path;   ///< A plain file, or the ZIP that holds `entry`.
    std::string entry;  ///< Empty for a plain file.

    /// A package that is a folder keeps in "StreamingAssets" what a ZIP keeps in "assets", so the
    /// Android forms work on both.
    static Location Parse(std::string_view location);
};

}  // namespace vantor
