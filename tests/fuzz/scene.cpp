// Scene JSON (docs/scenes.md), built, brought to life for a frame and destroyed, as loading a scene
// does. A reference to an asset finds nothing, as when the asset is missing.

#include <nlohmann/json.hpp>

#include "engine/meta/Json.h"
#include "engine/scene/SceneBuilder.h"
#include "fuzz/FuzzInput.h"
#include "support/core/TestWorld.h"

using namespace vantor;

namespace {

class NoAssets : public AssetSource {
public:
    Ref<Object> Find(std::string_view, const TypeInfo&) override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static TestWorld* const world = [] {
        auto* started = new TestWorld;  // It lives as long as the process, as an app does.
        started->Start();
        return started;
    }();
    NoAssets assets;
    std::vector<Ref<SceneObject>> roots;
    fuzz::Refusing([&] {
        roots =
            SceneBuilder::BuildScene(ParseJson(fuzz::Text(data, size), "fuzz.scene"), "fuzz.scene", assets);
    });
    if (roots.empty()) return 0;
    SceneBuilder::BringToLife(roots);
    world->Step();
    for (const Ref<SceneObject>& root : roots) DestroyNow(root);
    world->Step();
    return 0;
}
