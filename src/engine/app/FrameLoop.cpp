/*
 * Runs the parts of a frame in a fixed order and keeps the list of systems that work in each
 * phase. Other threads hand work over through Post, which fills `posted` under a mutex; Step moves
 * it to `running`, which the main thread uses without the lock, and runs as much as the time
 * allows. Fixed steps then catch up with the clock before the components' own frame.
 */
#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/app/ProcessMemory.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/ObjectTable.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace vantor {
namespace {

struct ListedSystem {
    Phase phase;
    const char* name;
    void (*work)();
    int order;
};

struct State {
    std::vector<ListedSystem> systems;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::deque<std::function<void()>> running;  ///< Posted before; what the last frame left comes first.
    LoadingPriority loadingPriority = LoadingPriority::Normal;
    double fixedTime = 0;
};

/// It shares out the work of a frame, so it is measured on the wall clock, even where a test has
/// stopped the engine's.
std::chrono::steady_clock::duration BudgetOf(LoadingPriority priority) {
    using std::chrono::milliseconds;
    // Indexed by the enum's value, so the entries must keep the order of LoadingPriority and grow
    // with it.
    constexpr milliseconds kBudgets[] = {milliseconds(2), milliseconds(4), milliseconds(10),
                                         milliseconds(50)};
    return kBudgets[static_cast<int>(priority)];
}

const std::thread::id kMainThread = std::this_thread::get_id();

void RunPosted(State& state) {
    {
        // The lock is let go before any work runs, so that work may call Post itself; what it
        // posts waits for a later frame.
        std::lock_guard lock(state.postedMutex);
        std::ranges::move(state.posted, std::back_inserter(state.running));
        state.posted.clear();
    }
    const auto end = std::chrono::steady_clock::now() + BudgetOf(state.loadingPriority);
    // The time is looked at only between pieces, so one always runs and the last may overrun. With
    // 10 ms and pieces of 3 ms, four run and end at 12 ms.
    do {
        if (state.running.empty()) return;
        const std::function<void()> work = std::move(state.running.front());
        state.running.pop_front();
        Guarded("posted work", work);
    } while (std::chrono::steady_clock::now() < end);
}

void RunFixedSteps(State& state) {
    constexpr double kMostBehind = 1;
    // After a long stall only the last second is made up: with fixedTime at 10 and the clock at
    // 15, it jumps to 14 and the steps between are dropped. Otherwise slow steps could put each
    // frame further behind.
    state.fixedTime = std::max(state.fixedTime, Clock::PreciseTime() - kMostBehind);
    while (Clock::HasReached(state.fixedTime + Clock::kFixedDelta)) {
        // Moved on before the step runs, so that components which ask FixedTime get the time of
        // their own step.
        state.fixedTime += Clock::kFixedDelta;
        ComponentSteps::RunFixedStep();
    }
}

}  // namespace

FrameLoop::System::System(Phase phase, const char* name, void (*work)(), int order) {
    auto& systems = Forever<State>().systems;
    // upper_bound puts a system after those of equal order, so these keep the order in which they
    // were listed. All phases share the one list.
    systems.insert(std::ranges::upper_bound(systems, order, {}, &ListedSystem::order),
                   {phase, name, work, order});
}

float FrameLoop::FixedTime() {
    return static_cast<float>(Forever<State>().fixedTime);
}

void FrameLoop::Step() {
    auto& state = Forever<State>();
    Clock::BeginFrame();
    RunPhase(Phase::Device);
    Scenes::AdvanceLoads();
    RunPosted(state);
    // Gives what the loads and the posted work have just made its first frame before input and
    // fixed steps reach it.
    ComponentSteps::RunFirstFrames();
    RunPhase(Phase::Input);

    RunFixedSteps(state);
    ComponentSteps::RunFrame();
    Scheduler::MakeDueCalls();
    Scheduler::ResumeAfterFrame();
    RunPhase(Phase::Animation);
    ComponentSteps::RunLateFrame();

    // What was made in this frame is ready, and what was destroyed is gone, before it is drawn.
    ComponentSteps::RunFirstFrames();
    ObjectTable::DestroyDue();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    Scheduler::ResumeAtEndOfFrame();
    RunPhase(Phase::Present);

    // Once more, for objects that became due while drawing or in the end-of-frame routines.
    ObjectTable::DestroyDue();
    ObjectTable::FreeDestroyed();
    ProcessMemory::TrimIfAsked();
}

void FrameLoop::StepPaused() {
    // Loads, posted work and the clock's BeginFrame are left out, so whatever is posted during a
    // pause waits until Step runs again.
    RunPhase(Phase::Device);
}

void FrameLoop::RunPhase(Phase phase) {
    // A system must not be added while a phase runs, since the insertion would invalidate this
    // loop's iterators.
    for (const ListedSystem& system : Forever<State>().systems) {
        if (system.phase != phase) continue;
        if (phase == Phase::Startup) {
            system.work();
        } else {
            Guarded(system.name, system.work);
        }
    }
}

void FrameLoop::Post(std::function<void()> work) {
    auto& state = Forever<State>();
    std::lock_guard lock(state.postedMutex);
    state.posted.push_back(std::move(work));
}

LoadingPriority FrameLoop::BackgroundLoadingPriority() {
    return Forever<State>().loadingPriority;
}

void FrameLoop::SetBackgroundLoadingPriority(LoadingPriority priority) {
    Forever<State>().loadingPriority = priority;
}

void FrameLoop::PostMessage(std::string objectName, std::string method, std::string text) {
    // The texts are owned by the closure, as it outlives the call. The object is looked up only
    // when the work runs, so one made in the meantime is found.
    Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        const Ref<SceneObject> object = SceneObject::Find(objectName);
        if (!object) return Log::Error("the message {} found no object \"{}\"", method, objectName);
        if (!object->Send(method, {text}))
            Log::Error("the message {} has no receiver on \"{}\"", method, objectName);
    });
}

bool FrameLoop::IsMainThread() {
    return std::this_thread::get_id() == kMainThread;
}

}  // namespace vantor
