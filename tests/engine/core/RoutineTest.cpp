/*
 * Tests routines, the coroutines that a component runs across frames. Starting one runs it at once
 * up to its first wait that is not ready, and each later step of the world resumes those whose
 * wait is over. The tests cover the frame in which each wait resumes, nesting with results and
 * errors, the ways of stopping, and work done on the thread pool.
 */
#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/PoolWork.h"
#include "support/EngineTest.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

using RoutineTest = EngineTest;

// An odd number throws to whoever awaits the result.
RoutineOf<int> Half(int number) {
    if (number % 2 != 0) throw Error("odd");
    co_return number / 2;
}

Routine CountFrames(int& frames, bool& hasEnded) {
    // This routine never returns by itself, so the flag is set when its frame is destroyed from
    // outside.
    const ScopeExit ending([&] { hasEnded = true; });
    while (true) {
        co_await NextFrame();
        ++frames;
    }
}

Routine Nest(Routine inner) {
    co_await inner;
}

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
    std::vector<int> frames;
    // The vector is a parameter and not a capture: the lambda is a temporary that is gone after
    // this statement, while parameters live in the coroutine.
    world.StartRoutine([](std::vector<int>& frames) -> Routine {
        co_await NextFrame();
        frames.push_back(Clock::Frame());
        // The first wait ends in the frame that is still running, the second in frame 2. At 0.1 s
        // per step, 0.3 s more lead to frame 5.
        co_await EndOfFrame();
        frames.push_back(Clock::Frame());
        co_await EndOfFrame();
        frames.push_back(Clock::Frame());
        co_await Seconds(0.3f);
        frames.push_back(Clock::Frame());
        // With game time standing still, RealSeconds still ends, two frames later in frame 7. The
        // Seconds after it never does, so frames gets five entries and not six.
        Clock::SetScale(0);
        co_await RealSeconds(0.2f);
        frames.push_back(Clock::Frame());
        co_await Seconds(0.1f);
        frames.push_back(Clock::Frame());
    }(frames));
    world.Step(20, 0.1f);
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 5, 7));
}

TEST_F(RoutineTest, NestedRoutinesGiveResultsAndErrorsOnAFlatStack) {
    long sum = 0;
    const auto handle = world.StartRoutine([](long& sum) -> Routine {
        // All of this finishes inside StartRoutine, with no step. Resuming each inner routine on
        // top of the last would exhaust the stack at this count.
        for (int i = 0; i < 200'000; ++i) sum += co_await Half(4);
        // The error ends the outer routine here, so sum keeps its value and the error is logged.
        co_await Half(3);
        sum = 0;
    }(sum));
    EXPECT_EQ(sum, 400'000);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_THAT(log.Errors(), ElementsAre(testing::EndsWith(": odd")));
}

TEST_F(RoutineTest, EveryWayOfStoppingUnwindsNestedRoutines) {
    using Host = Ref<Component>;
    struct Empty : Component {};
    // The first two name the routine by its handle or by itself; the others stop it through its
    // owner, made inactive or destroyed.
    const std::function<void(Host, Routine, RoutineHandle)> ways[] = {
        [](Host host, Routine, RoutineHandle handle) { host->StopRoutine(handle); },
        [](Host host, Routine routine, RoutineHandle) { host->StopRoutine(routine); },
        [](Host host, Routine, RoutineHandle) { host->Owner()->SetActive(false); },
        [](Host host, Routine, RoutineHandle) { DestroyNow(host); },
    };
    for (const auto& stop : ways) {
        int frames = 0;
        bool hasEnded = false;
        const Host host = SceneObject::Create("host")->Add<Empty>();
        // The wait is in the inner routine while the outer one is stopped, so both have to be
        // unwound.
        const Routine routine = Nest(CountFrames(frames, hasEnded));
        const RoutineHandle handle = host->StartRoutine(routine);
        // Disabling the component does not stop its routines: the two steps below still count 2
        // frames.
        host->SetEnabled(false);
        world.Step(2);
        stop(host, routine, handle);
        // The unwinding happens within the stop itself, without waiting for a step.
        EXPECT_TRUE(hasEnded);
        world.Step(2);
        EXPECT_EQ(frames, 2);
    }
}

TEST_F(RoutineTest, OneThatDestroysItsOwnerRunsOnToItsNextWait) {
    int reached = 0;
    const auto object = SceneObject::Create("host");
    object->GetTransform()->StartRoutine([](Ref<SceneObject> object, int& reached) -> Routine {
        co_await NextFrame();
        // The routine is running at this moment, so it goes on to the next co_await, and from
        // there it is not resumed.
        DestroyNow(object);
        reached = 1;
        co_await NextFrame();
        reached = 2;
    }(object, reached));
    world.Step(3);
    EXPECT_EQ(reached, 1);
}

TEST_F(RoutineTest, PoolWorkRunsElsewhereAndResumesHere) {
    std::vector<bool> onMainThread;
    const auto handle = world.StartRoutine([](std::vector<bool>& onMainThread) -> Routine {
        // The function runs on a pool thread, and the code after co_await is back on the main
        // thread.
        const auto asking = OnPool([] { return FrameLoop::IsMainThread(); });
        onMainThread.push_back(co_await asking);
        onMainThread.push_back(FrameLoop::IsMainThread());
        const auto failing = OnPool([] { throw Error("from the pool"); });
        // The pool's error is thrown again here, and as nothing catches it, it ends the routine
        // and is logged.
        co_await failing;
    }(onMainThread));
    ASSERT_TRUE(world.StepUntil([&] { return !handle->IsRunning(); }));
    EXPECT_THAT(onMainThread, ElementsAre(false, true));
    EXPECT_EQ(log.Count("from the pool"), 1);
}

}  // namespace
