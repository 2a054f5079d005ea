#include "engine/io/Location.h"

#include <filesystem>

namespace vantor {

Location Location::Parse(std::string_view location) {
    for (const std::string_view scheme : {"jar:", "file://"}) {
        if (location.starts_with(scheme)) location.remove_prefix(scheme.size());
    }

    // A folder's name may hold a '!' too, so the mark counts only after something that exists.
    for (size_t mark = location.find('!'); mark != location.npos; mark = location.find('!', mark + 1)) {
        std::string package(location.substr(0, mark));
        std::string_view entry = location.substr(mark + 1);
        if (entry.starts_with('/')) entry.remove_prefix(1);

        std::error_code ignored;
        const auto status = std::filesystem::status(package, ignored);
        if (is_regular_file(status) && !entry.empty()) return {std::move(package), std::string(entry)};
        if (constexpr std::string_view kAssets = "assets/";
            is_directory(status) && entry.starts_with(kAssets)) {
            return {package.append("/StreamingAssets/").append(entry.substr(kAssets.size())), ""};
        }
    }
    return {std::string(location), ""};
}

}  // namespace vantor
