/*
 * Keeps two tables of scene objects, instances and owners, with the loaders whose references they
 * hold. Each entry remembers the record its reference was taken on, so that it is given back to
 * that record or not at all. Entries leave their table before their references are released,
 * because a release may lead back here.
 */
#include "content/bundles/BundleHolders.h"

#include "content/bundles/ObjectPool.h"

namespace {

/// A release may reach the script and through it the table, so the table is not walked meanwhile.
template <class Table, class Release>
void ForEachDestroyed(const Table& table, Release release) {
    auto destroyed = ListPool<BundleHolders::Holder>::Get();
    for (const auto& [holder, held] : table) {
        if (!holder) destroyed->push_back(holder);
    }
    std::ranges::for_each(*destroyed, release);
    ListPool<BundleHolders::Holder>::Release(std::move(destroyed));
}

}  // namespace

void BundleHolders::Held::TakeReference() {
    hasReference = true;
    // Kept as a weak pointer, so that the entry does not keep an unloaded record alive.
    record = loader->bundleInfo;
}

void BundleHolders::Held::Release() const {
    // The test for a record is needed besides the comparison: after an unload the weak pointer and
    // the loader's record are both null and would compare equal.
    if (loader->bundleInfo && HoldsCurrentRecord()) loader->Release();
}

void BundleHolders::ReleaseInstance(Holder instance) {
    if (const auto entry = m_instances.extract(instance)) entry.mapped().Release();
}

void BundleHolders::ReleaseDestroyedInstances() {
    ForEachDestroyed(m_instances, [&](Holder instance) { ReleaseInstance(instance); });
}

void BundleHolders::Expect(Holder owner, const SharedLoader& loader) {
    auto& list = m_owners[owner];
    const auto held = std::ranges::find(list, loader, &Held::loader);
    if (held == list.end()) {
        list.emplace_back(loader);
        return;
    }
    // Moves the entry to the end together with its reference: expecting A again turns A, B, C into
    // B, C, A.
    std::rotate(held, held + 1, list.end());
}

void BundleHolders::Retain(Holder owner, const SharedLoader& loader) {
    auto& list = m_owners[owner];
    auto held = std::ranges::find(list, loader, &Held::loader);
    // An unexpected loader goes to the front, as the last place marks the newest, which
    // ReleaseOlder spares.
    if (held == list.end()) held = list.insert(list.begin(), Held(loader));
    // A second Retain on the same record takes nothing. After a reload the record differs, and a
    // new reference is taken.
    if (held->HoldsCurrentRecord()) return;
    loader->Retain();
    held->TakeReference();
}

void BundleHolders::Adopt(Holder owner, const SharedLoader& loader) {
    auto& list = m_owners[owner];
    if (std::ranges::count(list, loader, &Held::loader) == 0) list.emplace_back(loader, true);
}

std::vector<SharedLoader> BundleHolders::LoadersOf(Holder owner) const {
    std::vector<SharedLoader> loaders;
    if (const auto found = m_owners.find(owner); found != m_owners.end()) {
        for (const Held& held : found->second) loaders.push_back(held.loader);
    }
    return loaders;
}

void BundleHolders::ReleaseOlder(Holder owner) {
    auto& list = m_owners[owner];
    std::vector<Held> retained;
    // Starts at the last but one to spare the newest, and does not run for lists of 0 or 1. Going
    // backwards, an erase does not shift the entries still to be visited.
    for (auto index = std::ssize(list) - 2; index >= 0; --index) {
        if (!list[index].loader->isComplete()) continue;
        retained.push_back(std::move(list[index]));
        list.erase(list.begin() + index);
    }
    // Released only after the walk, since a release may change the list.
    for (const Held& held : retained) held.Release();
}

void BundleHolders::ReleaseOwner(Holder owner) {
    const auto entry = m_owners.extract(owner);
    if (!entry) return;
    for (const Held& held : entry.mapped()) held.Release();
}

void BundleHolders::ReleaseDestroyedOwners() {
    ForEachDestroyed(m_owners, [&](Holder owner) { ReleaseOwner(owner); });
}
