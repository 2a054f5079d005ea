/*
 * Checks how the artifact view slides, greys and shows an artifact, on a small hierarchy built by
 * hand. `SetUp` hands the artifact to the view, each test gives the view a command, and `Frames`
 * lets time pass where a move must play out. Results are read from the objects themselves: the
 * artifact's z, the materials' values and the active flags.
 */
#include "camera/ArtifactMoveControl.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/render/Shader.h"
#include "scene/quality/EffectSetting.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// An artifact at x = 3 whose skinned model sits under a parent scaled (2, 3, 4), with two entrance
/// effects: a plain one and a marked one holding two more marked effects.
class ArtifactMoveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        artifact = SceneObject::Create("Artifact");
        artifact->GetTransform()->SetPosition({3, 1, 0});
        const auto body = Child(artifact, "Body");
        // Three different factors, so that a mixed-up axis changes the greying test's result.
        body->GetTransform()->SetLocalScale({2, 3, 4});
        skin = Child(body, "Skin")->Add<SkinnedMeshRenderer>();
        // Two materials, to show that greying reaches more than the first.
        skin->SetSharedMaterials(
            {Make<Material>(Shader::Find("Unlit/Color")), Make<Material>(Shader::Find("Unlit/Color"))});
        plainEffect = Child(artifact, "Glow");
        plainEffect->Add<EffectSettingCollection>();
        markedEffect = Child(artifact, "Entrance");
        markedEffect->Add<EffectSettingCollection>();
        markedEffect->Add<ArtifactChuChangEffectFlag>();
        for (int i = 0; i < 2; ++i) Child(markedEffect, "Inner")->Add<ArtifactChuChangEffectFlag>();
        world.Step();
        view.SetArtifactObj(artifact);
        view.SetObj(SceneObject::Create("Model"));
    }

    static Ref<SceneObject> Child(const Ref<SceneObject>& parent, const char* name) {
        const auto child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
    float Z() const { return artifact->GetTransform()->Position().z; }
    /// Steps the view as the script does.
    void Frames(float seconds) {
        // Runs whole frames until the time is reached, so it may overshoot by part of a frame. The
        // world steps first, so the view updates with the new frame's time.
        for (float t = 0; t < seconds; t += TestWorld::kFrame) {
            world.Step();
            view.Update();
        }
    }

    Ref<SceneObject> artifact, plainEffect, markedEffect;
    Ref<SkinnedMeshRenderer> skin;
    ArtifactMoveControl view;
};

TEST_F(ArtifactMoveTest, TheShowMoveSlidesOutAndInInAFifthOfASecond) {
    world.Step();
    view.Init(7);
    EXPECT_EQ(view.CurId, 7);
    EXPECT_EQ(Z(), 0);
    EXPECT_FALSE(view.IsMoving);

    // The slide covers 2 units in 0.2 seconds, so z is near -1 after 0.1. The next 0.15 seconds
    // pass the end, where z must be exactly -2, without overshoot.
    view.SetModelState(false);
    Frames(0.1f);
    EXPECT_NEAR(Z(), -1, 0.1f) << "halfway";
    Frames(0.15f);
    EXPECT_EQ(Z(), -2);
    EXPECT_FALSE(view.IsMoving);
    EXPECT_EQ(artifact->GetTransform()->Position().x, 3);

    // With the same argument, `SetPosition` lands at 0 where `SetModelState` ended at -2.
    view.SetPosition(false);
    EXPECT_EQ(Z(), 0) << "the opposite end";
}

TEST_F(ArtifactMoveTest, TheUnlockMoveTravelsOutAndLeavesTheShowMoveThere) {
    view.Init(1);
    view.SetUnLockMove();
    Frames(0.4f);
    // The unlock move progresses by 1.3 a second: 0.4 seconds give 0.52 of the 2 units, about
    // -1.04. It ends after some 0.77 seconds, within the 0.9 run here.
    EXPECT_NEAR(Z(), -2 * 0.4f * 1.3f, 0.1f);
    Frames(0.5f);
    EXPECT_EQ(Z(), -2);
    EXPECT_FALSE(view.IsActiveMove);
    EXPECT_EQ(view.PosLerp, 0);
}

TEST_F(ArtifactMoveTest, GreyingScalesByTheParentAlongTheGreyAxis) {
    static const int param = PropertyId("_GrayParam"), scale = PropertyId("_ObjPosScale");
    static const int range = PropertyId("_GrayRange"), value = PropertyId("_GrayValue");
    // The expected scale is the size of the dot product of this axis with the parent's scale: 0 *
    // 2 - 1 * 3 + 0.5 * 4 = -1, so 1.
    for (const Ref<Material>& material : skin->OwnMaterials()) material->SetVector(param, {0, -1, 0.5f, 0});
    view.SetGray(true, 0.25f);
    for (const Ref<Material>& material : skin->OwnMaterials()) {
        EXPECT_EQ(material->GetFloat(scale), 1) << "|-3 + 2|";
        EXPECT_EQ(material->GetFloat(range), 1);
        EXPECT_EQ(material->GetFloat(value), 0.25f);
    }
    view.StartActive();
    EXPECT_EQ(skin->OwnMaterials()[1]->GetFloat(range), 0);
}

TEST_F(ArtifactMoveTest, EntranceEffectsFollowTheActivationAndKeepOnlyTheirMarkerOn) {
    view.IsArtifactActivated = false;
    view.SetActiveMove(false);
    EXPECT_TRUE(skin->Owner()->IsActiveSelf());
    EXPECT_FALSE(plainEffect->IsActiveSelf()) << "not activated yet";

    view.IsArtifactActivated = true;
    view.SetActiveMove(false);
    EXPECT_TRUE(plainEffect->IsActiveSelf());
    EXPECT_TRUE(markedEffect->IsActiveSelf());
    // The nested marked effects stay off although the marked effect that holds them is on.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(markedEffect->GetTransform()->Child(i)->Owner()->IsActiveSelf());

    view.SetEffectDisappear(true);
    EXPECT_FALSE(plainEffect->IsActiveSelf());
    // The flag hides the model when true and shows it when false.
    view.SetActiveMove(true);
    EXPECT_FALSE(skin->Owner()->IsActiveSelf());
}

TEST_F(ArtifactMoveTest, WithoutAnArtifactNothingMoves) {
    // A control of its own, since the fixture's has been given an artifact.
    ArtifactMoveControl empty;
    empty.Init(2);
    empty.SetObj(nullptr);
    empty.SetModelState(true);
    empty.Update();
    empty.SetGray(true, 1);
    empty.SetActiveMove(false);
    // Still true after an `Update`: there is no artifact whose slide could reach its end.
    EXPECT_TRUE(empty.IsMoving);
}

}  // namespace
