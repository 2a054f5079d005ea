#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

class EffectSettingCollection;

/// Marks an entrance effect of an artifact: of those below one marker, only the marker stays on.
class ArtifactChuChangEffectFlag : public vantor::Component {
public:
    static void Describe(vantor::Type<ArtifactChuChangEffectFlag>& type);
};

/// The artifact view's model: slides the artifact in and out along z, plays its unlock move, greys it
/// and switches its entrance effects. The script makes one and calls `Update` every frame. Positions are
/// world units, speeds per second of game time. Main thread.
class ArtifactMoveControl {
public:
    static void Describe(vantor::Type<ArtifactMoveControl>& type);

    vantor::Ref<vantor::SceneObject> ArtifactObj() const { return m_ArtifactObj; }
    void SetArtifactObj(vantor::Ref<vantor::SceneObject> artifact);

    vantor::Ref<vantor::SceneObject> ModelObj;  ///< Carries the idle animation.
    vantor::Ref<vantor::SkinnedMeshRenderer> m_Renderer;
    std::vector<vantor::Ref<EffectSettingCollection>> Effectlist;
    vantor::Ref<vantor::Animation> Anima;

    // The show move: from z = `PosZ` (`PosLerp` 0) to z = 0 (1).
    float PosZ = -2;
    float PosLerp = 0;
    int Direct = 1;
    float Speed = 5;
    bool IsMoving = false;
    bool IsShowModel = false;

    // The unlock move: from z = 0 to z = `PosZ`.
    bool IsActiveMove = false;
    float ActiveLerp = 0;
    int ActiveDirect = 1;
    float ActiveNormalSpeed = 1.3f;

    int m_DataId = 0;
    int CurId = -1;
    bool IsArtifactActivated = false;
    bool IsInited = false;

    // The game script's entries.

    /// Resets the view for artifact `nId`, shown at z = 0.
    void Init(int nId);
    /// Finds the renderer and effects under the artifact and plays the idle animation of `go`.
    void SetObj(vantor::Ref<vantor::SceneObject> go);
    /// Slides in (`bShow`) or out.
    void SetModelState(bool bShow);
    /// Stops both moves and places the artifact at once: out when `bShow`, in when not.
    void SetPosition(bool bShow);
    void StartChange(bool bGray);
    void SetUnLockMove();
    void StartActive();
    void SetGray(bool bGray, float value);
    void SetActiveMove(bool bDisappear);
    void SetEffectDisappear(bool bDisappear);
    void ChangeAnima();
    /// The per-frame step: show move, then unlock move.
    void Update();

private:
    void SetZ(float z) const;
    void SwitchEffects(bool isActive) const;

    vantor::Ref<vantor::SceneObject> m_ArtifactObj;
    vantor::Ref<vantor::Transform> m_ArtifactTransform;
};
