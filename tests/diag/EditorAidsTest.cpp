/*
 * Tries two small editor helpers, one that logs the positions and names of an object's children
 * and one that shifts a material's render queue. Both are worked by fields or calls on a
 * component, and the results are read from the log or the material.
 */
#include "diag/UIPSTest.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

using EditorAidsTest = EngineTest;

TEST_F(EditorAidsTest, ListsTheChildrenOfAStarMapForASpreadsheet) {
    const auto map = SceneObject::Create("Stars");
    for (const auto& [name, x, y] : {std::tuple{"Vega", 1.5f, 2.0f}, std::tuple{"Altair", -3.0f, 0.25f}}) {
        const auto star = SceneObject::Create(name);
        star->GetTransform()->SetParent(map->GetTransform());
        // The depth of 9 must not show up in the log, which lists x and y only.
        star->GetTransform()->SetLocalPosition({x, y, 9});
    }
    const auto tool = map->Add<ZiziZiDeDebugTool>();
    tool->DebugChildPos();
    tool->DebugChildName();
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({testing::HasSubstr("1.5,2\n-3,0.25\n"),
                                                    testing::HasSubstr("Vega\nAltair\n")}));
}

TEST_F(EditorAidsTest, NudgesTheRenderQueueOnceForEachSwitch) {
    const auto renderer = Primitives::Create(Primitive::Quad)->Get<Renderer>();
    const auto material = renderer->OwnMaterial();
    material->SetRenderQueue(3000);
    const auto aid = renderer->Owner()->Add<UIPSTest>();
    aid->Add_1 = true;
    world.Step();
    world.Step();
    // The first switch raised 3000 to 3001 and cleared itself, so the second step added nothing.
    // Adding and reducing in the same step now cancel out, which leaves 3001.
    aid->Reduce_1 = aid->Add_1 = true;
    aid->ParticleSystem_renderQueue = true;
    world.Step();
    EXPECT_EQ(material->RenderQueue(), 3001);
    EXPECT_FALSE(aid->Add_1 || aid->Reduce_1 || aid->ParticleSystem_renderQueue);
}

}  // namespace
