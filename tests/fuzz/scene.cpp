// Scene JSON (docs/scenes.md), built, brought to life for a frame and destroyed, as loading a scene
// does. It has the types of the widgets and everything below them, and references find the shell's
// own resources.

#include <nlohmann/json.hpp>

#include "engine/meta/Json.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/SceneBuilder.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzWorld.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    TestWorld& world = fuzz::StartedWorld();
    std::vector<Ref<SceneObject>> roots;
    fuzz::Refusing([&] {
        roots = SceneBuilder::BuildScene(ParseJson(fuzz::Text(data, size), "fuzz.scene"), "fuzz.scene",
                                         *BuiltIn::Source());
    });
    if (roots.empty()) return 0;
    SceneBuilder::BringToLife(roots);
    world.Step();
    for (const Ref<SceneObject>& root : roots) DestroyNow(root);
    world.Step();
    return 0;
}
