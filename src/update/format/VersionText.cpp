#include "update/format/VersionText.h"

#include <algorithm>

#include "engine/base/Text.h"

bool IsVersionText(std::string_view text) {
    const auto parts = vantor::text::Split(text, '.');
    return parts.size() == 4 && std::ranges::all_of(parts, [](std::string_view part) {
               return !part.empty() &&
                      std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }) &&
                      vantor::text::TryParse<int>(part).has_value();
           });
}
