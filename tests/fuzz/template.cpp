// Scene-object templates (docs/scenes.md) as they come in bundles: decoded as the pool does, built as the
// main thread makes the asset, then cloned into the scene as instantiating one does, brought to life for
// a frame and destroyed. References find the shell's own resources.

#include "engine/scene/AssetKind.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzWorld.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    TestWorld& world = fuzz::StartedWorld();
    LoadedAsset loaded;
    fuzz::Refusing([&] {
        const AssetFile file{"Fuzz.template", Bytes(data, data + size)};
        loaded = AssetKind::Decode(file)(BuiltIn::Source());
    });
    const auto original = Ref<SceneObject>::Unchecked(loaded.Pick(TypeOf<SceneObject>()));
    if (!original) return 0;
    Ref<SceneObject> copy;
    fuzz::Refusing([&] { copy = original->Clone(); });
    world.Step();
    if (copy) DestroyNow(copy);
    loaded.Destroy();
    world.Step();
    return 0;
}
