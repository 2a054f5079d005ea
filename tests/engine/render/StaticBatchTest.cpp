/*
 * Draws a small group of patches before and after StaticBatch::Combine and compares the two
 * pictures and their draw calls. The statistics are read straight after each Draw, as they
 * describe the latest one.
 */
#include "engine/render/StaticBatch.h"

#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using StaticBatchTest = DrawingTest;

TEST_F(StaticBatchTest, ChildrenOfOneMaterialBecomeOneDrawCallThatLooksTheSame) {
    AddPixelCamera();
    const auto root = SceneObject::Create("Village");
    // With the root away from the origin, a combined mesh that counted its position twice or not
    // at all would shift the red pixels and change their bounds.
    root->GetTransform()->SetPosition({10, 0, 0});
    const auto shared = Make<Material>(Shader::Find("Unlit/Color"));
    shared->SetMainColor(Color::Red);
    const Rect places[] = {{0, 0, 20, 20}, {50, 30, 20, 40}, {100, 60, 30, 30}};
    for (const Rect& place : places) {
        const auto house = AddPatch(place, Color::Red);
        house->SetSharedMaterial(shared);
        house->GetTransform()->SetParent(root->GetTransform());
    }
    // This child has a material of its own, so it can't join the others: it stays enabled and
    // keeps its own draw call.
    const auto odd = AddPatch({150, 0, 20, 20}, Color::Green);
    odd->GetTransform()->SetParent(root->GetTransform());

    const Image before = Draw();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 4);
    StaticBatch::Combine(root);
    const Image after = Draw();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 2) << "the three red ones together, and the green one";
    EXPECT_EQ(CountPixels(after, Color::Red), CountPixels(before, Color::Red));
    EXPECT_EQ(BoundsOfPixels(after, Color::Red), BoundsOfPixels(before, Color::Red));
    EXPECT_TRUE(odd->Enabled());

    const int live = DrawStatistics::Current().liveObjects;
    DestroyNow(root->GetTransform()->Find("Combined Mesh")->Owner());
    world.Step();
    EXPECT_LT(DrawStatistics::Current().liveObjects, live) << "the combined mesh ends with its object";
}

}  // namespace
