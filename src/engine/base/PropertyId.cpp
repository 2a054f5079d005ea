/*
 * Keeps one locked map from names to numbers. A new name gets the map's size plus one, so the
 * first is 1, and a known name keeps its number.
 */
#include "engine/base/PropertyId.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/base/Forever.h"

namespace vantor {
namespace {

struct Ids {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> byName;
};

}  // namespace

int PropertyId(std::string_view name) {
    auto& [mutex, byName] = Forever<Ids>();
    std::lock_guard lock(mutex);
    if (const auto known = byName.find(name); known != byName.end()) return known->second;
    return byName.emplace(name, static_cast<int>(byName.size()) + 1).first->second;
}

}  // namespace vantor
