/*
 * Counts the references on a loaded bundle and keeps the clock that decides when it may go.
 * Release and ResetLifeTime restart that clock, and isUnused compares it with the life time.
 * Dispose ends the record: it unloads the bundle and gives back the references that AddDependency
 * took.
 */
#include "content/bundles/AssetBundleInfo.h"

#include "engine/base/Clock.h"
#include "engine/bundle/Bundle.h"
#include "engine/meta/Type.h"

using namespace vantor;

void AssetBundleInfo::Release() {
    if (--refCount <= 0) ResetLifeTime();
}

void AssetBundleInfo::AddDependency(const std::shared_ptr<AssetBundleInfo>& dependency) {
    // A second call with the same record adds nothing, so Dispose has one reference and one name
    // in depChildren to undo for each entry of m_deps.
    if (!dependency || std::ranges::count(m_deps, dependency) > 0) return;
    m_deps.push_back(dependency);
    dependency->Retain();
    dependency->depChildren.push_back(bundleName);
}

void AssetBundleInfo::ResetLifeTime() {
    m_readyTime = Clock::PreciseTime();
}

float AssetBundleInfo::leftTime() const {
    return static_cast<float>(Clock::PreciseTime() - m_readyTime);
}

bool AssetBundleInfo::isUnused() const {
    // With m_readyTime 100 and minLifeTime 10 this turns true once the clock reaches 110; a
    // negative life time fails the third test.
    return isReady && refCount <= 0 && minLifeTime >= 0 && Clock::HasReached(m_readyTime + minLifeTime);
}

void AssetBundleInfo::ResetChildLifeTimeAfterPreload(int seconds) {
    for (const auto& dependency : m_deps) dependency->minLifeTime = static_cast<float>(seconds);
}

Ref<Object> AssetBundleInfo::mainObject() {
    // An empty result is not kept, so the next call tries again. Without a bundle only
    // SetMainObject can supply the object.
    if (!m_mainObject && isReady && bundle) m_mainObject = bundle->LoadMain();
    return m_mainObject;
}

void AssetBundleInfo::SetMainObject(Ref<Object> object) {
    if (!m_mainObject) m_mainObject = object;
}

Ref<SceneObject> AssetBundleInfo::Instantiate() {
    const auto original = mainObject().As<SceneObject>();
    if (!original) return nullptr;
    const Ref<SceneObject> copy = original->Clone();
    // It may have destroyed itself as it woke.
    if (copy) Retain();
    return copy;
}

void AssetBundleInfo::UnloadBundle() {
    if (const auto open = std::exchange(bundle, nullptr)) open->Unload();
}

void AssetBundleInfo::Dispose() {
    UnloadBundle();
    // The list is emptied before the loop, so a nested or second call finds no dependency to
    // release twice. Release restarts a dependency's clock but does not unload it.
    for (const auto& dependency : std::exchange(m_deps, {})) {
        auto& children = dependency->depChildren;
        if (const auto own = std::ranges::find(children, bundleName); own != children.end())
            children.erase(own);
        dependency->Release();
    }
    onUnloaded(shared_from_this());
}

void AssetBundleInfo::Describe(Type<AssetBundleInfo>& type) {
    VANTOR_MEMBERS(type, onUnloaded, bundle, bundleName, data, minLifeTime, isReady, refCount, depChildren,
                   Retain, Release, AddDependency, GetReadyTime, ResetChildLifeTimeAfterPreload,
                   SetMainObject, UnloadBundle, Dispose);
    VANTOR_GETTERS(type, leftTime, isUnused, mainObject);
    type.Extension(
        "ResetLifeTime", +[](AssetBundleInfo& self, bool) { self.ResetLifeTime(); }, "ignored = false");
    type.Extension(
        "Instantiate", +[](AssetBundleInfo& self, bool) { return self.Instantiate(); }, "ignored = true");
}

VANTOR_TYPE(AssetBundleInfo);
VANTOR_TYPE(ABCacheTIme, [](Type<ABCacheTIme>& type) {
    VANTOR_CONSTANTS(type, CACHETIME_10, CACHETIME_30, CACHETIME_60, CACHETIME_120, CACHETIME_240,
                     CACHETIME_360, CACHETIME_PERMANENT, CACHETIME_1);
});
