/*
 * Builds small story sequences in a stepped test world and checks when their events fire, end and
 * are undone. A sequence holds timelines as child objects, a timeline holds events as its
 * children, and an event acts on the timeline's affected object or sends a message over the event
 * bus. The base fixture listens on that bus and records what it hears, so a typical test adds
 * events, plays the sequence, steps the world and compares the record with the expected order.
 * Other tests call an event's fire and undo methods directly, without playing. The second fixture
 * adds a bundle manager for the events that load their views.
 */
#include "content/format/HashUtil.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/Transform.h"
#include "host/GfxLogicBrige.h"
#include "scene/cutscene/StoryEvents.h"
#include "scene/effects/ImageEffectBase.h"
#include "scene/objects/Ghost.h"
#include "support/EngineTest.h"
#include "support/content/TestContent.h"

using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Holds the sequence under test, which the first AddTimeline call creates, and the records that
// the bus handlers fill. Setting `sequence` to null makes the next AddTimeline call start a new
// one.
class CutsceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ids are appended in order of arrival, so comparing the whole vector checks which events
        // fired, how often and in what order.
        Bus().RegisterEvent(GfxEventType::Gfx_USTransmit,
                            GfxMyEventHandler<int>([this](int id) { transmits.push_back(id); }));
        Bus().RegisterEvent(GfxEventType::Gfx_USStoryPurseControl,
                            GfxMyEventHandler<>([this] { ++continues; }));
    }

    static GfxEventManager& Bus() { return GfxLogicBrige::GfxEventManager(); }

    /// A sequence with one timeline on `affected`, and the timeline's object for events.
    Ref<SceneObject> AddTimeline(Ref<SceneObject> affected, float duration = 10) {
        // The duration counts only in the call that creates the sequence; later calls add a
        // timeline to the existing one and leave its length alone.
        if (!sequence) {
            sequence = SceneObject::Create("Story")->Add<StorySequence>();
            sequence->duration = duration;
        }
        // Parenting ties the pieces together: the timeline goes under the sequence, and the object
        // returned here is what AddEvent uses as the parent of its events.
        const auto timeline = SceneObject::Create("Timeline", sequence->GetTransform())->Add<StoryTimeline>();
        timeline->affectedObject = affected;
        return timeline->Owner();
    }

    template <class Event>
    Ref<Event> AddEvent(Ref<SceneObject> timeline, float fireTime, float duration = -1) {
        // The times are written after Add, so a component sees its defaults until then. A Duration
        // of -1 stands for none given; some events put their own value there when they fire, as
        // the motion blur does with 1 s.
        const auto event = SceneObject::Create("Event", timeline->GetTransform())->Add<Event>();
        event->FireTime = fireTime;
        event->Duration = duration;
        return event;
    }

    Ref<USGameTransmit> AddTransmit(Ref<SceneObject> timeline, float fireTime, int id) {
        const auto event = AddEvent<USGameTransmit>(timeline, fireTime);
        event->transmitId = id;
        return event;
    }

    Ref<StorySequence> sequence;
    std::vector<int> transmits;
    int continues = 0;
};

TEST_F(CutsceneTest, ASequenceFromAFilePlaysItsTimelinesByGameTime) {
    // The transmit at 2 s stands before the one at 0.5 s, so the expected order 1, 2 can come only
    // from FireTime and not from the file. "#hero" refers to the object with that id in the same
    // template. The second timeline names no affected object, and its id 99 must not turn up.
    world.AddToPackage("Resources/Stories/Gate.template", R"({"name": "Gate", "components": [
        {"type": "StorySequence", "duration": 3, "playOnStart": true}], "children": [
        {"name": "Hero", "id": "hero"},
        {"name": "Hero timeline", "components": [{"type": "StoryTimeline", "affectedObject": "#hero"}],
         "children": [
            {"components": [{"type": "USGameTransmit", "FireTime": 2, "transmitId": 2}]},
            {"components": [{"type": "USGameTransmit", "FireTime": 0.5, "transmitId": 1}]}]},
        {"name": "Empty timeline", "components": [{"type": "StoryTimeline"}], "children": [
            {"components": [{"type": "USGameTransmit", "FireTime": 1, "transmitId": 99}]}]}]})");
    // Load gives the template and Clone the copy that plays; playOnStart starts it without a call
    // to Play.
    const auto story = BuiltIn::Load<SceneObject>("Stories/Gate")->Clone()->Get<StorySequence>();
    world.StepFor(1);
    EXPECT_THAT(transmits, ElementsAre(1)) << "an event without an affected object does nothing";
    EXPECT_TRUE(story->IsPlaying());
    // This makes 3.5 s in all, past the duration of 3, so the sequence has stopped and its time is
    // held at 3.
    world.StepFor(2.5f);
    EXPECT_THAT(transmits, ElementsAre(1, 2));
    EXPECT_FALSE(story->IsPlaying());
    EXPECT_TRUE(story->HasFinished());
    EXPECT_FLOAT_EQ(story->RunningTime(), 3);
}

TEST_F(CutsceneTest, APauseLoopRepeatsItsSectionUntilTheStoryContinues) {
    // In 4.5 s the looping case sends 1 at 1 s and 2 at 2 s, jumps from 2.5 back to 1.5, and so
    // sends 2 again after 3 s and after 4 s of play. The transmit at 3 s on the timeline stays out
    // of reach until the story continues. A loop start of 0 means no loop, so there 1, 2 and 3 go
    // out in one pass.
    const struct {
        float loopStart;
        std::vector<int> beforeContinue;
    } cases[] = {
        {0, {1, 2, 3}},        // no jump: the story runs on
        {1.5f, {1, 2, 2, 2}},  // back to 1.5 s at each 2.5 s, a second's loop
    };
    for (const auto& [loopStart, beforeContinue] : cases) {
        transmits.clear();
        continues = 0;
        // Without this, AddTimeline would add to the sequence of the previous case, which has been
        // destroyed, and would not start a new one.
        sequence = nullptr;
        const auto hero = SceneObject::Create("Hero");
        const auto timeline = AddTimeline(hero, 5);
        AddTransmit(timeline, 1, 1);
        AddTransmit(timeline, 2, 2);
        AddTransmit(timeline, 3, 3);
        const auto pause = AddEvent<StoryPurseControl>(timeline, 2.5f);
        // The pause event works on the sequence through this reference, which has to be set by
        // hand here.
        pause->sequencer = sequence;
        pause->loopStartTime = loopStart;
        pause->StoryEndTime = 3.5f;
        sequence->Play();
        world.StepFor(4.5f, 0.05f);
        EXPECT_EQ(transmits, beforeContinue) << "loop start " << loopStart;

        pause->OnStoryContinueClick();
        EXPECT_EQ(continues, 1);
        // The skip takes effect within the click, so the time can be read before another step. The
        // case without a loop has already run to about 4.5 s, past the story end time of 3.5, and
        // has no such position to check.
        if (loopStart > 0) {
            EXPECT_NEAR(sequence->RunningTime(), 3.5f, 1e-4f);
        }
        world.StepFor(2);
        EXPECT_EQ(transmits.back(), 3) << "the skip passes the event at 3 s";
        // Both cases send 3 exactly once: the first on its way through, the second because the
        // skip from the loop to 3.5 s still fires what it passes over.
        EXPECT_EQ(std::count(transmits.begin(), transmits.end(), 3), 1);
        EXPECT_EQ(continues, 1);
        EXPECT_TRUE(sequence->HasFinished());
        // Destroyed at once, so that this sequence takes no part in the next case.
        DestroyNow(sequence->Owner());
    }
}

// The blur spans 1 s to 2 s. The time goes to 1.5, back to 0.5, on to 1.1 and then to 2.1, so the
// blur must come, go with the skip, come again and end by itself.
TEST_F(CutsceneTest, SkippingBackUndoesWhatLiesAfterAndReplaysIt) {
    const auto camera = SceneObject::Create("Story camera")->Add<Camera>();
    const auto timeline = AddTimeline(camera->Owner());
    const auto blur = AddEvent<USCameraMotionBlur>(timeline, 1);
    sequence->Play();
    world.StepFor(1.5f);
    EXPECT_TRUE(camera->Owner()->Get<MotionBlur>()) << "a motion blur fixes its duration to 1 s";
    EXPECT_FLOAT_EQ(blur->Duration, 1);
    // A skip can be requested through this field; the next step carries it out, adds no time of
    // its own, and sets the field back to -1, which means that nothing is pending.
    sequence->PendingSkipTime = 0.5f;
    world.Step();
    EXPECT_FALSE(camera->Owner()->Get<MotionBlur>());
    EXPECT_NEAR(sequence->RunningTime(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sequence->PendingSkipTime, -1);
    world.StepFor(0.6f);
    EXPECT_TRUE(camera->Owner()->Get<MotionBlur>());
    world.StepFor(1);
    EXPECT_FALSE(camera->Owner()->Get<MotionBlur>()) << "its end undoes it";
}

// After 0.5 s of play the fire times become 0.8 for id 2, 1 for id 1, 1.2 for id 3 and 1.5 for ids
// 4 and 5. Ids 4 and 5 then tie, and 4 goes first because it was added to the timeline first.
TEST_F(CutsceneTest, EventsAddedMovedOrRetimedWhileTheStoryPlaysCount) {
    const auto timeline = AddTimeline(SceneObject::Create("Hero"));
    AddTransmit(timeline, 1, 1);
    const auto retimed = AddTransmit(timeline, 3, 3);
    const auto moved = AddTransmit(timeline, 2, 99);
    const auto first = AddTransmit(timeline, 1.5f, 4);
    const auto second = AddTransmit(timeline, 1.4f, 5);
    sequence->Play();
    world.StepFor(0.5f);
    AddTransmit(timeline, 0.8f, 2);
    retimed->FireTime = 1.2f;
    second->FireTime = first->FireTime;
    // An event taken out from under its timeline no longer belongs to the story, so 99 stays away
    // although the test plays past its 2 s.
    moved->GetTransform()->SetParent(nullptr);
    world.StepFor(2);
    EXPECT_THAT(transmits, ElementsAre(2, 1, 3, 4, 5)) << "equal times keep the hierarchy's order";
}

// Covers re-entry: while the sequence is firing the first of two events due together, the handler
// adds a timeline and events and pauses and restarts the story. Id 2 must still fire, and once
// only.
TEST_F(CutsceneTest, AHandlerMayChangeTheStoryWhileAStepWalksIt) {
    const auto timeline = AddTimeline(SceneObject::Create("Hero"));
    AddTransmit(timeline, 0.1f, 1);
    AddTransmit(timeline, 0.1f, 2);
    // This handler joins the fixture's own for the same event type, so the ids are still recorded.
    Bus().RegisterEvent(GfxEventType::Gfx_USTransmit, GfxMyEventHandler<int>([&](int id) {
                            // Without this guard the transmit with id 3 would add another one like
                            // it, and so on. Id 3 has a fire time of 0, already past, and is still
                            // expected after 2; id 7 is not, as its timeline has no affected
                            // object.
                            if (id != 1) return;
                            // The sequence walks its timelines and their events again, which have grown.
                            AddTransmit(AddTimeline(nullptr), 0, 7);
                            AddTransmit(timeline, 0, 3);
                            sequence->Pause();
                            sequence->Play();
                        }));
    sequence->Play();
    world.StepFor(0.5f);
    EXPECT_THAT(transmits, ElementsAre(1, 2, 3));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The ghost event starts at 0.5 s and sets its own duration of 1 s, so it is alive at 0.6 s and
// over at 1.6 s.
TEST_F(CutsceneTest, AnAfterImageTrailsTheAffectedObjectWhileItsEventLasts) {
    const auto hero = SceneObject::Create("Hero");
    const auto event = AddEvent<USEffectGhost>(AddTimeline(hero), 0.5f);
    sequence->Play();
    world.StepFor(0.6f);
    ASSERT_TRUE(hero->Get<Ghost>());
    EXPECT_EQ(event->ghost, hero->Get<Ghost>());
    EXPECT_FLOAT_EQ(event->Duration, 1) << "it fixes its duration";
    world.StepFor(1);
    EXPECT_FALSE(hero->Get<Ghost>()) << "its end undoes it";

    // Fired by hand with no affected object, the event still sets its duration but makes no ghost,
    // and undoing it must cope with that null reference.
    const auto unaffected = AddEvent<USEffectGhost>(AddTimeline(nullptr), 0);
    unaffected->FireEvent();
    EXPECT_FLOAT_EQ(unaffected->Duration, 1);
    EXPECT_FALSE(unaffected->ghost);
    unaffected->UndoEvent();
}

TEST_F(CutsceneTest, TheInheritanceChoiceShowsTheButtonsOfTheScriptsState) {
    // The first case leaves the state callback empty, which has to give the same buttons as a
    // callback that returns false.
    const struct {
        TheInheritMovState state;
        bool first;
    } cases[] = {{{}, false}, {[] { return true; }, true}, {[] { return false; }, false}};
    for (const auto& [state, first] : cases) {
        const auto timeline = AddTimeline(nullptr);
        const auto event = AddEvent<TheInheritEvent>(timeline, 0);
        event->btn1 = SceneObject::Create("Go on");
        event->btn2 = SceneObject::Create("Wait");
        event->SkipBtn = nullptr;
        // The callback is static, shared by the events of this type, and must be set before
        // FireEvent, which reads it to choose the button.
        TheInheritEvent::GetMovState = state;
        event->FireEvent();
        EXPECT_EQ(event->btn1->IsActiveSelf(), first);
        EXPECT_EQ(event->btn2->IsActiveSelf(), !first);
    }
}

// The figure is on layer 9 and its grandchild on layer 4. While the event lasts the hand is on
// layer 20; afterwards it is on 9 and not on 4, since the event remembers one layer, that of the
// object itself.
TEST_F(CutsceneTest, ADepthBlurDrawsItsObjectSharpOnLayerTwentyAndPutsEverythingBack) {
    const auto camera = SceneObject::Create("Story camera")->Add<Camera>();
    camera->fieldOfView = 35;
    camera->farPlane = 80;
    const auto figure = SceneObject::Create("Figure");
    figure->SetLayer(9);
    const auto hand =
        SceneObject::Create("Hand", SceneObject::Create("Arm", figure->GetTransform())->GetTransform());
    hand->SetLayer(4);
    const auto timeline = AddTimeline(camera->Owner());
    const auto event = AddEvent<USCameraDepth>(timeline, 0, 2);
    event->depthGameObject = figure;
    sequence->Play();
    world.Step();

    const auto blur = camera->Owner()->Get<BoxBlur>();
    ASSERT_TRUE(blur);
    EXPECT_FLOAT_EQ(blur->blurAmount, 10);
    ASSERT_TRUE(event->depthCamera);
    EXPECT_EQ(event->depthCamera->Owner()->Name(), "DepthCamera");
    EXPECT_EQ(event->depthCamera->GetTransform()->Parent(), camera->GetTransform());
    EXPECT_EQ(event->depthCamera->clearMode, ClearMode::Depth);
    EXPECT_FLOAT_EQ(event->depthCamera->fieldOfView, 35);
    EXPECT_FLOAT_EQ(event->depthCamera->farPlane, 80);
    EXPECT_FLOAT_EQ(event->depthCamera->depth, -1);
    // A mask with the single bit 20 set limits this camera to the layer that the figure has been
    // moved to. The field of view and far plane equal the story camera's, so the sharp figure
    // lines up with the blurred picture.
    EXPECT_EQ(event->depthCamera->cullingMask, 1 << 20);
    EXPECT_EQ(hand->Layer(), 20);
    EXPECT_EQ(event->backLayer, 9);

    world.StepFor(2);
    EXPECT_FALSE(camera->Owner()->Get<BoxBlur>());
    EXPECT_FALSE(event->depthCamera);
    EXPECT_EQ(figure->Layer(), 9);
    EXPECT_EQ(hand->Layer(), 9) << "every descendant takes the object's earlier layer";
}

// With no affected object the event falls back on cameraToAffect. No object to keep sharp is set
// either, and the event must do without it.
TEST_F(CutsceneTest, WithoutAnAffectedObjectADepthBlurWorksOnItsPresetCamera) {
    const auto preset = SceneObject::Create("Preset camera")->Add<Camera>();
    const auto event = AddEvent<USCameraDepth>(AddTimeline(nullptr), 0);
    event->cameraToAffect = preset;
    event->FireEvent();
    EXPECT_FLOAT_EQ(event->Duration, 1);
    ASSERT_TRUE(event->depthCamera);
    EXPECT_EQ(event->depthCamera->GetTransform()->Parent(), preset->GetTransform());
    EXPECT_TRUE(preset->Owner()->Get<BoxBlur>());
    event->UndoEvent();
    EXPECT_FALSE(preset->Owner()->Get<BoxBlur>());
    event->UndoEvent();  // once more, with nothing left to destroy
    EXPECT_EQ(preset->GetTransform()->ChildCount(), 0);
}

TEST_F(CutsceneTest, TheStoryShowsTheMountedModelOfTheMainPlayerOnLayerNineteen) {
    const auto player = SceneObject::Create("Player");
    SceneObject::Create("Walker", SceneObject::Create("Model", player->GetTransform())->GetTransform());
    const auto mount = SceneObject::Create("MountPlayer", player->GetTransform());
    const auto model = SceneObject::Create("Model", mount->GetTransform());
    const auto rider = SceneObject::Create("Rider", model->GetTransform());
    rider->GetTransform()->SetLocalPosition({0, 2, 0});
    SceneObject::Create("Saddle", rider->GetTransform());
    GfxLogicBrige::Instance().GoMainPlayer = player;

    const auto stand = SceneObject::Create("Stand in");
    stand->GetTransform()->SetLocalPosition({5, 0, 0});
    SceneObject::Create("Placeholder", stand->GetTransform());
    const auto clip = Make<AnimationClip>();
    stand->Add<Animation>()->AddClip(clip, "Idle");
    std::vector<std::string> heard;
    Bus().RegisterEvent(
        GfxEventType::Gfx_USSetMainPlayer,
        GfxMyEventHandler<Ref<SceneObject>, std::vector<std::string>, Ref<USGameSetMainPlayer>>(
            [&](Ref<SceneObject> object, std::vector<std::string> clips, Ref<USGameSetMainPlayer>) {
                EXPECT_EQ(object, stand);
                heard = clips;
            }));
    const auto event = AddEvent<USGameSetMainPlayer>(AddTimeline(stand), 0);
    event->FireEvent();

    ASSERT_EQ(stand->GetTransform()->ChildCount(), 1);
    const auto shown = stand->GetTransform()->Child(0);
    EXPECT_EQ(shown->Owner()->Name(), "Rider");
    EXPECT_THAT(shown->Position(), IsNear({5, 2, 0}));
    EXPECT_EQ(stand->Layer(), 19);
    EXPECT_EQ(shown->Child(0)->Owner()->Layer(), 19);
    EXPECT_THAT(heard, ElementsAre("Idle"));
    EXPECT_EQ(model->GetTransform()->ChildCount(), 1) << "the player keeps his own";

    // A clip delivered under a name that the animation already has replaces the earlier one, so
    // "Idle" now gives the loaded clip.
    const auto loaded = Make<AnimationClip>();
    event->OnLoadAnimation("Idle", loaded, -1, true, "Story/Idle");
    EXPECT_EQ(event->m_Animation->GetClip("Idle"), loaded);
}

// The event fires at 5 s and lasts 3 s, so it ends at 8 s, and closing the dialogue asks for a
// skip to 0.1 s before that, 7.9 s. The sequence's default 10 s leaves room for this.
TEST_F(CutsceneTest, ClosingTheDialogueResumesTheStoryJustBeforeTheEventEnds) {
    const auto event = AddEvent<USUIShowDialog>(AddTimeline(nullptr), 5, 3);
    event->sequencer = sequence;
    event->OnDialogStop({});
    EXPECT_TRUE(sequence->IsPlaying()) << "a story that has not started starts";
    EXPECT_NEAR(sequence->PendingSkipTime, 7.9f, 1e-5f);
    world.Step();
    EXPECT_NEAR(sequence->RunningTime(), 7.9f, 1e-5f);
}

// Three events in a row meet trouble at 0.2, 0.3 and 0.4 s: a handler that throws, a missing
// animator and a missing bundle manager. The transmit at 0.5 s shows that none of them stops the
// timeline.
TEST_F(CutsceneTest, BadSequenceDataIsLoggedAndTheStoryGoesOn) {
    const auto hero = SceneObject::Create("Hero");
    const auto timeline = AddTimeline(hero, 2);
    AddEvent<USGameSetWing>(timeline, 0.2f);
    AddTransmit(timeline, 0.5f, 7);
    Bus().RegisterEvent(GfxEventType::Gfx_USSetWing,
                        GfxMyEventHandler<Ref<USGameSetWing>>([](Ref<USGameSetWing> w) {
                            w->ChangeParent(nullptr, nullptr);
                            w->ChangeAnim(nullptr, "Wings");
                            throw Error("the script's handler failed");
                        }));
    AddEvent<USPlayStrelvo>(timeline, 0.3f);  // the object has no animator
    AddEvent<USChatBubble>(timeline, 0.4f);   // no bundle manager
    sequence->Play();
    world.StepFor(1);
    EXPECT_THAT(transmits, ElementsAre(7));
    EXPECT_EQ(log.Count("the script's handler failed"), 1);
    EXPECT_EQ(log.Count("cannot load \"UI/Story/ChatBubble\" without a bundle manager"), 1);
    // A direct call reports a bad time to its caller as an exception and not in the log. NaN
    // compares false with every time, so it has no place on the timeline.
    EXPECT_THAT([&] { sequence->SkipTimelineTo(std::nanf("")); }, FailsWith("cannot skip the sequence"));
}

/// The views come from bundles, as in the client.
class CutsceneViewTest : public CutsceneTest {
protected:
    // The bundles are built before the manager is initialised, and the manager is handed to the
    // bridge after that, so the events find it ready for loading.
    void SetUp() override {
        CutsceneTest::SetUp();
        manager = AddBundleManager(world);
        BuildBundles(ShippedFolder(world),
                     {{"BundleData/UI/Story/ChatBubble.template", R"({"name": "Bubble"})"},
                      {"BundleData/UI/NpcDialogUI.template",
                       R"({"name": "Dialog", "children": [{"name": "Text"}]})"}});
        InitBundleManager(world, manager);
        GfxLogicBrige::Instance().ABManager = manager;
        Bus().RegisterEvent(
            GfxEventType::Gfx_USChatBubbleOnload,
            GfxMyEventHandler<Ref<SceneObject>, std::string, Ref<Camera>, Ref<SceneObject>, Vector3>(
                [this](Ref<SceneObject> bubble, std::string text, Ref<Camera>, Ref<SceneObject>, Vector3) {
                    bubbles.push_back(bubble->Name() + ": " + text);
                }));
        // The same event type is sent in two forms with different argument lists. The prefix
        // "short: " tells them apart in the record, so a form that is missing or sent twice shows
        // up.
        Bus().RegisterEvent(GfxEventType::Gfx_USChatBubbleOnload,
                            GfxMyEventHandler<Ref<SceneObject>, std::string, Ref<Camera>>(
                                [this](Ref<SceneObject>, std::string text, Ref<Camera>) {
                                    bubbles.push_back("short: " + text);
                                }));
        Bus().RegisterEvent(GfxEventType::Gfx_USShowTxtStory,
                            GfxMyEventHandler<int, float, Ref<USUIShowDialog>>(
                                [this](int id, float duration, Ref<USUIShowDialog>) {
                                    // Packs both arguments into one number: dialogue 12 with a
                                    // duration of 2 s gives 1202.
                                    dialogs.push_back(id * 100 + static_cast<int>(duration));
                                }));
    }

    // Counts the holders of a bundle by its content path, without the extension. A bundle with no
    // record counts as 0, the same as one whose references have been given back.
    int References(const std::string& path) const {
        const auto record = manager->GetBundleInfo(HashUtil::ConvertToABName("Assets/BundleData/" + path));
        return record ? record->refCount : 0;
    }

    Ref<AssetBundleManager> manager;
    std::vector<std::string> bubbles;
    std::vector<int> dialogs;
};

TEST_F(CutsceneViewTest, ABubbleAndADialogueLiveWhileTheirEventsLast) {
    const auto hero = SceneObject::Create("Hero");
    const auto timeline = AddTimeline(hero, 4);
    const auto bubble = AddEvent<USChatBubble>(timeline, 0.5f, 0.5f);
    bubble->text = "Over here!";
    bubble->position = {0, 2, 0};
    const auto dialog = AddEvent<USUIShowDialog>(timeline, 1, 2);
    dialog->dialogId = 12;
    sequence->Play();
    world.StepFor(0.6f);
    // Firing merely starts the load; the view exists once loading has been driven to its end.
    FinishLoading(world, manager);
    ASSERT_TRUE(bubble->chatBubble);
    EXPECT_EQ(bubble->chatBubble->GetTransform()->Parent(), hero->GetTransform());
    EXPECT_THAT(bubble->chatBubble->GetTransform()->LocalPosition(), IsNear({0, 2, 0}));
    EXPECT_THAT(bubbles, ElementsAre("Bubble: Over here!", "short: Over here!")) << "each form once";
    world.StepFor(0.5f);
    FinishLoading(world, manager);
    EXPECT_FALSE(bubble->chatBubble) << "its end recycles it";
    ASSERT_TRUE(dialog->dialogGameObject);
    EXPECT_EQ(dialog->dialogGameObject->GetTransform()->Child(0)->Owner()->Layer(), 20);
    EXPECT_THAT(dialogs, ElementsAre(1202));
    EXPECT_EQ(References("UI/NpcDialogUI"), 1);
    world.StepFor(2.5f);
    EXPECT_FALSE(dialog->dialogGameObject);
    EXPECT_EQ(References("UI/NpcDialogUI"), 0);
}

// Both loads are still under way when their events go, one by UndoEvent and one by destroying its
// object. When the views arrive, neither may be announced, attached to the hero or left holding
// its bundle.
TEST_F(CutsceneViewTest, AViewThatArrivesAfterItsEventWasUndoneIsRecycledAtOnce) {
    const auto hero = SceneObject::Create("Hero");
    const auto timeline = AddTimeline(hero);
    const auto bubble = AddEvent<USChatBubble>(timeline, 0, 1);
    const auto dialog = AddEvent<USUIShowDialog>(timeline, 0, 1);
    bubble->FireEvent();
    dialog->FireEvent();
    bubble->UndoEvent();
    DestroyNow(dialog->Owner());
    FinishLoading(world, manager);
    EXPECT_FALSE(bubble->chatBubble);
    EXPECT_THAT(bubbles, IsEmpty());
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_EQ(References("UI/Story/ChatBubble"), 0);
    EXPECT_EQ(References("UI/NpcDialogUI"), 0);
    EXPECT_EQ(hero->GetTransform()->ChildCount(), 0);
    world.Step();
    EXPECT_FALSE(SceneObject::Find("Bubble"));
    EXPECT_FALSE(SceneObject::Find("Dialog"));
}

}  // namespace
