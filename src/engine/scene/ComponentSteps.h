#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The running components, listed by the steps they take, in the order they started running. For the
/// engine's own use.
class ComponentSteps {
public:
    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void Drop(Component& component, Component::Step step);

    static void RunFirstFrames();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();

    /// These reach every component that is awake on an active object.
    static void NotifyPause(bool isPaused);
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();

private:
    static void List(Component& component);
    static void Unlist(Component& component, Component::Step step);
    template <void (Component::*kCallback)()>
    static void Run(Component::Step step, std::string_view name);
    static void ForEachAwake(const std::function<void(Component&)>& visit);
};

}  // namespace vantor
