/*
 * Tests when the engine calls components and what happens as objects are switched, moved or
 * destroyed in between. Tracer appends each callback to the shared string g_trace, and Trace takes
 * the text out, so a test compares the exact order of the calls since it last asked. Other tests
 * cover the clock, posted messages and work, callbacks that end with their object, and the
 * transform hierarchy. Posted messages and work wait for the next step of the world, which the
 * tests take explicitly.
 */
#include <chrono>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/meta/Type.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

std::string g_trace;

/// Notes each callback as "name:what ", and then does what the test asks.
struct Tracer : Component {
    // Makes Note known by name, so that a posted message can call it.
    static void Describe(Type<Tracer>& type) { VANTOR_MEMBERS(type, Note); }

    // The note comes before the action, so calls caused by the action follow it in the trace. An
    // empty trigger matches no callback name, and action may then stay unset.
    void Note(std::string what) {
        g_trace += Name() + ":" + what + " ";
        if (what == trigger) action();
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    std::string trigger;
    std::function<void()> action;
};
VANTOR_TYPE(Tracer);

class LifeCycleTest : public EngineTest {
protected:
    // Reading empties the trace. Tests also call it just to drop what their preparation noted.
    static std::string Trace() { return std::exchange(g_trace, ""); }
    // Any component of the parent will do, as its transform is looked up here.
    static Ref<Tracer> Add(const char* name, Ref<Component> parent = nullptr) {
        return SceneObject::Create(name, parent ? parent->GetTransform() : nullptr)->Add<Tracer>();
    }
};

TEST_F(LifeCycleTest, CallbacksComeInOrder) {
    const auto a = Add("a");
    EXPECT_EQ(Trace(), "a:wake a:enable ");
    Add("b", a);
    Trace();
    world.Step();
    // Each phase runs through all objects before the next begins; a is not finished before b
    // starts.
    EXPECT_EQ(Trace(), "a:first b:first a:frame b:frame a:late b:late ");

    a->SetEnabled(false);
    a->SetEnabled(true);
    App::SetFocused(false);
    App::SetFocused(true);
    EXPECT_EQ(Trace(), "a:disable a:enable a:pause b:pause a:resume b:resume ");
    App::Stop();
    // Stopping goes in phases too: everyone hears of the quit before anything is disabled, and
    // everything is disabled before anything is destroyed.
    EXPECT_EQ(Trace(), "a:quit b:quit a:disable b:disable a:destroy b:destroy ");
}

TEST_F(LifeCycleTest, NothingWakesUnderAnInactiveObject) {
    const auto root = SceneObject::Create("root");
    root->SetActive(false);
    const auto a = Add("a", root->GetTransform());
    // b never woke, so its end calls neither OnDisable nor OnDestroy.
    DestroyNow(Add("b", a)->Owner());
    world.Step();
    EXPECT_EQ(Trace(), "");
    // Leaving the inactive root makes a active, and it wakes at once, without waiting for a frame.
    a->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Trace(), "a:wake a:enable ");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheFramesEndOrItsDelay) {
    const auto a = Add("a"), b = Add("b");
    Destroy(a->Owner());
    Destroy(b, 0.5f);
    EXPECT_TRUE(a);
    // Four steps make 0.4 s: a is gone since the end of the first frame, and b has until 0.5 s,
    // which the fifth step reaches.
    world.Step(4, 0.1f);
    EXPECT_TRUE(!a && b);
    world.Step(1, 0.1f);
    EXPECT_FALSE(b);

    // A new object may reuse the freed place. The old reference must still count as missing and
    // not lead to the newcomer.
    Add("takes the slot");
    EXPECT_THAT([&] { a->Name(); }, FailsWith("Tracer is missing"));
}

TEST_F(LifeCycleTest, ACallbackMayThrowOrDestroyAnything) {
    const auto a = Add("a"), b = Add("b"), c = Add("c", b);
    Add("d");
    world.Step();
    Trace();
    // b destroys its child c during its own OnFrame, and c's OnDestroy destroys b in turn. Both
    // get disable and destroy just once, c gets no frame, and d still gets its turn. The error of
    // a is logged and does not cost a its late call.
    a->trigger = b->trigger = "frame";
    a->action = [] { throw Error("broken"); };
    b->action = [=] { DestroyNow(c->Owner()); };
    c->trigger = "destroy";
    c->action = [=] { DestroyNow(b->Owner()); };
    world.Step();
    EXPECT_EQ(Trace(), "a:frame b:frame c:disable c:destroy b:disable b:destroy d:frame a:late d:late ");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Tracer.OnFrame on \"a\": broken"));
}

TEST_F(LifeCycleTest, FixedStepsAndTimedCallsFollowGameTime) {
    struct Counter : Component {
        void OnFixedStep() override { ++steps; }
        int steps = 0;
    };
    const auto counter = SceneObject::Create("counter")->Add<Counter>();
    int calls = 0;
    counter->CallLater([&] { ++calls; }, 0.3f, 0.2f);
    world.Step(10, 0.1f);
    // Ten steps of 0.1 s make one second, which holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(counter->steps, 50);
    EXPECT_EQ(calls, 4) << "at 0.3, 0.5, 0.7 and 0.9";
    // The next call would be due at 1.1 s, but it ends with its component.
    DestroyNow(counter);
    world.Step(10, 0.1f);
    EXPECT_EQ(calls, 4);
}

TEST(ClockPace, APacedFrameIsWorthItsPaceHoweverLongItReallyTook) {
    EXPECT_THROW(Clock::SetFramePace(-1), Error);
    EXPECT_THROW(Clock::SetFramePace(1), Error) << "longer than the longest frame";
    Clock::SetFramePace(0.25);
    Clock::SetScale(2);
    // The first frame sets the starting point. The next adds 0.25 s unscaled, or 0.25 * 2 = 0.5 s
    // of game time, however soon it follows.
    Clock::BeginFrame();
    const float time = Clock::Time(), unscaled = Clock::UnscaledTime();
    Clock::BeginFrame();
    EXPECT_FLOAT_EQ(Clock::Delta(), 0.5f);
    EXPECT_FLOAT_EQ(Clock::Time() - time, 0.5f);
    EXPECT_FLOAT_EQ(Clock::UnscaledTime() - unscaled, 0.25f);
    EXPECT_LT(Clock::RealTime(), 5) << "real time is not paced";

    // A pace of 0 returns to measured time.
    Clock::SetFramePace(0);
    Clock::BeginFrame();
    EXPECT_LT(Clock::UnscaledDelta(), 0.25f);
}

TEST_F(LifeCycleTest, MessagesFromAnyThreadArriveInTheNextFrame) {
    // A disabled component still receives messages.
    Add("a")->SetEnabled(false);
    Trace();
    std::thread([] {
        FrameLoop::PostMessage("a", "Note", "hello");
        FrameLoop::PostMessage("a", "Unknown", "");
        FrameLoop::PostMessage("nobody", "Note", "");
    }).join();
    // The thread has been joined, so the messages are waiting, yet none runs before the step.
    EXPECT_EQ(Trace(), "");
    world.Step();
    EXPECT_EQ(Trace(), "a:hello ");
    // One error is for the unknown method and one for the unknown object; neither keeps the good
    // message from arriving.
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST_F(LifeCycleTest, TheLoadingPriorityDecidesHowMuchPostedWorkAFrameFinishes) {
    // Each piece of work keeps the thread busy for 3 ms on the wall clock, by which the budget goes.
    const auto busy = [] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
        while (std::chrono::steady_clock::now() < end) {
        }
    };
    const struct {
        LoadingPriority priority;
        // Upper bounds for pieces of 3 ms: Normal may finish 4, about 12 ms. A slow machine may
        // finish fewer, so the test asks for no more than one as the lower bound.
        int mostInAFrame;
    } cases[] = {{LoadingPriority::Low, 1}, {LoadingPriority::Normal, 4}, {LoadingPriority::High, 10}};
    for (const auto& [priority, mostInAFrame] : cases) {
        App::SetBackgroundLoadingPriority(priority);
        int done = 0;
        for (int i = 0; i < 10; ++i) FrameLoop::Post([&] { busy(), ++done; });
        world.Step();
        EXPECT_GE(done, 1);
        EXPECT_LE(done, mostInAFrame) << static_cast<int>(priority);
        // At least one piece per frame clears what is left in ten frames. The work refers to the
        // local done, so it must all have run before this pass ends.
        world.Step(10);
        EXPECT_EQ(done, 10);
    }
}

TEST_F(LifeCycleTest, CallbacksChainCompareAndEndWithTheirObject) {
    const auto a = Add("a"), b = Add("b");
    Callback<void(std::string)> both(a, &Tracer::Note);
    both += {b, &Tracer::Note};
    both += {b, &Tracer::Note};
    // Takes away one of the two equal entries and leaves the other. With a destroyed, the call
    // then reaches b once.
    both -= {b, &Tracer::Note};
    DestroyNow(a);
    Trace();
    both("called");
    EXPECT_EQ(Trace(), "b:called ");
    DestroyNow(b);
    EXPECT_FALSE(both);
}

TEST_F(LifeCycleTest, TransformsComposeAndKeepTheirWorldPose) {
    const auto parent = SceneObject::Create("parent")->GetTransform();
    const auto child = SceneObject::Create("child", parent)->GetTransform();
    child->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child->Position(), IsNear({0, 0, 1}));
    parent->SetPosition({10, 0, 0});
    parent->SetEuler({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    // The child's offset (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 degrees turns it to (2, 0,
    // 0), and the parent adds 10.
    EXPECT_THAT(child->Position(), IsNear({12, 0, 0}));
    // The point lies 2 along -z from the child, which is the child's right after the turn; the
    // scale of 2 makes that 1.
    EXPECT_THAT(child->PointToLocal({12, 0, -2}), IsNear({1, 0, 0}));
    EXPECT_EQ(SceneObject::Find("/parent/child"), child->Owner());
    EXPECT_THAT([&] { parent->SetParent(child); }, FailsWith("its own descendant"));
    EXPECT_THAT([&] { child->SetPosition({NAN, 0, 0}); }, FailsWith("not finite"));

    // Leaving the parent keeps the world pose, so position, turn and scale move into the local
    // values.
    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsNear({12, 0, 0}));
    EXPECT_THAT(child->LocalScale(), IsNear({2, 2, 2}));
    EXPECT_THAT(child->Forward(), IsNear(Vector3::Right));
}

TEST_F(LifeCycleTest, TheHierarchyVersionMovesWithWhatJoinsLeavesOrMovesBelow) {
    const auto root = SceneObject::Create("root")->GetTransform();
    const auto arm = SceneObject::Create("arm", root)->GetTransform();
    const auto hand = SceneObject::Create("hand", arm)->GetTransform();
    const auto leg = SceneObject::Create("leg", root)->GetTransform();
    const auto elsewhere = SceneObject::Create("elsewhere")->GetTransform();
    Ref<Tracer> tracer;
    // The rows run in order on one hierarchy and build on each other: the second destroys what the
    // first added, and the toe counts as elsewhere because hand has left root by then.
    const struct {
        const char* change;
        std::function<void()> make;
        bool moves;
    } cases[] = {
        {"a component below", [&] { tracer = hand->Owner()->Add<Tracer>(); }, true},
        {"its end", [&] { DestroyNow(tracer); }, true},
        {"a new child below", [&] { SceneObject::Create("finger", hand); }, true},
        {"a child's new place", [&] { leg->SetSiblingIndex(0); }, true},
        {"a child leaving", [&] { hand->SetParent(elsewhere); }, true},
        {"a pose",
         [&] {
             arm->SetPosition({1, 2, 3});
         },
         false},
        {"an inactive child", [&] { arm->Owner()->SetActive(false); }, false},
        {"a change elsewhere", [&] { SceneObject::Create("toe", hand); }, false},
        {"a child's end", [&] { DestroyNow(arm->Owner()); }, true},
    };
    for (const auto& [change, make, moves] : cases) {
        const std::uint64_t before = root->HierarchyVersion();
        make();
        // Poses and activity leave the version alone, so it tells whether the set or order of
        // things below root has changed, not whether they moved.
        EXPECT_EQ(root->HierarchyVersion() != before, moves) << change;
    }
}

}  // namespace
