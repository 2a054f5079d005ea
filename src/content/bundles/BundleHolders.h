#pragma once

#include "content/bundles/AssetBundleLoader.h"

/// The scene objects that hold references on bundles: instances made from one, and owners on whose
/// behalf some were loaded. Main thread only.
///
/// An owner holds at most one reference per loader and gives back only those it took, however many
/// of its tasks were executed. A reference is on the record that the loader had when it was taken: once
/// that record has been unloaded, a release leaves the loader's next record alone.
class BundleHolders {
public:
    using Holder = vantor::Ref<vantor::SceneObject>;

    void AddInstance(Holder instance, const SharedLoader& loader) {
        m_instances.insert_or_assign(instance, Held(loader, true));
    }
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
        explicit Held(SharedLoader held, bool isReferenced = false) : loader(std::move(held)) {
            if (isReferenced) TakeReference();
        }
        void TakeReference();
        bool HoldsCurrentRecord() const { return hasReference && record.lock() == loader->bundleInfo; }
        void Release() const;

        SharedLoader loader;
        bool hasReference = false;
        std::weak_ptr<AssetBundleInfo> record;  ///< The one that the reference is on.
    };

    std::unordered_map<Holder, Held> m_instances;
    std::unordered_map<Holder, std::vector<Held>> m_owners;
};
