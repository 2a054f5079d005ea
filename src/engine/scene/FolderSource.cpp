/*
 * Finds assets by trying the path as given and then with each known extension, and caches the
 * outcome per path. A missing or damaged file keeps an empty entry, so it is not read again; only
 * an asset whose main object was destroyed is loaded anew.
 */
#include "engine/scene/FolderSource.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vantor {

Ref<Object> FolderSource::Find(std::string_view reference, const TypeInfo& type) {
    const auto [path, part] = AssetReference::Parse(reference);
    if (!files::StaysInside(path)) return nullptr;

    if (const auto exact = Load(std::string(path)).Pick(type, part)) return exact;
    // With ".template" among the extensions, "props/door" also tries "props/door.template".
    for (const std::string_view extension : AssetKind::Extensions()) {
        if (const auto found = Load(fmt::format("{}{}", path, extension)).Pick(type, part)) return found;
    }
    return nullptr;
}

bool FolderSource::IsKnownDamaged(std::string_view reference) const {
    const std::string_view path = AssetReference::Parse(reference).path;
    return std::ranges::any_of(m_damaged, [&](std::string_view file) {
        return file == path || files::WithoutExtension(file) == path;
    });
}

const LoadedAsset& FolderSource::Load(const std::string& path) {
    // Listed before it is loaded, so that assets that refer to each other do not load for ever.
    const auto [entry, isNew] = m_byPath.try_emplace(path);
    LoadedAsset& loaded = entry->second;
    // An id other than 0 on a null reference means that the object existed once and is gone.
    const bool wasDestroyed = loaded.main.Id() != 0 && !loaded.main;
    if (!isNew && !wasDestroyed) return loaded;

    loaded.Destroy();
    // Back to an empty entry, so a request for this path during its own reload returns here
    // instead of loading again.
    loaded = {};
    const std::string name = m_folder + path;
    if (const std::string location = App::PackageFile(name); files::Exists(location)) {
        const bool isLoaded = Guarded("cannot load " + name, [&] {
            loaded = AssetKind::Decode({name, files::ReadBytes(location)})(shared_from_this());
        });
        if (!isLoaded) m_damaged.push_back(path);
    }
    return loaded;
}

}  // namespace vantor
