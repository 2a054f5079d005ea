#include "engine/base/PropertyId.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "scene/objects/VisualBehaviours.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

using VisualBehavioursTest = EngineTest;

TEST_F(VisualBehavioursTest, AMoverWithOnePointKeepsReAimingAtItAndArrives) {
    const auto object = SceneObject::Create("Boat");
    object->SetActive(false);
    const auto mover = object->Add<SceneFreeMotioinController>();
    mover->mPoints = {{0, 0, 10}};
    mover->mSpeed = 5;
    object->SetActive(true);
    world.StepFor(1);
    EXPECT_THAT(object->GetTransform()->Position(), IsNear(Vector3{0, 0, 5}, 0.1f)) << "five units a second";
    EXPECT_THAT(object->GetTransform()->Forward(), IsNear(Vector3{0, 0, 1}, 1e-3f));
    world.StepFor(2);
    EXPECT_THAT(object->GetTransform()->Position(), IsNear(Vector3{0, 0, 10}));
    EXPECT_EQ(mover->mCurrentTargetPointIndex, 0);
}

TEST_F(VisualBehavioursTest, AMoverWalksOnToTheNextPointOnceWithinTwoUnits) {
    const auto object = SceneObject::Create("Boat");
    object->SetActive(false);
    const auto mover = object->Add<SceneFreeMotioinController>();
    mover->mPoints = {{0, 0, 1}, {10, 0, 0}};
    object->SetActive(true);
    world.Step();
    EXPECT_EQ(mover->mCurrentTargetPointIndex, 1);
    EXPECT_GT(object->GetTransform()->Position().x, 0);
}

TEST_F(VisualBehavioursTest, AMaterialChangePushesOnlyAChangedValueToTheOwnMaterial) {
    const auto object = SceneObject::Create("Fade");
    const Ref<Renderer> renderer = object->Add<MeshRenderer>();
    const auto shared = Make<Material>(Shader::Find("Unlit/Color"));
    renderer->SetSharedMaterial(shared);
    const auto change = object->Add<MaterialChange>();
    change->_Value = 0.3f;
    world.Step();
    EXPECT_EQ(change->_TempValue, 0.3f);
    EXPECT_EQ(renderer->SharedMaterial(), shared) << "nothing changed yet";
    change->_Value = 0.7f;
    world.Step();
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat(PropertyId("_Alpha")), 0.7f);
    EXPECT_FALSE(shared->Has(PropertyId("_Alpha")));

    SceneObject::Create("Bare")->Add<MaterialChange>()->_Value = 1;
    world.Step(2);
}

TEST_F(VisualBehavioursTest, AGroundEffectIsGoneAfterItsTime) {
    const auto object = SceneObject::Create("Crater");
    object->Add<DestoryGroundEffect>()->time = 1;
    world.StepFor(0.9f);
    EXPECT_TRUE(object);
    world.StepFor(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(VisualBehavioursTest, AGlowCardSitsAtItsOffsetAndFacesTheMainCamera) {
    const auto lantern = SceneObject::Create("Lantern");
    lantern->GetTransform()->SetPosition({0, 0, 10});
    const auto card = SceneObject::Create("Glow");
    card->GetTransform()->SetParent(lantern->GetTransform());
    const auto glow = card->Add<DengLongGlow>();
    glow->OffsetY = 3;
    world.Step();
    EXPECT_THAT(card->GetTransform()->Position(), IsNear(Vector3{}, 1e-4f)) << "no main camera yet";

    const auto eye = SceneObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->Add<Camera>();
    eye->GetTransform()->SetPosition({0, 3, 0});
    world.Step();
    EXPECT_THAT(card->GetTransform()->Position(), IsNear(Vector3{0, 3, 10}));
    EXPECT_THAT(card->GetTransform()->Forward(), IsNear(Vector3{0, 0, -1}));
    EXPECT_THAT(card->GetTransform()->LocalScale(), IsNear(Vector3{2, 2, 2}));
}

}  // namespace
