#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/widgets/Area.h"

namespace vantor {

/// Places its object at a side or corner of a container, or of the screen. Scripts rely on the spelling of
/// the members.
class Anchor : public Component {
public:
    static void Describe(Type<Anchor>& type);

    /// Whether the main interface may reach the edges of a very wide screen.
    static inline Callback<bool(), "Anchor.CheckScreenLimit"> checkExternScreenNotLimit;
    /// Whether the screen has a notch.
    static inline bool (*hasNotch)() = nullptr;

    /// Its widget or panel counts, else the box around the widgets below it. The screen when empty.
    Ref<SceneObject> container;
    Ref<Camera> camera;  ///< When empty, the interface camera that sees its layer.
    Pivot side = Pivot::Center;
    Vector2 relativeOffset;  ///< In sizes of the container.
    Vector2 pixelOffset;     ///< In interface units.
    /// Places it only on its first frame and when the screen's size changes, rather than in every frame.
    bool runOnlyOnce = true;

    /// An anchor stays within 720 units of its parent's middle. One of the main interface does so only on the
    /// side where the device's top is, and with `externScreenNotLimit` not at all.
    bool mainUI = false;
    bool externScreenNotLimit = false;
    /// Which way it steps aside from a notch.
    bool adaptIphoneXLeft = false;
    bool adaptIphoneXRight = false;
    bool isIphoneX = false;
    Vector3 iphoneXOffset;
    /// Once set, being enabled and UpdateAnchor no longer set it up again.
    bool bExcuteStart = false;

    /// Sets it up and places it, as on its first frame.
    void UpdateAnchor();
    /// Sets it up from the start and places it, for the last time.
    void UpdateNpcChatAnchor();
    /// Places it.
    void ExcuteUpdate();

private:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateAnchor(); }
    void OnFrame() override;
    /// The anchored point in world space.
    std::optional<Vector3> Point() const;
    float Limited(float x) const;

    Vector2 m_screenSize;  ///< When it was last placed.
};

}  // namespace vantor
