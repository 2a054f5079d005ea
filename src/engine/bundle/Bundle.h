#pragma once

#include "engine/scene/AssetKind.h"
#include "engine/scene/Routine.h"

namespace vantor {

/// An open bundle of assets. Opening reads, checks and decodes it on the thread pool; what is left for
/// the main thread is to make each asset's objects when it is first asked for, at once or over frames.
/// Its scenes can be loaded by name for as long as it is open.
///
/// A "@path" in one of its assets means a file of this bundle, or else of any open one, or else a
/// built-in resource. Main thread only.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    using Opening = RoutineOf<std::shared_ptr<Bundle>>;
    using Loading = RoutineOf<std::vector<Ref<Object>>>;

    static void Describe(Type<Bundle>& type);

    // A bundle that cannot be read or decoded is an exception in the routine that awaits it.

    /// From any location of InputFile.
    static Opening OpenFile(std::string location);
    /// From the bytes that `read` gives. It is called on the pool, so it must own what it uses.
    static Opening Open(std::function<Bytes()> read);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle() { Unload(); }

    /// In the order of the file; the first is the main asset.
    std::vector<std::string> AssetNames() const;

    // An asset whose objects cannot be made logs an error, once, and is empty.

    Ref<Object> LoadMain();
    /// The first asset of that name that is a `type`, or of any type when that is null.
    Ref<Object> Load(std::string_view name, const TypeInfo* type = nullptr);
    /// One per name of AssetNames.
    std::vector<Ref<Object>> LoadAll();

    // The same over frames: each asset is made as one piece of the main thread's posted work, so that a
    // frame makes only as many as the loading priority's budget allows (FrameLoop::Post). The routine
    // ends in the frame that made the last one. Assets that an unloaded bundle had not made stay unmade.

    Loading LoadAllAsync();
    RoutineOf<Ref<Object>> LoadAsync(std::string name, const TypeInfo* type = nullptr);

    /// Destroys every object that was loaded from it, and leaves it empty.
    void Unload();

private:
    class Source;

    struct Entry {
        std::string path;
        std::string name;
        AssetMaker make;  ///< Unset once it has been called.
        LoadedAsset loaded;
    };

    explicit Bundle(std::vector<Entry> entries);

    static std::vector<Entry> Decode(ByteView bytes);
    const LoadedAsset& Loaded(Entry& entry);
    /// Makes the chosen entries over frames.
    Routine MakeOverFrames(std::function<bool(const Entry&)> isChosen);

    std::vector<Entry> m_entries;
};

}  // namespace vantor
