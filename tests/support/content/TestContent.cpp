/*
 * Builds bundles from texts and brings up a manager that loads them. AddBundleManager comes first,
 * then InitBundleManager, then the test's own loading, which FinishLoading sees to its end; both
 * waits throw when they time out.
 */
#include "support/content/TestContent.h"

#include "bundle/writer/ContentTree.h"
#include "host/GfxLogicBrige.h"
#include "host/StartCoroutineManager.h"

using namespace vantor;

std::string ShippedFolder(const TestWorld& world) {
    return world.folder / "app/StreamingAssets/AssetBundles";
}

void BuildBundles(const std::string& folder, const SourceFiles& files, BundleWriter::Options options) {
    // The sources vanish on return, so the writer has to finish within this function.
    const TempFolder source;
    for (const auto& [path, content] : files) source.Write(path, content);
    BundleWriter writer(folder, options);
    ContentTree(source.Path()).WriteTo(writer);
    writer.Finish();
}

Ref<AssetBundleManager> AddBundleManager(const TestWorld& world) {
    const Ref<SceneObject> object = SceneObject::Create("GameManagerObject");
    object->KeepAcrossScenes();
    object->Add<StartCoroutineManager>();
    const auto manager = object->Add<AssetBundleManager>();
    manager->pathResolver.BundleCacheDir = world.folder / "cache";
    manager->pathResolver.PkgBundleCacheDir = world.folder / "updater";
    // Shared code now finds this manager too; another call would replace it.
    return GfxLogicBrige::Instance().ABManager = manager;
}

void InitBundleManager(TestWorld& world, Ref<AssetBundleManager> manager) {
    const RoutineHandle listing = manager->StartRoutine(manager->LoadClientRes());
    // Shared with the callback, which may outlive this function when the wait below throws.
    const auto isDone = std::make_shared<bool>();
    manager->Init([isDone] { *isDone = true; });
    if (!world.StepUntil([&] { return *isDone && !listing->IsRunning(); }))
        throw Error("the bundle manager never got ready");
}

void FinishLoading(TestWorld& world, Ref<AssetBundleManager> manager) {
    if (!world.StepUntil([&] { return !manager->isCurrentLoading(); }))
        throw Error("the loading never ended");
    // One more frame, of zero seconds, lets finished tasks deliver.
    world.Step(1, 0);
}
