#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <mutex>
#include <thread>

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
    std::vector<std::function<void()>> running;
    double fixedTime = 0;
};

const std::thread::id kMainThread = std::this_thread::get_id();

void RunPosted(State& state) {
    {
        std::lock_guard lock(state.postedMutex);
        state.running.swap(state.posted);
    }
    for (const auto& work : state.running) Guarded("posted work", work);
    state.running.clear();
}

void RunFixedSteps(State& state) {
    constexpr double kMostBehind = 1;
    state.fixedTime = std::max(state.fixedTime, Clock::PreciseTime() - kMostBehind);
    while (Clock::HasReached(state.fixedTime + Clock::kFixedDelta)) {
        state.fixedTime += Clock::kFixedDelta;
        ComponentSteps::RunFixedStep();
    }
}

}  // namespace

FrameLoop::System::System(Phase phase, const char* name, void (*work)(), int order) {
    auto& systems = Forever<State>().systems;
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

    ObjectTable::DestroyDue();
    ObjectTable::FreeDestroyed();
}

void FrameLoop::StepPaused() {
    RunPhase(Phase::Device);
}

void FrameLoop::RunPhase(Phase phase) {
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

void FrameLoop::PostMessage(std::string objectName, std::string method, std::string text) {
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
