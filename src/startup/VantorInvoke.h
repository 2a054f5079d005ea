#pragma once

#include "engine/scene/Component.h"

/// On the manager object: hands the frame's callbacks to the script's hooks, and turns the messages of the
/// platform SDK into events and shared state. Its receivers, named as the SDK sends them, are in its
/// description. An error in a hook or a handler ends only that call.
class VantorInvoke : public vantor::Component {
public:
    static void Describe(vantor::Type<VantorInvoke>& type);

    /// Empty until the component's first frame.
    static vantor::Ref<VantorInvoke> Instance() { return m_sInstance; }
    /// Calls ActPreUPdate.
    static void PreUpdate();

    vantor::Action ActUpdate;  ///< Before the package updater's step.
    vantor::Action ActLateUpdate;
    vantor::Action ActPreUPdate;
    vantor::Action ActOnApplicationQuit;
    vantor::Callback<void(bool)> ActOnApplicationPause;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override { ActLateUpdate(); }
    void OnPause(bool isPaused) override;
    void OnQuit() override { ActOnApplicationQuit(); }

    static inline vantor::Ref<VantorInvoke> m_sInstance;
};
