#pragma once

#include "engine/scene/Component.h"

/// The field camera: it orbits the main player. It stands on the manager object; the script
/// initialises it once a main player exists and steps it every late frame. Scripts rely on the
/// spellings.
class CameraLogic : public vantor::Component {
public:
    static void Describe(vantor::Type<CameraLogic>& type);

    /// The field camera that woke last; empty before.
    static inline vantor::Ref<CameraLogic> Instance;

private:
    void OnWake() override;
};
