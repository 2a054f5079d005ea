#pragma once

#include "engine/scene/SceneObject.h"

/// A head-top or damage-number board: follows its bound object (easing only vertically), faces the
/// camera and keeps one size on screen; a damage board pulses its scale. The script calls `RunUpdate`
/// every frame; the board has no frame step of its own. World units, seconds of game time. Main thread.
class BillBoard : public vantor::Component {
public:
    static void Describe(vantor::Type<BillBoard>& type);

    vantor::Ref<vantor::SceneObject> BindObj() const { return m_BindObj; }
    void SetBindObj(vantor::Ref<vantor::SceneObject> bound);
    float fDeltaHeight() const { return m_fDeltaHeight; }
    void SetfDeltaHeight(float height);

    vantor::Ref<vantor::Transform> m_BillBoardTransform;  ///< Taken when first enabled.
    vantor::Ref<vantor::Transform> m_BindObjTrans;
    vantor::Ref<vantor::Transform> m_MainCameraTransform;
    vantor::Vector3 m_Position;                       ///< Above the bound object.
    vantor::Vector3 m_Speed{0.001f, 0.001f, 0.001f};  ///< Of the vertical easing.
    float m_DefaultScale = 1;
    float m_DefaultDistance = 4;
    float m_VertDis = 0;  ///< The last depth along the view.

    // The damage pulse.
    float m_StartScale = 1;
    float m_MaxScale = 0;
    float m_EndScale = 0;
    float m_StartTime = -1;
    float m_StartScaleTime = -1;
    float m_ScalePluseTime = -1;
    float m_ScaleOverDelayTime = -1;
    float m_StartEndScaleTime = -1;
    float m_ScaleMinusTime = -1;
    bool m_IsDamageBoard = false;

    float m_BigSkillTimeScale = 1;                ///< The main camera's field of view / 60.
    bool IsJumpBridge = false;                    ///< The script's; the board never reads it.
    vantor::Ref<vantor::SceneObject> MainCarmra;  ///< The camera to face; else the main camera.

    // The game script's entries.

    void InitScale(float startScale, float maxScale, float endScale, float startScaleTime,
                   float scalePluseTime, float scaleOverDelayTime, float scaleMunusTime);
    /// Applies the scale step once.
    void InitScale();
    void InitCameraPos();
    void ResetBillBoardPosition();
    void RunUpdate();

private:
    void OnWake() override;
    void OnEnable() override;

    void ResolveCamera();
    void RefreshFieldOfViewScale();
    void FaceCamera();
    float Pulse() const;
    void ApplyScale(float s);

    vantor::Ref<vantor::SceneObject> m_BindObj;
    float m_fDeltaHeight = 0;
};
