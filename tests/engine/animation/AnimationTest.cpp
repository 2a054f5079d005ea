/*
 * Tests how clips read from a glTF file move the objects below the one that plays them, through
 * Animation with its named clips and through Animator with a clip or a controller. SetUp puts the
 * file into the world's package, takes two clips from it and builds the chain Hero, Body, Arm for
 * them to move. A typical test then adds a player to hero, steps the game time and reads the pose
 * of the arm or the body.
 */
#include "engine/animation/Animation.h"
#include "engine/meta/TypeOf.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/media/MediaFiles.h"

using namespace vantor;

namespace {

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world.AddToPackage("Resources/Hero.anim", media::HeroGlb());
        // The bare file name gives the clip Wave; the other clip of the same file is found by its
        // own name after a #.
        wave = BuiltIn::Load<AnimationClip>("Hero");
        spin = BuiltIn::Source()->Find("Hero#Spin", TypeOf<AnimationClip>()).As<AnimationClip>();
        ASSERT_TRUE(wave && spin);
        hero = SceneObject::Create("Hero");
        arm = SceneObject::Create("Arm", SceneObject::Create("Body", hero->GetTransform())->GetTransform())
                  ->GetTransform();
    }

    // The component files the clips under these keys and not under their own names, so "wave" here
    // is told apart from the clip's Name(), "Wave".
    Ref<Animation> AddAnimation() {
        const auto animation = hero->Add<Animation>();
        animation->AddClip(wave, "wave");
        animation->AddClip(spin, "spin");
        return animation;
    }

    Ref<AnimationClip> wave, spin;
    Ref<SceneObject> hero;
    Ref<Transform> arm;
};

TEST_F(AnimationTest, AGltfClipMovesTheDescendantsItNamesInOurAxes) {
    EXPECT_EQ(wave->Name(), "Wave");
    EXPECT_FLOAT_EQ(wave->Length(), 1);
    const auto animation = AddAnimation();
    ASSERT_TRUE(animation->Play("wave"));
    // The clip takes the arm from x = 0 to x = -2 in one second, so half of it gives -1.
    world.StepFor(0.5f);
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3{-1, 0, 0}, 0.02f)) << "x is mirrored";

    animation->Play("spin");
    const auto body = arm->Parent();
    // The key that turns the body lies between 0.4 s and 0.6 s. At 0.4 s nothing of the turn may
    // be blended in yet.
    world.StepFor(0.4f);
    EXPECT_THAT(body->Forward(), IsNear(Vector3{0, 0, 1}, 1e-3f)) << "a step holds until its time";
    world.StepFor(0.2f);
    EXPECT_THAT(body->Forward(), IsNear(Vector3{-1, 0, 0}, 1e-3f))
        << "a quarter turn to the left, once mirrored";
}

TEST_F(AnimationTest, AClipEndsHoldsOrLoopsAsItsWrapModeSays) {
    // 1.25 s is a quarter of a second past the clip's end. Once and ClampForever both leave the
    // arm at -2 and differ in whether the clip still counts as playing. Loop is 0.25 s into its
    // second round, at -0.5.
    const struct {
        WrapMode mode;
        bool isPlaying;
        float x;
    } cases[] = {
        {WrapMode::Once, false, -2}, {WrapMode::ClampForever, true, -2}, {WrapMode::Loop, true, -0.5f}};
    const auto animation = AddAnimation();
    for (const auto& [mode, isPlaying, x] : cases) {
        // The mode is set on the clip after AddClip, so it has to take effect at the next Play.
        wave->wrapMode = mode;
        animation->Stop();  // Else a clip that holds would go on from its end.
        animation->Play("wave");
        world.StepFor(1.25f);
        EXPECT_EQ(animation->IsPlaying("wave"), isPlaying) << static_cast<int>(mode);
        EXPECT_NEAR(arm->LocalPosition().x, x, 0.05f) << static_cast<int>(mode);
    }
}

TEST_F(AnimationTest, QueuedClipsWaitForTheOthersOrPlayNow) {
    const auto animation = AddAnimation();
    animation->Play("wave");
    EXPECT_TRUE(animation->PlayQueued("spin"));
    world.StepFor(0.5f);
    EXPECT_TRUE(animation->IsPlaying("wave"));
    // 1.1 s have passed in all, more than the one second of wave, so the queued clip has taken
    // over.
    world.StepFor(0.6f);
    EXPECT_TRUE(animation->IsPlaying("spin"));

    animation->Play("wave");
    EXPECT_TRUE(animation->PlayQueued("spin", QueueMode::PlayNow));
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_FALSE(animation->PlayQueued("missing", QueueMode::PlayNow));
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(animation->IsPlaying("spin")) << "an unknown clip changes nothing";
}

TEST_F(AnimationTest, ClipsAreAddedReplacedAndRemovedByName) {
    const auto animation = AddAnimation();
    EXPECT_THAT(animation->ClipNames(), testing::ElementsAre("wave", "spin"));
    // A key in use gets the new clip in place of the old one, so the count stays at two.
    animation->AddClip(spin, "wave");
    EXPECT_EQ(animation->GetClip("wave"), spin);
    EXPECT_EQ(animation->GetClipCount(), 2);
    animation->Play("spin");
    // Removing a clip while it plays also stops it.
    animation->RemoveClip("spin");
    EXPECT_FALSE(animation->GetClip("spin"));
    EXPECT_FALSE(animation->IsAnyPlaying());
    EXPECT_THAT(animation->ClipNames(), testing::ElementsAre("wave"));
}

TEST_F(AnimationTest, TheDefaultClipPlaysOnWakeUnderItsOwnName) {
    // The object is inactive while the component is added, so the clip is in place before the
    // component wakes.
    hero->SetActive(false);
    const auto animation = hero->Add<Animation>();
    animation->clip = wave;
    hero->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Wave"));
}

TEST_F(AnimationTest, AnAnimatorMovesOnlyWhileItIsOn) {
    const auto animator = hero->Add<Animator>();
    animator->clip = wave;
    world.StepFor(0.25f);
    animator->SetEnabled(false);
    const float x = arm->LocalPosition().x;
    EXPECT_LT(x, -0.4f);
    // While the animator is off the arm must not move at all, hence the exact comparison.
    world.StepFor(0.5f);
    EXPECT_EQ(arm->LocalPosition().x, x);
    animator->SetEnabled(true);
    // 0.25 s and 0.5 s of play make 0.75 s, still within the clip, so x falls by about 1 more
    // without wrapping.
    world.StepFor(0.5f);
    EXPECT_LT(arm->LocalPosition().x, x - 0.9f);
}

TEST_F(AnimationTest, AnAnimatorWithoutAClipPlaysItsControllers) {
    // The part before # names the file, the part after it the clip. At speed 2, 0.25 s of game
    // time reach 0.5 s of the clip, where the arm is at -1.
    world.AddToPackage("Resources/Hero.controller", R"({"clip": "@Hero#Wave", "speed": 2})");
    const auto animator = hero->Add<Animator>();
    animator->controller = BuiltIn::Load<AnimationController>("Hero");
    ASSERT_TRUE(animator->controller);
    world.StepFor(0.25f);
    EXPECT_NEAR(arm->LocalPosition().x, -1, 0.05f) << "half way, at twice the speed";
}

TEST_F(AnimationTest, AFileWithoutAnimationsIsOneError) {
    // This is readable glTF JSON that lists no animations, so the load gives null and logs the
    // error.
    world.AddToPackage("Resources/Still.anim", R"({"asset": {"version": "2.0"}})");
    EXPECT_FALSE(BuiltIn::Load<AnimationClip>("Still"));
    EXPECT_EQ(log.Count("holds no animation"), 1);
}

}  // namespace
