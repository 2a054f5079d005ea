/*
 * Opens bundles, lists their files in one directory shared by all open bundles, and makes assets
 * on request. Open decodes on the pool, then registers the entries and makes the scenes; later
 * loads go through Loaded, which calls an entry's maker at most once. An asset being made finds
 * others through Source, which searches the directory and calls Loaded in turn, so one load can
 * set off many. The directory points at the entries, so m_entries must not grow or reallocate
 * between the constructor and Unload.
 */
#include "engine/bundle/Bundle.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/bundle/BundleFile.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/PoolWork.h"

namespace vantor {

/// How the assets of one bundle find others.
class Bundle::Source : public AssetSource {
public:
    struct Place {
        Bundle* bundle;
        Entry* entry;
    };
    /// The files of all open bundles, by their paths without the extension.
    using Directory = std::unordered_multimap<std::string_view, Place>;

    // weak_from_this is empty until a shared_ptr owns the bundle, so no asset may be made from the
    // Bundle constructor. Being weak, the link does not keep the bundle open.
    explicit Source(const Bundle& home) : m_home(home.weak_from_this()) {}

    Ref<Object> Find(std::string_view reference, const TypeInfo& type) override {
        const auto [path, part] = AssetReference::Parse(reference);
        for (const auto [bundle, entry] : PlacesOf(path)) {
            if (const auto found = bundle->Loaded(*entry).Pick(type, part)) return found;
        }
        return BuiltIn::Source()->Find(reference, type);
    }

private:
    /// Those of the home bundle come first. `path` may or may not have its extension.
    std::vector<Place> PlacesOf(std::string_view path) const {
        std::vector<Place> places;
        const auto collect = [&](std::string_view key, bool mustMatchWhole) {
            for (auto [each, end] = Forever<Directory>().equal_range(key); each != end; ++each) {
                if (!mustMatchWhole || each->second.entry->path == path) places.push_back(each->second);
            }
        };
        // "ui/icon.png" is looked up as "ui/icon" and must then equal the entry's whole path. The
        // second call lets "ui/icon" match whatever the extension.
        collect(files::WithoutExtension(path), true);
        collect(path, false);
        const auto home = m_home.lock();
        // Stable, so that whole matches stay ahead within the home bundle and within the others.
        std::stable_partition(places.begin(), places.end(),
                              [&](Place place) { return place.bundle == home.get(); });
        return places;
    }

    std::weak_ptr<const Bundle> m_home;
};

Bundle::Opening Bundle::OpenFile(std::string location) {
    return Open([location = std::move(location)] { return files::ReadBytes(location); });
}

Bundle::Opening Bundle::Open(std::function<Bytes()> read) {
    const auto decoding = OnPool([read = std::move(read)] { return Decode(read()); });
    std::vector<Entry> entries = co_await decoding;

    const std::shared_ptr<Bundle> bundle(new Bundle(std::move(entries)));
    for (Entry& entry : bundle->m_entries) {
        if (text::EqualsIgnoringCase(files::ExtensionOf(entry.path), ".scene")) bundle->Loaded(entry);
    }
    co_return bundle;
}

std::vector<Bundle::Entry> Bundle::Decode(ByteView bytes) {
    std::vector<Entry> entries;
    for (AssetFile& file : bundle_file::Unpack(bytes)) {
        // Braces evaluate from left to right, so path and name are read before the file is moved
        // away.
        entries.push_back({file.path, file.Name(), AssetKind::Decode(std::move(file))});
    }
    return entries;
}

Bundle::Bundle(std::vector<Entry> entries) : m_entries(std::move(entries)) {
    for (Entry& entry : m_entries) {
        Forever<Source::Directory>().emplace(files::WithoutExtension(entry.path),
                                             Source::Place{this, &entry});
    }
}

const LoadedAsset& Bundle::Loaded(Entry& entry) {
    // The maker is taken first, so that assets that refer to each other do not load for ever.
    if (const AssetMaker make = std::exchange(entry.make, nullptr)) {
        // If the maker throws, the assignment never happens: `loaded` stays empty, and no later
        // call tries again.
        Guarded("cannot load " + entry.path, [&] { entry.loaded = make(std::make_shared<Source>(*this)); });
    }
    return entry.loaded;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    return names;
}

Ref<Object> Bundle::LoadMain() {
    return m_entries.empty() ? nullptr : Loaded(m_entries.front()).main;
}

Ref<Object> Bundle::Load(std::string_view name, const TypeInfo* type) {
    for (Entry& entry : m_entries) {
        if (!text::EqualsIgnoringCase(entry.name, name)) continue;
        // Entries may share a name, so one without an object of the right type leaves the turn to
        // the next.
        if (const auto found = Loaded(entry).Pick(type ? *type : TypeOf<Object>())) return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> Bundle::LoadAll() {
    std::vector<Ref<Object>> assets;
    for (Entry& entry : m_entries) assets.push_back(Loaded(entry).main);
    return assets;
}

Bundle::Loading Bundle::LoadAllAsync() {
    // Keeps the bundle alive while the routine waits, as the posted work holds only a weak
    // pointer.
    const auto self = shared_from_this();
    const Routine making = MakeOverFrames([](const Entry&) { return true; });
    co_await making;
    co_return self->LoadAll();
}

RoutineOf<Ref<Object>> Bundle::LoadAsync(std::string name, const TypeInfo* type) {
    const auto self = shared_from_this();
    const Routine making =
        MakeOverFrames([&name](const Entry& entry) { return text::EqualsIgnoringCase(entry.name, name); });
    co_await making;
    co_return self->Load(name, type);
}

Routine Bundle::MakeOverFrames(std::function<bool(const Entry&)> isChosen) {
    // Shared with the posted work, which may run after this routine has been stopped.
    const auto left = std::make_shared<size_t>(0);
    const std::weak_ptr<Bundle> weak = weak_from_this();
    for (size_t index = 0; index < m_entries.size(); ++index) {
        if (!m_entries[index].make || !isChosen(m_entries[index])) continue;
        ++*left;
        // Takes the index, not the entry's address, because Unload may empty m_entries before this
        // runs.
        FrameLoop::Post([weak, index, left] {
            // Counted down even when the bundle is gone, or the routine would wait for ever.
            --*left;
            const auto bundle = weak.lock();
            if (bundle && index < bundle->m_entries.size()) bundle->Loaded(bundle->m_entries[index]);
        });
    }
    const Until made([left] { return *left == 0; });
    co_await made;
}

void Bundle::Unload() {
    // The directory's keys are views of the entries' paths, so the listings must go before the
    // entries do.
    auto& directory = Forever<Source::Directory>();
    for (const Entry& entry : m_entries) {
        // Files that differ only in their extension share a key, so the entry's address tells
        // which listing to erase.
        auto listed = directory.equal_range(files::WithoutExtension(entry.path)).first;
        while (listed->second.entry != &entry) ++listed;
        directory.erase(listed);
    }
    // m_entries is emptied first, so that whatever reaches the bundle during the destruction finds
    // no entries.
    for (Entry& entry : std::exchange(m_entries, {})) entry.loaded.Destroy();
}

void Bundle::Describe(Type<Bundle>& type) {
    VANTOR_GETTERS(type, AssetNames);
    VANTOR_MEMBERS(type, LoadMain, LoadAll);
    type.Member("Load", &Bundle::Load, "name, type = null");
}

VANTOR_TYPE(Bundle);

}  // namespace vantor
