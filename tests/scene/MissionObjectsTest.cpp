/*
 * Checks scene objects that react to the current mission and to how near the main player is, both
 * of which they read from the shared logic bridge. The fixture sets the mission, places the player
 * and records the events that the objects send. Tests set an object's fields, step the world and
 * look at the visible parts, the clip being played and the events heard. The last two tests cover
 * objects driven by bus events and by their own life cycle.
 */
#include "engine/animation/Animation.h"
#include "engine/scene/BuiltIn.h"
#include "host/GfxLogicBrige.h"
#include "scene/objects/MissionObjects.h"
#include "support/EngineTest.h"
#include "support/media/MediaFiles.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

/// Mission-gated objects at the origin, mission 5 under way, and a main player that a test may place.
/// Each event heard is noted as "number:argument".
class MissionObjectsTest : public EngineTest {
protected:
    // Animated loads this clip by the name "Hero", so it has to be in the package before a test
    // calls that helper.
    MissionObjectsTest() { world.AddToPackage("Resources/Hero.anim", media::HeroGlb()); }

    void SetUp() override {
        EngineTest::SetUp();
        GfxLogicBrige& state = GfxLogicBrige::Instance();
        state.CurMainMissionId = 5;
        // One handler per type, each with its own copy of `type`, since the event's number is not
        // among the arguments passed to the handler. Event 46 with mission 5 is noted as "46:5".
        for (const GfxEventType type : {GfxEventType::Gfx_SetSceneSpecialEffectState,
                                        GfxEventType::Gfx_SetSceneSpeicalModelAndEffectState}) {
            state.GfxEventManager().RegisterEvent(type, GfxMyEventHandler<int>([this, type](int id) {
                                                      heard.push_back(fmt::format("{}:{}", int(type), id));
                                                  }));
        }
    }

    // Makes an object at the origin with an effect as its child. Each call overwrites `effect`, so
    // a test with two such objects must copy the first reference before it asks for the second.
    Ref<SpecialEffectManager> AddGated(SpecialEffectManager::SpecialEffectType type, int missionId = 5) {
        const auto object = SceneObject::Create("Gated");
        effect = SceneObject::Create("Effect");
        effect->GetTransform()->SetParent(object->GetTransform());
        const auto gated = object->Add<SpecialEffectManager>();
        gated->m_Type = type;
        gated->m_MissionId = missionId;
        return gated;
    }
    // Creates the player on first use, which lets a test begin without one; later calls move the
    // same player.
    void PlacePlayer(Vector3 at) {
        if (!GfxLogicBrige::Instance().GoMainPlayer)
            GfxLogicBrige::Instance().GoMainPlayer = SceneObject::Create("Player");
        GfxLogicBrige::Instance().GoMainPlayer->GetTransform()->SetPosition(at);
    }
    // Puts one clip under six names. The motion is the same for all of them, so tests tell the
    // states apart by the name that is playing.
    static Ref<Animation> Animated(const Ref<SceneObject>& object) {
        const auto animation = object->Add<Animation>();
        const auto clip = BuiltIn::Load<AnimationClip>("Hero");
        for (const char* name :
             {"chujidaiji", "chujidaiji_01", "ruchang_01", "die", "zhandoubenpao", "flyaway"}) {
            animation->AddClip(clip, name);
        }
        return animation;
    }

    Ref<SceneObject> effect;
    std::vector<std::string> heard;
};

using Type = SpecialEffectManager::SpecialEffectType;

// Two objects stand at the same spot, one for the current mission 5 and one for mission 6. Without
// a player the distance reads 9, out of reach; a player 7.9 units away is within the trigger
// distance of 8, and then only the first object may respond.
TEST_F(MissionObjectsTest, NothingTriggersWithoutAMainPlayerOrOutsideItsMission) {
    const auto gated = AddGated(Type::OnlyEffect);
    const Ref<SceneObject> gatedEffect = effect;
    const auto other = AddGated(Type::OnlyEffect, 6);
    GfxLogicBrige::Instance().SceneSpecialEffectState = 1;
    world.Step(3);
    EXPECT_EQ(gated->disWithPlayer, 9) << "one past the trigger distance";
    EXPECT_FALSE(gated->isFly);

    PlacePlayer({0, 0, 7.9f});
    world.Step();
    EXPECT_TRUE(gated->isFly);
    EXPECT_TRUE(gatedEffect->IsActiveSelf());
    EXPECT_FALSE(other->isFly) << "not its mission";
    EXPECT_FALSE(effect->IsActiveSelf());
    EXPECT_THAT(heard, ElementsAre("46:5"));
}

// The event reports the change from hidden to shown. Here the effect is made visible by hand after
// the first step has hidden it, so the trigger still sets isFly but sends nothing.
TEST_F(MissionObjectsTest, AnEffectShownAlreadyAtTheTriggerFiresNothing) {
    GfxLogicBrige::Instance().SceneSpecialEffectState = 1;
    const auto gated = AddGated(Type::OnlyEffect);
    world.Step();
    ASSERT_FALSE(effect->IsActiveSelf());
    effect->SetActive(true);
    PlacePlayer({1, 0, 0});
    world.Step();
    EXPECT_TRUE(gated->isFly);
    EXPECT_TRUE(heard.empty());
}

// The scene's effect state has reached the object's mission number, 5, and this hides the whole
// object even though 5 is still the current mission and no player is there.
TEST_F(MissionObjectsTest, AnOnlyEffectObjectWhoseMissionIsDoneIsHidden) {
    GfxLogicBrige::Instance().SceneSpecialEffectState = 5;
    const auto gated = AddGated(Type::OnlyEffect);
    world.Step();
    EXPECT_FALSE(gated->Owner()->IsActiveSelf());
}

TEST_F(MissionObjectsTest, ASpecialEffectWithThePlayerInRangeReplaysEveryPlayTime) {
    const auto gated = AddGated(Type::SpecialEffect, 99);  // No mission gate.
    gated->PlayTime = 1;
    PlacePlayer({0, 0, 2});
    world.Step(2);
    EXPECT_TRUE(effect->IsActiveSelf());
    int hiddenFrames = 0;
    // The loop counts the frames in which the effect is off. It is switched off and on again to
    // restart it, so 130 frames hold two restarts, one hidden frame each.
    for (int frame = 0; frame < 130; ++frame) {
        world.Step();
        hiddenFrames += !effect->IsActiveSelf();
    }
    EXPECT_EQ(hiddenFrames, 2) << "hidden for one frame each second";
}

// The model starts at the origin. At 2 units a second it needs 5 s for the first waypoint, 10
// units away, and by 6 s it should be about 2 units along the next leg. No player exists until
// then, so nothing ends the walk early.
TEST_F(MissionObjectsTest, AModelWalksItsWaypointsUntilThePlayerComesThenDiesAndShowsItsEffects) {
    const auto gated = AddGated(Type::ModelAndEffect);
    gated->m_Model = SceneObject::Create("Model");
    const auto animation = Animated(gated->m_Model);
    const auto shownOnDeath = SceneObject::Create("Blood");
    gated->m_EffectObj = {shownOnDeath};
    gated->m_PosList = {{0, 0, 10}, {10, 0, 10}};
    world.Step();
    EXPECT_FALSE(shownOnDeath->IsActiveSelf());
    world.Step();
    EXPECT_EQ(gated->m_ModelState, SpecialEffectManager::ModelState::Move);
    EXPECT_TRUE(animation->IsPlaying("zhandoubenpao"));
    // Two steps have been taken already, so this brings the total to one second.
    world.StepFor(1 - 2 * TestWorld::kFrame);
    EXPECT_NEAR(gated->m_Model->GetTransform()->Position().z, 2, 0.1f) << "two units a second";
    world.StepFor(5);
    EXPECT_EQ(gated->m_TargetId, 1);
    EXPECT_GT(gated->m_Model->GetTransform()->Position().x, 0.5f) << "on to the second waypoint";

    // The player is 3 units from the object and about 7 from the walking model, within the trigger
    // distance of 8 either way.
    PlacePlayer({0, 0, 3});
    world.Step();
    EXPECT_EQ(gated->m_ModelState, SpecialEffectManager::ModelState::Die);
    EXPECT_TRUE(animation->IsPlaying("die"));
    EXPECT_TRUE(shownOnDeath->IsActiveSelf());
    const Vector3 fallen = gated->m_Model->GetTransform()->Position();
    world.StepFor(1);
    // Dying ends the walk: a second later the model is still where it fell, short of its second
    // waypoint.
    EXPECT_THAT(gated->m_Model->GetTransform()->Position(), IsNear(fallen));
    EXPECT_THAT(heard, ElementsAre("47:5"));
}

TEST_F(MissionObjectsTest, BirdsFlyAwayAndComeBackOnlyWhileUnseen) {
    const auto birds = SceneObject::Create("Birds");
    const auto flock = SceneObject::Create("Flock");
    flock->GetTransform()->SetParent(birds->GetTransform());
    // The clip moves its targets by their names in the hierarchy, so these children have to be
    // called "Body" and "Arm" for the tip to move.
    const auto wing = SceneObject::Create("Body", flock->GetTransform());
    const auto tip = SceneObject::Create("Arm", wing->GetTransform())->GetTransform();
    const auto animation = Animated(flock);
    const auto manager = birds->Add<MaQueManager>();
    world.Step();
    EXPECT_EQ(manager->disWithPlayer, 9);
    PlacePlayer({0, 0, 1});
    world.StepFor(0.5f);
    EXPECT_TRUE(animation->IsPlaying("flyaway"));
    EXPECT_THAT(tip->LocalPosition(), IsNear(Vector3{-1, 0, 0}, 0.05f)) << "half way through the clip";
    world.StepFor(3);
    EXPECT_FALSE(flock->IsActiveSelf());

    // Visibility is set by hand. With the player 20 units off the flock could return, but a bird
    // in view must not pop up, so it waits for the flag to clear.
    manager->isVisable = true;
    PlacePlayer({0, 0, 20});
    world.Step();
    EXPECT_FALSE(flock->IsActiveSelf()) << "seen";
    manager->isVisable = false;
    world.Step();
    EXPECT_TRUE(flock->IsActiveSelf());
    EXPECT_FALSE(manager->isFly);
}

// The callback reports missions below 5 as done, so the trigger's mission 5 is still open and the
// trigger listens for it.
TEST_F(MissionObjectsTest, TheEntranceWaitsForItsOwnMissionEventAndPlaysOnce) {
    GfxLogicBrige::Instance().GetIsMissionHaveDone = Callback<bool(int)>([](int id) { return id < 5; });
    const auto object = SceneObject::Create("Gate");
    // The object stays inactive until the trigger's fields are set, because the trigger starts its
    // idle clip as soon as it is enabled.
    object->SetActive(false);
    const auto animation = Animated(object);
    const auto trigger = object->Add<SceneObjAnimationTrigger>();
    trigger->MissionId = 5;
    trigger->DelayTime = 1;
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("chujidaiji_01"));

    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.FireEvent(GfxEventType::Gfx_Event_SceneObjAnimationTrigger, 4);
    world.StepFor(2);
    EXPECT_FALSE(animation->IsPlaying("ruchang_01"));
    // The delay of 1 s runs from this event: nothing at 0.9 s, the entrance at 1.1 s. The event
    // for mission 4 before it must not start the delay.
    bus.FireEvent(GfxEventType::Gfx_Event_SceneObjAnimationTrigger, 5);
    world.StepFor(0.9f);
    EXPECT_FALSE(animation->IsPlaying("ruchang_01"));
    world.StepFor(0.2f);
    EXPECT_TRUE(animation->IsPlaying("ruchang_01"));
    // Lets the first entrance run out, so that a clip playing after the next event could only be a
    // second entrance.
    world.StepFor(2);
    bus.FireEvent(GfxEventType::Gfx_Event_SceneObjAnimationTrigger, 5);
    world.StepFor(1.1f);
    EXPECT_FALSE(animation->IsPlaying("ruchang_01")) << "no longer listening";
}

// The handlers are registered before the pillar is made, since its first event goes out during
// Add. The numbers are enum values and not the order of sending: 31 comes before 30.
TEST_F(MissionObjectsTest, APillarTellsItsLifeInTheEngineOrder) {
    std::vector<int> events;
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.RegisterEvent(GfxEventType::Gfx_PillarLogicAwake, GfxMyEventHandler<std::vector<Ref<SceneObject>>>(
                                                              [&](std::vector<Ref<SceneObject>> objects) {
                                                                  events.push_back(29);
                                                                  EXPECT_EQ(objects.size(), 6u);
                                                              }));
    for (const int number : {30, 31, 32, 33}) {
        bus.RegisterEvent(static_cast<GfxEventType>(number),
                          GfxMyEventHandler<>([&events, number] { events.push_back(number); }));
    }
    const auto pillar = SceneObject::Create("Pillar")->Add<PillarLogic>();
    world.Step();
    pillar->Owner()->SetActive(false);
    // Destroy takes effect later than the call, so one more step is needed before the last event,
    // 33, is heard.
    Destroy(pillar->Owner());
    world.Step();
    EXPECT_THAT(events, ElementsAre(29, 31, 30, 32, 33));
}

}  // namespace
