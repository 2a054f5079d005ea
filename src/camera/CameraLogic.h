#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

/// The field camera: it orbits the main player, or another target, keeping a pitch, a yaw and a
/// distance within the limits of the view mode, and pulls in when scenery blocks the view. It stands on
/// the manager object; the script initialises it once a main player exists and steps it every late
/// frame, and swipes and pinches reach it from the gesture router earlier in the frame.
///
/// Angles are degrees: pitch positive looking down, yaw about world up from +z towards +x. Distances
/// are world units, times seconds of game time. Scripts rely on the spellings. Main thread only.
///
/// The behaviours live in files of their own: CameraProbe.cpp (the collision probe), CameraSwing.cpp
/// (the automatic swings and fixed poses), CameraShake.cpp, CameraSkillZoom.cpp and CameraDialogue.cpp.
class CameraLogic : public vantor::Component {
public:
    using Vector2 = vantor::Vector2;
    using Vector3 = vantor::Vector3;
    using Quaternion = vantor::Quaternion;

    /// The corners of a rectangle on the near clip plane, in world space.
    struct ClipPlaneVertexes {
        Vector3 UpperLeft, UpperRight, LowerLeft, LowerRight;
    };

    enum class ECameraState {
        S_IDLE = 0,
        S_ON_ROTATE_AutoSearch = 1,  ///< Swinging behind the player, who walks a path.
        S_ON_ROTATE_Once = 2,        ///< Swinging to a given pose.
        S_CHECK_ARRIVAL = 3,         ///< Behind the player; waiting for a stop or a turn.
        S_FINISH = 4,
        S_PAUSE = 5,
        S_CHAT = 6,
    };
    enum class CameraShakeMode { Horizontal = 1, vertical = 2, Random = 3 };

    static void Describe(vantor::Type<CameraLogic>& type);

    static constexpr float AUTO_PATHING_ROTATE_ANGLE_FRAME_SPEED = 90;  ///< Degrees per second.
    static constexpr float AUTO_REFIX_CAMERA_MOVE_SPEED = 2;            ///< Units per second.
    static constexpr float DefaultRotateRangeOut = 25;
    /// The layers whose colliders block the view: terrain, the scene details and the scene layers.
    static const int kSceneColliderMask;

    /// The field camera that woke last; empty before.
    static inline vantor::Ref<CameraLogic> Instance;
    static inline bool m_isFit = false;       ///< The wardrobe view.
    static inline bool m_b3DMode = true;      ///< Free pitch; the 2D view keeps the default pitch.
    static inline bool IsTryToFly = false;    ///< Counts the player as in the sky while a mode is applied.
    static inline float halfFieldOfView = 0;  ///< Radians.
    static inline float planeAspect = 0;
    static inline float halfPlaneHeight = 0;  ///< Of the probe rectangle on the near plane.
    static inline float halfPlaneWidth = 0;

    // The game script's entries.

    /// Prepares the camera around the main player. An Error without a main player or a main camera.
    void Init();
    /// The per-frame step, from the script's late hook.
    void DoLateUpdate();
    void UpdateLookTarget();
    void SetTarget(vantor::Ref<vantor::Transform> target);
    vantor::Ref<vantor::SceneObject> GetTarget() const;
    float GetDistance() const { return m_fDistance; }
    /// The point `distance` behind the look point along the view of pitch `xAxis` and yaw `yAxis`.
    Vector3 GetCameraPosition(float xAxis, float yAxis, float distance) const;
    void SetLastDistance(float distance) { m_fLastDistance = distance; }
    /// Swipes and the step's tail wait until this game time.
    void SetUnlockTime(float fTime) { m_fUnlockTime = fTime; }
    /// A negative distance means the default one.
    void SetCameraDistance(float fDestance);
    void SetMainPlayerCameraDistance(float fDestance, vantor::Ref<vantor::SceneObject> obj);
    /// Positive zooms out.
    void updateDistanceByPinch(float detaDist);
    void MarkDistance() { BloodActiveLastDestance = m_fDesiredDistance; }
    void ResetBloodDistance() { SetCameraDistance(BloodActiveLastDestance); }
    void SetImmediateAngle(float fAngleX, float fAngleY);
    /// Takes the angles and distance from the camera's present pose, around a look point above `pos`.
    void ResetCameraPosition(Vector3 pos, bool bDistance, float nDistance);
    bool GetBIsLock() const { return m_bIsLock; }

    bool IsChating() const { return m_IsChating; }
    void SetIsChating(bool value) { m_IsChating = value; }
    static bool Is3DMode() { return m_b3DMode; }
    static void SetIs3DMode(bool value) { m_b3DMode = value; }
    static bool isFit() { return m_isFit; }
    static void SetisFit(bool value) { m_isFit = value; }
    bool IsJumping() const { return m_IsJumping; }
    void SetIsJumping(bool value) { m_IsJumping = value; }
    void SetIsSpecialFit(bool value) { m_IsSpecialFit = value; }
    bool IsSetOtherTarget() const { return m_isSetOtherTarget; }
    void SetIsSetOtherTarget(bool value) { m_isSetOtherTarget = value; }
    bool IsCameraMoving() const { return m_isCameraMoving; }
    void SetIsCameraMoving(bool value) { m_isCameraMoving = value; }
    bool IsOnDragCamera() const { return isOnDragCamera; }
    void SetIsOnDragCamera(bool value) { isOnDragCamera = value; }
    bool IsCanCheckAutoSkipCollission() const { return isCanCheckAutoSkipCollission; }
    void SetIsCanCheckAutoSkipCollission(bool value) { isCanCheckAutoSkipCollission = value; }
    bool Inited() const { return m_bInited; }

    // Swings (CameraSwing.cpp).

    static void Set3DMode(bool b3D) { Set3DMode(b3D, false); }
    static void Set3DMode(bool b3D, bool bToFly);
    void ResetCameraPos();
    void StartAutoPathingCamera();
    void StopAutoPathingCamera();
    void PauseAutoPathingCamera() { m_eCameraState = ECameraState::S_PAUSE; }
    bool IsPauseAutoPathingCamera() const { return m_eCameraState == ECameraState::S_PAUSE; }
    bool IsOnAutoPathingCamera() const { return m_eCameraState != ECameraState::S_IDLE; }
    /// `fYAngel` is relative to behind the target; the pitch and distance are absolute.
    void SetCameraAutoRoate(float fXAngle, float fYAngel, float fDis);
    void SetCameraPos(float fXAngle, float fYAngel, float fDis);
    void RecoverCamera();
    void FastRecoverCamera(float fYAngle);
    static void SetCameraOnPlayerForward();
    static void SetCameraOnPlayerBehindNormal();
    static void SetCameraOnPlayerBehide();
    void SetingCameraOnPlayerForward();
    void SetingCameraOnPlayerBehindNormal();
    void SetingCameraOnPlayerBehide();
    void OnLastShotCameraFinish();

    // Shake (CameraShake.cpp).

    /// With the configured parameters.
    void BeginShakeCamera();
    void BeginShakeCamera(int nCount, float fShakeInterval, float fPower, CameraShakeMode eMode, float fRate,
                          float fDelay, int nIdShake);
    void EndShakeCamera();
    void CancleShakeCamera(int nIdShake);

    // Skill zoom (CameraSkillZoom.cpp).

    void BeginSkillAnim(float fTotalTime, float fDelayTime);
    void UpdateSkillAnim();

    // Dialogue (CameraDialogue.cpp).

    void BeginChat(vantor::Ref<vantor::Transform> target);
    void EndChat();
    void SetChatInfo(float fDisZ, float fDisY, float fRotaY, int nLayer);
    void SetModelObj(vantor::Ref<vantor::SceneObject> vGo) { modelObj = vGo; }
    void CreateBlurCam();

    // Collision (CameraProbe.cpp).

    /// A distance along the view line from `from` at which the view is blocked, or -1.
    float CheckCameraClipPlane(Vector3 from, Vector3 to) const;
    ClipPlaneVertexes GetClipPlaneAt(Vector3 position) const;

    /// A drag in screen pixels, x to the right and y up.
    void NewSwipe(Vector2 dir);

    float MIN_DISTANCE() const;
    float MAX_DISTANCE() const;
    float m_CustomXAngle() const;
    float m_CustomDis() const;
    float FieldOfView() const;
    void SetFieldOfView(float degrees);
    Vector3 GetTargetPos() const;
    /// The camera's forward without its height, not normalised.
    Vector3 GetToward() const;

    Vector3 lktLandOffset{0, 1.83f, 0};
    Vector3 lktSkyOffset{0, 4.2f, 0};
    float OnLandMaxXAngle = 90, OnLandMinXAngle = -40;
    float InSkyMaxXAngle = 85, InSkyMinXAngle = -85;
    vantor::Ref<vantor::Transform> mLookTarget;
    vantor::Ref<vantor::Camera> mCamera;
    vantor::Ref<vantor::Transform> mCameraTr;
    vantor::Ref<vantor::Transform> mTarget;
    bool isOnDragCamera = false;
    float m_fDistance = 10;
    float cameraSmoothingFactor = 0.08f;
    float camDistanceSpeed = 0.7f;
    bool m_bIsShaking = false;
    int m_nIdShake = -1;
    Vector3 desiredPosition;
    float m_fLastDistance = 0;
    float m_fYAngleSmooth = 0, m_fYAngleVel = 0;
    float m_fXAngleSmooth = 0, m_fXAngleVel = 0;
    float distanceVel = 0;
    bool constraint = false;
    Vector3 savedTargetForward;
    float m_fXAngleSum = 0, m_fXAngleInc = 0;
    float m_fYAngleSum = 0, m_fYAngleInc = 0;
    float m_fDisInc = 0, m_fDisSum = 0;
    ECameraState m_eCameraState = ECameraState::S_IDLE;
    float m_fAutoRegulationSpeed = 0;
    int m_nShakeCount = 0, m_nLeftCount = 0;
    float m_fShakeStartTime = 0, m_fShakeInterval = 0, m_fShakTotolTime = 0, m_fShakPerStartTime = 0;
    float m_fShakeIntensity = 0;
    CameraShakeMode m_eShakeMode = CameraShakeMode::vertical;
    Vector2 m_ShakeStartPos, m_ShakeNextPos;
    bool m_bShakeUpLeft = true;
    int m_nShakeCountConfig = 0;
    float m_fShakeIntervalConfig = 0.02f;
    float m_fShakePowerConfig = 0.3f;
    CameraShakeMode m_eShakeModeConfig = CameraShakeMode::vertical;
    float m_fRateConfig = 0.2f;
    float m_fDelayConfig = 0;
    bool m_bIsLock = false;
    bool m_bInited = false;
    float m_RotateOutValue = DefaultRotateRangeOut;
    float m_RotateSpeedRatio = 1;
    float m_DistanceSpeedRatio = 1;
    float FitDownValue = 0;
    float CurrentFitDownValue = 0;
    bool isCollided = false;
    float m_fUnlockTime = 0;
    float BloodActiveLastDestance = -1;
    float MIN_3D_DISTANCE = 2.5f, MAX_3D_DISTANCE = 19;
    float MIN_2D_DISTANCE = 2.5f, MAX_2D_DISTANCE = 14;
    float MIN_3DFit_DISTANCE = 1, MAX_3DFit_DISTANCE = 19;
    bool m_IsJumping = false;
    bool m_isOnLastShot = false, m_isOnLastSHotFinish = false;
    Vector3 saveCameraPos;
    Quaternion saveCameraRoto;
    bool m_IsChating = false;
    /// A dialogue saved the field view, and no end has returned to it yet. A dialogue whose model is
    /// gone stops chatting quietly but keeps it, so that its end still restores the view.
    bool isSaveCamData = false;
    float m_MainCamOriginField = -1;
    vantor::Ref<vantor::SceneObject> modelObj;
    int lmCamMask = 0;
    int targetLayer = -1;
    vantor::Ref<vantor::Transform> m_BlurCamTran;
    float zDis = 0, yDis = 0, yRota = 0;
    bool m_isCameraMoving = false;
    bool m_isSetOtherTarget = false;
    bool m_IsSpecialFit = false;
    float m_fDesiredDistance = 0;
    float m_fCurYAngle = 0, m_fCurXAngle = 0;
    float m_3D_CustomXAngle = 15, m_3D_CustomDis = 8;
    float m_3D_CustomXAngle_fly = 30, m_3D_CustomDis_fly_mount = 15;
    float m_2D_CustomXAngle = 40, m_2D_CustomDis = 11;
    float m_2D_CustomXAngle_fly = 40, m_2D_CustomDis_fly_mount = 10;
    bool IsLockCamera = false;
    float m_fRate = 0.3f;
    float m_SkillAnimStartTime = -1, m_SkillAnimTotleTime = 0;
    bool m_PlayingSkillAnim = false;
    float m_StartView = 0, m_EndView = 0;
    bool isClose = false, isFar = false;
    float m_CacheView = 0, m_SkillAnimTime = 0, m_DelteTime = 0;
    bool isCanCheckAutoSkipCollission = true;
    float startTime = 0;
    float aniDis = 2, aniTime = 0.5f, deltaDis = 0.45f;
    vantor::Curve curve;
    Vector3 modelCamAngle{-5, 0, 0}, mainCamAngle{5, 0, 0};

private:
    void OnWake() override;

    bool IsInSky() const;
    bool IsMounted() const;
    Vector3 LookOffset() const;
    /// Keeps the wanted pitch within the limits of land or sky; a correction stops a swing's pitch.
    void ClampXAngle();
    /// The distance after a probe towards the view of the wanted angles at `distance`.
    float ProbedDistance(float distance) const;
    /// The lower limit of the distance when a probe hit at `hit` (-1: no hit).
    float LeastDistance(float hit) const;
    void ClampDesiredDistance();
    void GetDesiredPosition();
    void UpdateCameraPosition();
    void SmoothAngles();
    /// Steps 14 to 19 of the per-frame step: the probes after the placement.
    void FollowCollisions();
    void CheckAutoPathingCamera();
    void Swing(float& value, float& sum, float& inc, float step);
    void EndSwingWithLastShot();
    void PlaceOnPlayer(bool isForward, bool isLastShot);
    void UpdateShake();
    void DrawShakeOffsets(float power);
    void EndSkillAnim();
    void SetDialogueCameraPos();

    struct Turn {
        float pitch = 0, yaw = 0, sinPitch = 0, cosPitch = 1, sinYaw = 0, cosYaw = 1;
        bool isKnown = false;
    };
    mutable Turn m_lastTurn;
    /// The probe's five lines, kept so that a probe clears no memory.
    mutable std::array<vantor::LineCast, 5> m_probeLines;
    bool m_hasCameraBeenSet = false;
    bool m_hasLookTargetBeenSet = false;
};
