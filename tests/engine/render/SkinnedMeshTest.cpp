/*
 * Packs a small rigged model into a GLB, loads and clones it through the world's package, then
 * moves its bones and reads the skinned vertex positions back from the renderer's mesh. Both tests
 * share the model that RigGlb builds. Each check of positions follows a world.Step(), which brings
 * the mesh up to date with the bones, weights and quality setting changed before it.
 */
#include <nlohmann/json.hpp>

#include "engine/meta/Json.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/Transform.h"
#include "support/drawing/DrawingTest.h"
#include "support/media/MediaFiles.h"

using namespace vantor;

namespace {

/// A triangle skinned to "Root" at the origin and its child "Tip" one up: the corner at (0, 2) follows
/// the tip, the other two the root.
std::string RigGlb() {
    // The blocks appended here must keep the order and sizes that the accessors below state: 9
    // floats of positions end at byte 36, 12 of weights at 84, 32 of matrices at 212, 12 joint
    // bytes at 224 and 4 index bytes at 228.
    std::string data;
    const auto floats = [&](std::initializer_list<float> numbers) {
        for (const float number : numbers) data.append(reinterpret_cast<const char*>(&number), 4);
    };
    floats({0, 0, 0, 1, 0, 0, 0, 2, 0});                        // positions
    floats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});               // weights
    floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});   // the root's inverse bind
    // Matrices are stored column by column, so the -1 is a move down by 1 that undoes the tip's
    // rest height. The corner (0, 2) thus becomes (0, 1) as the tip sees it.
    floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1});  // the tip's
    // The explicit lengths are needed because the literals contain zero bytes, at which a plain C
    // string would end. The 1 at byte 8 gives the third vertex joint 1, the tip. The last zero
    // only pads the three indices to four bytes.
    data += std::string("\0\0\0\0\0\0\0\0\1\0\0\0", 12) + std::string("\0\1\2\0", 4);
    const Json json = Json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Skin", "mesh": 0, "skin": 0}, {"name": "Root", "children": [2]},
                  {"name": "Tip", "translation": [0, 1, 0]}],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": 2}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 3}, "indices": 4}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 2, "type": "MAT4"},
                      {"bufferView": 0, "byteOffset": 212, "componentType": 5121, "count": 3, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 224, "componentType": 5121, "count": 3, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 228}], "buffers": [{"byteLength": 228}]})");
    return media::Glb(json.dump(), data);
}

using SkinnedMeshTest = EngineTest;

TEST_F(SkinnedMeshTest, VerticesFollowTheirBonesInAnyCopyOfTheModel) {
    world.AddToPackage("Resources/Rig.glb", RigGlb());
    const auto rig = BuiltIn::Load<SceneObject>("Rig")->Clone();
    // The expected positions below don't contain this 10, so they are relative to the model and
    // not to the world.
    rig->GetTransform()->SetPosition({10, 0, 0});
    const auto skin = rig->GetTransform()->Find("Skin")->Owner()->Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    world.Step();
    EXPECT_THAT(skin->GetMesh()->Positions()[2], IsNear({0, 2, 0})) << "as bound";

    rig->GetTransform()->Find("Root/Tip")->SetLocalPosition({3, 1, 0});
    world.Step();
    // The corner is (0, 1) from the tip, which now stands at (3, 1): together (3, 2).
    EXPECT_THAT(skin->GetMesh()->Positions()[2], IsNear({3, 2, 0}));
    EXPECT_THAT(skin->GetMesh()->Positions()[1], IsNear({-1, 0, 0})) << "held by the root, and mirrored";

    rig->GetTransform()->Find("Root")->SetLocalEuler({0, 0, 90});
    world.Step();
    // A quarter turn about z takes the mirrored corner (-1, 0) to (0, -1). The wider tolerance
    // allows for rounding in the rotation.
    EXPECT_THAT(skin->GetMesh()->Positions()[1], IsNear(Vector3{0, -1, 0}, 1e-3f));
}

TEST_F(SkinnedMeshTest, OnlyTheHeaviestBonesOfTheSkinWeightsMoveAVertex) {
    world.AddToPackage("Resources/Rig.glb", RigGlb());
    const auto rig = BuiltIn::Load<SceneObject>("Rig")->Clone();
    const auto skin = rig->GetTransform()->Find("Skin")->Owner()->Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    skin->boneIndexes[2] = {1, 0, 0, 0};
    skin->boneWeights[2] = {0.6f, 0.4f, 0, 0};  // Mostly the tip's.
    rig->GetTransform()->Find("Root/Tip")->SetLocalPosition({3, 1, 0});
    // The tip alone would put the corner at x = 3 and the root at x = 0. Two or four bones blend
    // them to 0.6 × 3 = 1.8. With one bone the tip's weight must count as a full 1, or x would
    // again be 1.8.
    const struct {
        int bones;
        float x;
    } cases[] = {{4, 1.8f}, {2, 1.8f}, {1, 3}};
    for (const auto& [bones, x] : cases) {
        QualitySettings::SetSkinWeights(bones);
        world.Step();
        EXPECT_THAT(skin->GetMesh()->Positions()[2], IsNear({x, 2, 0})) << bones << " bones";
    }
    // The limit of one bone from the last case still holds here, so swapping the weights hands the
    // whole vertex to the root.
    skin->boneWeights[2] = {0.4f, 0.6f, 0, 0};
    world.Step();
    EXPECT_THAT(skin->GetMesh()->Positions()[2], IsNear({0, 2, 0})) << "the root is the heavier now";
    EXPECT_THAT([] { QualitySettings::SetSkinWeights(3); }, FailsWith("1, 2 or 4 bones, not 3"));
}

}  // namespace
