#pragma once

#include <vector>

#include "engine/meta/EventHandler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// Walks its object around a loop of world positions at `mSpeed` units per second, turning smoothly
/// towards the point it heads for; it re-aims every ninth frame. Main thread.
class SceneFreeMotioinController : public vantor::Component {
public:
    static void Describe(vantor::Type<SceneFreeMotioinController>& type);

    float mSpeed = 1;
    std::vector<vantor::Vector3> mPoints;
    int mCurrentTargetPointIndex = 0;
    float mDistanceToNextPoint = 0;  ///< Squared, at the last aim.
    bool mIsInited = false;          ///< There are points to walk.
    int mFrameCount = 0;
    vantor::Quaternion mCurrDir;

private:
    void OnWake() override;
    void OnFrame() override;
};

/// Pushes `_Value`, which animation data changes, into the float `_ValueName` of the own material of the
/// renderer on its object whenever it changes. Main thread.
class MaterialChange : public vantor::Component {
public:
    static void Describe(vantor::Type<MaterialChange>& type);

    std::string _ValueName = "_Alpha";
    float _Value = 0;
    float _TempValue = 0;  ///< The value pushed last.
    vantor::Ref<vantor::Renderer> _Render;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Destroys its object `time` seconds of game time after it first runs.
class DestoryGroundEffect : public vantor::Component {
public:
    static void Describe(vantor::Type<DestoryGroundEffect>& type);

    float time = 0;

private:
    void OnFirstFrame() override { vantor::Destroy(Owner(), time); }
};

/// A lantern's glow card: sized by `GlowPower`, placed at an offset from its parent and turned to the
/// main camera every late frame. Shown only at the Medium and High effect qualities (EffectSettingManager).
class DengLongGlow : public vantor::Component {
public:
    static void Describe(vantor::Type<DengLongGlow>& type);

    float OffsetX = 0, OffsetY = 0, OffsetZ = 0;  ///< World units from the parent.
    float GlowPower = 2;
    vantor::Vector3 scale{1, 1, 1};

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnLateFrame() override;
};

/// Scrolls a texture of one material of the renderer on its object: every late frame `uvOffset` moves
/// by `uvAnimationRate` (texture units a second, without wrapping) and becomes that texture's offset in
/// the renderer's own copy of the material. Main thread.
class uvAnimation : public vantor::Component {
public:
    static void Describe(vantor::Type<uvAnimation>& type);

    int materialIndex = 0;
    std::string textureName = "_MainTex";
    vantor::Vector2 uvAnimationRate{1, 0};
    vantor::Vector2 uvOffset;

private:
    void OnLateFrame() override;
};

/// A timed effect on the child "EffectOffset": `Show` starts it afresh, and `duration` seconds later
/// hides it and raises `EffectOver` with this component as the sender and no arguments. Main thread.
class PlayerEffect : public vantor::Component {
public:
    static void Describe(vantor::Type<PlayerEffect>& type);

    float duration = 0;  ///< Seconds of game time.
    vantor::Ref<vantor::SceneObject> effectOffset;
    vantor::EventHandler EffectOver;

    /// Does nothing without the child. A Show while one runs starts the time again, and the end is
    /// reported once.
    void Show();

private:
    void OnFirstFrame() override;
    vantor::Routine ShowFor();

    vantor::RoutineHandle m_showing;
};
