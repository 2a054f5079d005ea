#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/ShadowReceiver.h"

/// The main player's shadow: an orthographic camera draws only the casters' layers into a texture, and a
/// projector throws that texture onto a shadow receiver from the same direction. It follows the target
/// every late frame, and has fixed placements for the role-creation scenes and showcases. Its level
/// comes from "keyGSShadow" and the script: 0 off, 1 the main player, 2 also logic objects and people.
/// One instance, on a rig object that survives scene loads. Main thread only.
class ProjectorManager : public vantor::Component {
public:
    static void Describe(vantor::Type<ProjectorManager>& type);

    static inline vantor::Ref<ProjectorManager> Instance;

    vantor::Ref<vantor::Camera> m_Camera;
    vantor::Ref<vantor::Projector> m_Projector;
    vantor::Ref<vantor::ShadowReceiver> m_Receiver;
    float m_Distance = 20;   ///< From the anchor to the rig, along m_Direction.
    float m_OffSetY = 1.5f;  ///< Of the anchor above the target.
    vantor::Color m_ShadowColor = vantor::Color::Black;
    float m_Alpha = 1;
    float m_RideSize = 10;  ///< Orthographic sizes: half the height covered, in world units.
    float m_BloodSize = 6;
    float m_NormalSize = 3;
    float m_RotateX = 60;  ///< Degrees.
    float m_RotateY = 0;

    int Level() const { return m_Level; }
    /// Sets the rig up again for the main player. It is not persisted.
    void SetLevel(int level);
    vantor::Ref<vantor::SceneObject> Target() const { return m_Target; }
    void SetTarget(vantor::Ref<vantor::SceneObject> target) { m_Target = target; }

    /// Sets the rig up for the main player.
    void ResetProjectorConfig();
    /// Sets the rig up at the fixed placement of the role-creation scenes 0 and 2.
    void ResetProjectorConfigFor(vantor::Ref<vantor::SceneObject> createRole);
    /// The size for the player's state: mounted, blood-awakened (which wins) or neither.
    void ChangeSize();
    void ChangeSizeTo(int size) { SetSize(static_cast<float>(size)); }
    /// A fixed showcase placement.
    void ChangeCamPos(float fCamSize, float fCamXOffset, float fCamZOffset, float fCamYRota);
    /// Leaves a fixed placement and follows the target again.
    void ResetCamera(float fRotateX, float fRotateY);
    void ResetShadowPos();
    /// Moves the rig far away from any scene, still active.
    void HideShadowByMove();
    bool ShowFakeObjShadow() const { return bShowFakeObjShadow; }
    void HideShadow();
    void ShowShadow();
    /// Hides the rig and lets go of its texture and target.
    void DeleteShadow();
    void SetRotation(float rotaX, float rotaY);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

    // The steps that every set-up shares.
    void SetCullingMask();
    void MakeTexture();
    void SetSize(float size);
    void SetMaterialProperties();
    void PlaceBehindTarget();
    void SetReceiverActive(bool isActive);
    bool IsMounted() const;

    vantor::Ref<vantor::RenderTexture> m_Texture;
    vantor::Ref<vantor::Material> m_Material;
    vantor::Ref<vantor::SceneObject> m_Target;
    bool bInited = false;
    vantor::Vector3 m_Direction{0, 0, -1};
    int m_Level = 0;
    vantor::Vector3 m_ShowPos;
    bool bShowFakeObjShadow = false;
};

/// A fixed projector shadow placed in a scene: the camera on the first child draws into a texture that
/// the projector on this object throws. Placement, mask and size are scene data.
class SetProjector : public vantor::Component {
public:
    static void Describe(vantor::Type<SetProjector>& type);

    vantor::Ref<vantor::Projector> m_Projector;
    vantor::Ref<vantor::Camera> m_Camera;

    /// Makes its texture and binds it to the projector's material again.
    void ResetProjectorConfig();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    vantor::Ref<vantor::Material> m_Material;
    vantor::Ref<vantor::RenderTexture> m_Texture;
};
