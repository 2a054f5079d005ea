/*
 * Plays one short story again and again, to see whether playing leaves live objects or bundle
 * references behind, and whether its running frames allocate. Both benchmarks use the same Story,
 * whose constructor builds the bundles, the sequence, two timelines and their events. Play takes
 * it from start to end, while the second benchmark holds it in the pause loop. Each benchmark
 * plays the story through once before it measures, so that loading is behind it.
 */
#include <cstdlib>

#include "SceneWorld.h"
#include "content/format/HashUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "host/GfxLogicBrige.h"
#include "scene/cutscene/StoryEvents.h"
#include "support/Bench.h"
#include "support/content/TestContent.h"

using namespace vantor;

namespace {

/// A two-second story: a chat bubble and a dialogue view from bundles, a depth blur and a motion blur
/// on the story camera, and a pause loop that the player leaves at once.
struct Story {
    static Story& Get() {
        static Story story;
        return story;
    }

    Story() {
        manager = AddBundleManager(world);
        // The bundles are written to the shipped folder first, and only then is the manager
        // initialised over them.
        BuildBundles(ShippedFolder(world),
                     {{"BundleData/UI/Story/ChatBubble.template", R"({"name": "Bubble"})"},
                      {"BundleData/UI/NpcDialogUI.template",
                       R"({"name": "Dialog", "children": [{"name": "Text"}]})"}});
        InitBundleManager(world, manager);
        GfxLogicBrige::Instance().ABManager = manager;
        // The script answers the pause loop's wait for the player.
        GfxLogicBrige::GfxEventManager().RegisterEvent(
            GfxEventType::Gfx_USShowTxtStory,
            GfxMyEventHandler<int, float, Ref<USUIShowDialog>>(
                [](int, float, Ref<USUIShowDialog> dialog) { dialog->OnDialogStop({}); }));

        // The sequence has to exist before Timeline is called, because each timeline becomes a
        // child of its object.
        sequence = SceneObject::Create("Story")->Add<StorySequence>();
        sequence->duration = 2;
        const auto camera = SceneObject::Create("Story camera")->Add<Camera>();
        const auto hero = SceneObject::Create("Hero");
        SceneObject::Create("Arm", hero->GetTransform());
        const auto heroLine = Timeline(hero);
        const auto cameraLine = Timeline(camera->Owner());
        Add<USChatBubble>(heroLine, 0.1f, 0.5f);
        Add<USUIShowDialog>(heroLine, 0.5f, 1)->sequencer = sequence;
        Add<USCameraDepth>(cameraLine, 0.2f, 1)->depthGameObject = hero;
        Add<USCameraMotionBlur>(cameraLine, 0.3f, 1);
        // The pause fires at 1.8 and loops back to 1.7, so a story that nobody continues repeats
        // that tenth of a second and never reaches its duration of 2.
        pause = Add<StoryPurseControl>(heroLine, 1.8f, -1);
        pause->sequencer = sequence;
        pause->loopStartTime = 1.7f;
        pause->StoryEndTime = 1.9f;
    }

    // Returns the timeline's object rather than its component, because Add hangs the events below
    // that object.
    Ref<SceneObject> Timeline(Ref<SceneObject> affected) {
        const auto timeline = SceneObject::Create("Timeline", sequence->GetTransform())->Add<StoryTimeline>();
        timeline->affectedObject = affected;
        return timeline->Owner();
    }

    // Gives each event an object of its own under the timeline. The times are set after the
    // component is added, which is early enough as the sequence is not yet playing.
    template <class Event>
    Ref<Event> Add(Ref<SceneObject> timeline, float fireTime, float duration) {
        const auto event = SceneObject::Create("Event", timeline->GetTransform())->Add<Event>();
        event->FireTime = fireTime;
        event->Duration = duration;
        return event;
    }

    // Plays the story once from its start. Clearing the mark first makes each playing meet the
    // pause loop again, even after an earlier one was continued.
    void Play() {
        pause->continueMark = false;
        sequence->Stop();
        sequence->Play();
        // The limit of 200 steps ends the loop even if the story does not.
        for (int frame = 0; frame < 200 && sequence->IsPlaying(); ++frame) {
            world.Step();
            // Frame 150 is the 151st step, as the count starts at 0. The click comes after that
            // step, so the story can act on it from the next one, with 49 steps left to finish.
            if (frame == 150) pause->OnStoryContinueClick();
        }
        // Completes loads that are still under way, so that the counts read after Play do not
        // depend on how far they got.
        FinishLoading(world, manager);
    }

    // Adds up the reference counts of the story's two bundles. A bundle without a record adds
    // nothing, so counts of 2 and no record give 2.
    int References() const {
        int count = 0;
        for (const char* path : {"UI/Story/ChatBubble", "UI/NpcDialogUI"}) {
            const auto record =
                manager->GetBundleInfo(HashUtil::ConvertToABName(std::string("Assets/BundleData/") + path));
            if (record) count += record->refCount;
        }
        return count;
    }

    TestWorld& world = SceneWorld();
    Ref<AssetBundleManager> manager;
    Ref<StorySequence> sequence;
    Ref<StoryPurseControl> pause;
};

void PlayingACutScene200Times(benchmark::State& state) {
    Story& story = Story::Get();
    story.Play();  // The bundles are loaded and every buffer has its size.
    const auto live = static_cast<long>(Object::LiveCount());
    const int references = story.References();
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) story.Play();
    }
    // The signed type lets a loss come out negative before its size is taken: 500 objects falling
    // to 497 give -3, reported as 3. One object leaked by each playing would read as 200.
    state.counters["live change"] =
        static_cast<double>(std::labs(static_cast<long>(Object::LiveCount()) - live));
    state.counters["reference change"] = std::abs(story.References() - references);
}
BENCHMARK(PlayingACutScene200Times)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

/// The frames of the pause loop, in which the story jumps back each tenth of a second.
void FramesOfAPlayingCutScene(benchmark::State& state) {
    Story& story = Story::Get();
    story.Play();
    // The playing above ended with a click, so the mark is cleared once more. Nothing clicks from
    // here on, and the story stays in its loop.
    story.pause->continueMark = false;
    story.sequence->Stop();
    story.sequence->Play();
    story.world.Step(90);
    FinishLoading(story.world, story.manager);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        story.world.Step(12);
        allocations += bench::Allocations() - before;
        // Frames after the end of the story would do little and could meet the target without
        // testing anything.
        if (!story.sequence->IsPlaying()) state.SkipWithError("the story ended");
    }
    // This is the sum over all iterations and not an average, so a single allocation anywhere
    // shows as 1.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FramesOfAPlayingCutScene)->Apply(bench::SteadyFrames);

const bench::Target kTargets[] = {
    bench::Count("Live objects gained or lost by playing a cut scene 200 times", "PlayingACutScene200Times",
                 "live change", 0),
    bench::Count("Bundle references gained or lost by playing a cut scene 200 times",
                 "PlayingACutScene200Times", "reference change", 0),
    bench::Count("Allocations in frames of a playing cut scene", "FramesOfAPlayingCutScene", "allocations",
                 0),
};

}  // namespace
