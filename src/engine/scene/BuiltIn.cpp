#include "engine/scene/BuiltIn.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/scene/AssetKind.h"

namespace vantor {
namespace {

class BuiltInSource : public AssetSource {
public:
    Ref<Object> Find(std::string_view reference, const TypeInfo& type) override {
        const size_t mark = std::min(reference.find('#'), reference.size());
        const std::string_view path = reference.substr(0, mark);
        const std::string_view part = reference.substr(std::min(mark + 1, reference.size()));
        if (!files::StaysInside(path)) return nullptr;

        if (const auto exact = Load(std::string(path)).Pick(type, part)) return exact;
        for (const std::string_view extension : AssetKind::Extensions()) {
            if (const auto found = Load(fmt::format("{}{}", path, extension)).Pick(type, part)) return found;
        }
        return nullptr;
    }

private:
    const LoadedAsset& Load(const std::string& path) {
        // Listed before it is loaded, so that assets that refer to each other do not load for ever.
        const auto [entry, isNew] = m_byPath.try_emplace(path);
        LoadedAsset& loaded = entry->second;
        const bool wasDestroyed = loaded.main.Id() != 0 && !loaded.main;
        if (!isNew && !wasDestroyed) return loaded;

        loaded.Destroy();
        loaded = {};
        const std::string name = "Resources/" + path;
        if (const std::string location = App::PackageFile(name); files::Exists(location)) {
            Guarded("cannot load " + name, [&] {
                loaded = AssetKind::Decode({name, files::ReadBytes(location)})(BuiltIn::Source());
            });
        }
        return loaded;
    }

    std::map<std::string, LoadedAsset> m_byPath;
};

}  // namespace

Ref<Object> BuiltIn::LoadOfType(std::string_view path, const TypeInfo* type) {
    return Source()->Find(path, type ? *type : TypeOf<Object>());
}

const std::shared_ptr<AssetSource>& BuiltIn::Source() {
    static const auto* const source = new std::shared_ptr<AssetSource>(std::make_shared<BuiltInSource>());
    return *source;
}

VANTOR_TYPE(BuiltIn,
            [](Type<BuiltIn>& type) { type.Member("LoadOfType", &BuiltIn::LoadOfType, "path, type"); });

}  // namespace vantor
