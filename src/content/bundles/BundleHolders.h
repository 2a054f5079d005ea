#pragma once

#include "content/bundles/AssetBundleLoader.h"

/// The scene objects that hold references on bundles: instances made from one, and owners on whose
/// behalf some were loaded. Main thread only.
///
/// An owner holds at most one reference per loader and gives back only those it took, however many
/// of its tasks were executed.
class BundleHolders {
public:
    using Holder = vantor::Ref<vantor::SceneObject>;

    void AddInstance(Holder instance, SharedLoader loader) { m_instances[instance] = std::move(loader); }
    /// Does nothing for an object that no bundle made.
    void ReleaseInstance(Holder instance);
    void ReleaseDestroyedInstances();

    /// Makes the loader the owner's newest; Retain takes the reference once it has loaded.
    void Expect(Holder owner, const SharedLoader& loader);
    void Retain(Holder owner, const SharedLoader& loader);
    /// Hands the owner a reference that the caller takes itself, unless the owner has the loader already.
    void Adopt(Holder owner, const SharedLoader& loader);
    /// The oldest first.
    std::vector<SharedLoader> LoadersOf(Holder owner) const;
    /// Releases those that have ended, except the newest.
    void ReleaseOlder(Holder owner);
    void ReleaseOwner(Holder owner);
    void ReleaseDestroyedOwners();

private:
    struct Held {
        SharedLoader loader;
        bool hasReference = false;
    };

    std::unordered_map<Holder, SharedLoader> m_instances;
    std::unordered_map<Holder, std::vector<Held>> m_owners;
};
