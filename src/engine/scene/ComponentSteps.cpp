/*
 * Keeps one list per step and runs a component callback over it on demand. Enlist first holds a
 * component back until its OnFirstFrame is due; RunFirstFrames then moves it into the list of each
 * step it takes. Each component remembers its place in every list, so leaving one needs no search:
 * the slot becomes null and is squeezed out before that step's next pass. Lists therefore never
 * shift while callbacks run, even when those add or remove components.
 */
#include "engine/scene/ComponentSteps.h"

#include "engine/base/Forever.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace vantor {
namespace {

struct StepList {
    std::vector<Component*> components;  // One that leaves becomes null until the next pass.
    bool hasGaps = false;
};

struct State {
    std::array<StepList, 3> steps;
    std::vector<Ref<Component>> awaitingFirstFrame;
};

}  // namespace

void ComponentSteps::Enlist(Component& component) {
    if (component.m_hadFirstFrame) return List(component);
    Forever<State>().awaitingFirstFrame.push_back(&component);
}

void ComponentSteps::List(Component& component) {
    for (const auto step : {Component::kFixedStep, Component::kFrame, Component::kLateFrame}) {
        // Skipping a step that is already listed makes repeated calls harmless.
        if (!component.m_hasStep[step] || component.m_placeInStep[step] != Component::kNotListed) continue;
        auto& components = Forever<State>().steps[step].components;
        component.m_placeInStep[step] = components.size();
        components.push_back(&component);
    }
}

void ComponentSteps::Unlist(Component& component, Component::Step step) {
    const std::uint32_t place = std::exchange(component.m_placeInStep[step], Component::kNotListed);
    if (place == Component::kNotListed) return;
    StepList& list = Forever<State>().steps[step];
    list.components[place] = nullptr;
    list.hasGaps = true;
}

void ComponentSteps::Delist(Component& component) {
    for (const auto step : {Component::kFixedStep, Component::kFrame, Component::kLateFrame})
        Unlist(component, step);
}

void ComponentSteps::Drop(Component& component, Component::Step step) {
    component.m_hasStep[step] = false;
    Unlist(component, step);
}

void ComponentSteps::RunFirstFrames() {
    auto& waiting = Forever<State>().awaitingFirstFrame;
    // OnFirstFrame may start further components, which grows this list; an index and a fresh
    // size() reach those too, where iterators could dangle.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        // The order of the tests matters: one that stopped while waiting keeps m_hadFirstFrame
        // false, so a later Enlist queues it again. The exchange also skips a component queued
        // twice.
        if (!component || !component->m_isRunning || std::exchange(component->m_hadFirstFrame, true))
            continue;
        // Listed before the callback, so a Delist or Drop made inside OnFirstFrame finds the entry
        // to remove.
        List(*component);
        component->Notify("OnFirstFrame", &Component::OnFirstFrame);
    }
    waiting.clear();
}

template <void (Component::*kCallback)()>
void ComponentSteps::Run(Component::Step step, std::string_view name) {
    RunFirstFrames();
    auto& [components, hasGaps] = Forever<State>().steps[step];
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        // Erasing shifts the rest, so the places are numbered anew: [A, null, C] becomes [A, C],
        // and C goes from 2 to 1. With a stale place, Unlist would clear another component's slot.
        for (size_t i = 0; i < components.size(); ++i) components[i]->m_placeInStep[step] = i;
    }
    // A component that starts running during the pass takes its step in the next.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // Read afresh on each turn, since a callback may grow the vector and move its storage.
        Component* component = components.data()[i];
        try {
            if (component) (component->*kCallback)();
        } catch (...) {
            component->LogCaught(name);
        }
    }
}

void ComponentSteps::RunFixedStep() {
    Run<&Component::OnFixedStep>(Component::kFixedStep, "OnFixedStep");
}

void ComponentSteps::RunFrame() {
    Run<&Component::OnFrame>(Component::kFrame, "OnFrame");
}

void ComponentSteps::RunLateFrame() {
    Run<&Component::OnLateFrame>(Component::kLateFrame, "OnLateFrame");
}

void ComponentSteps::ForEachAwake(const std::function<void(Component&)>& visit) {
    for (const Ref<Component> component : Scenes::FindAll<Component>()) {
        // An earlier visit may have destroyed this one, which leaves its Ref null.
        if (component && component->m_isAwake) visit(*component);
    }
}

void ComponentSteps::NotifyPause(bool isPaused) {
    ForEachAwake([&](Component& component) { component.Notify("OnPause", &Component::OnPause, isPaused); });
}

void ComponentSteps::NotifyFocus(bool hasFocus) {
    ForEachAwake([&](Component& component) { component.Notify("OnFocus", &Component::OnFocus, hasFocus); });
}

void ComponentSteps::NotifyQuit() {
    ForEachAwake([](Component& component) { component.Notify("OnQuit", &Component::OnQuit); });
}

}  // namespace vantor
