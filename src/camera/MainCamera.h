#pragma once

#include "engine/imaging/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "scene/filters/CameraFilters.h"

class ChatCamera;
class FieldOfViewAnim;
class RpgCamera;
class SimpleRpgCamera;

/// A camera rig placed in scenes: a camera and its behaviours among the children, of which one runs at a
/// time. Mode 0 is the 3D follow camera, 1 the orbit camera, 2 the story (all off, the cut-scene owns the
/// camera) and 3 the dialogue camera. It also passes field-of-view animations, layers, the far clip, and
/// a radial and a full-screen blur to its camera. Separate from the field camera. Main thread only.
class MainCamera : public vantor::Component {
public:
    static void Describe(vantor::Type<MainCamera>& type);

    static vantor::Ref<MainCamera> inst() { return s_inst; }
    /// The rig's camera, else the engine's main camera.
    static vantor::Ref<vantor::Camera> camera();
    /// The running mode; -1 when none is, as in a story.
    static int cameraType();
    static void SetcameraType(int camType) { switchCamera(camType); }
    static void switchCamera(int camType);
    /// Story mode, or back to mode 0 whatever ran before.
    static void switchCamera(bool isStory);
    static void BeginChat(vantor::Ref<vantor::Transform> target, bool IsCloseLerpDiaLog, float fDisX,
                          float fDisZ, float fDisY, float fRotaY, float fRotaX, float modelRot);
    /// The actor turns to face `target`.
    static void EndChat(vantor::Ref<vantor::Transform> target);

    vantor::Ref<vantor::SceneObject> target() const;
    void Settarget(vantor::Ref<vantor::SceneObject> object);

    void PlayFovAnim(float dealy, float duration, float fov);
    /// Layers outside 0 to 31 are ignored.
    void SetCullingMask(int layer, bool value);
    /// Open: the far clip of the camera's waking and the scene's fog; closed: 10 units and no fog.
    void SetFarClip(bool open);
    void SetBlur(bool enabled, float blurFactor, float centerSize);
    void PlayBlurAnim(float blurFactorStart, float blurFactorEnd, float duration);
    /// Fades the full-screen blur in over 0.8 s, or out over 0.3 s.
    void SetCamBlur(bool enabled);
    /// The rig grades no colour: these do nothing, and the first says so.
    bool EnableColorGrading(bool /*enable*/, bool /*isReset*/) { return false; }
    void TweenColorGrading(float /*exposure*/, float /*temperature*/, float /*tint*/, float /*HUE*/,
                           float /*saturation*/, float /*contrast*/, float /*duration*/) {}

    vantor::Ref<vantor::Camera> cam;
    vantor::Ref<RpgCamera> rpgCam2;
    vantor::Ref<SimpleRpgCamera> rpgCam3D;
    vantor::Ref<ChatCamera> chatCam;
    vantor::Ref<vantor::Transform> eye;
    vantor::Vector3 saveCameraPos;
    vantor::Quaternion saveCameraRoto;
    bool isSaveCamData = false;
    vantor::Ref<FieldOfViewAnim> fovAnim;
    vantor::Ref<vantor::BlurEffect> blurEff;
    vantor::Ref<RadialBlurEffect1> radialBlurEff;
    float initCamFar = 0;

private:
    void OnWake() override;

    static inline vantor::Ref<MainCamera> s_inst;
};

/// The rig's dialogue camera: it stands beside the speaking actor, turns the rig's camera to look at the
/// actor, moves the actor's models to the no-blur layer, and shows the talk camera over the blurred
/// scene. Layers are those of LayerConst.
class ChatCamera : public vantor::Component {
public:
    static void Describe(vantor::Type<ChatCamera>& type);

    void BeginChat(vantor::Ref<vantor::Transform> target, bool IsCloseLerpDiaLog, float fDisX, float fDisZ,
                   float fDisY, float fRotaY, float fRotaX, float modelRot);
    void EndChat(vantor::Ref<vantor::Transform> target);
    /// Note the order of the offsets.
    void SetChatInfo(float fDisX, float fDisY, float fDisZ, float fRotaX, float fRotaY, int nLayer);
    void SetTarget(vantor::Ref<vantor::Transform> target) { mTarget = target; }
    void SetBlurCam(bool isShown);

    bool m_IsCloseLerpDiaLog = false;
    float mainCamOriginField = -1;
    int targetLayer = -1;
    vantor::Ref<vantor::SceneObject> blurCamObj;
    vantor::Ref<vantor::Camera> blurCam;
    float xDis = 0, zDis = 0, yDis = 0;
    float yRota = 0, xRota = 0;
    float lerpzDis = 5, lerpyDis = 2.5f;
    vantor::Ref<vantor::Transform> mTarget;
    vantor::Ref<vantor::Camera> mainCam;

private:
    void OnWake() override { m_self = GetTransform(); }
    void OnEnable() override;
    void OnLateFrame() override { Place(); }
    void OnDestroy() override;

    void TakeRigCamera();
    void Place();
    void GiveLayersBack();

    vantor::Ref<vantor::Transform> m_self;
};

/// The base of the cameras that look at a point: a look point that follows a target, an eye that moves
/// with it, and a camera turned to look just above the look point.
class BaseStoryCamera : public vantor::Component {
public:
    static void Describe(vantor::Type<BaseStoryCamera>& type);

    vantor::Ref<vantor::Transform> eye() const { return m_eye; }
    vantor::Ref<vantor::Transform> look() const { return m_look; }
    vantor::Ref<vantor::Camera> cam() const { return m_cam; }
    float dist() const { return m_dist; }
    /// Within the limits; the camera is placed anew.
    void Setdist(float value);
    void ResetRotate() { UpdateCamera(); }

    vantor::Ref<vantor::SceneObject> target;
    vantor::Ref<vantor::Transform> eyeTarget;
    vantor::Ref<vantor::Transform> lookTarget;
    vantor::Vector2 originRotation{0, 45};  ///< Yaw x and pitch y of the orbit camera's start.
    float minDist = 1, maxDist = 30;
    float offsetHight = 1;

protected:
    virtual void Init();
    virtual void UpdateCamera() {}
    void OnWake() override { Init(); }
    void OnLateFrame() override;

    vantor::Ref<vantor::Transform> m_eye, m_look;
    vantor::Ref<vantor::Camera> m_cam;
    float m_dist = 5;
};

/// The rig's orbit camera (mode 1): the eye at `dist` from the look point, at pitch `angleY` and yaw
/// `angleX`.
class RpgCamera : public BaseStoryCamera {
public:
    static void Describe(vantor::Type<RpgCamera>& type);

    float angleX() const { return m_angleX; }
    void SetangleX(float value);
    float angleY() const { return m_angleY; }
    void SetangleY(float value);

private:
    void OnWake() override;
    void OnLateFrame() override;
    void UpdateCamera() override;

    vantor::Vector3 m_offset;
    float m_angleX = 0, m_angleY = 0;
};

/// The plain look-point camera of cut-scene rigs.
class StoryCamera : public BaseStoryCamera {
public:
    static void Describe(vantor::Type<StoryCamera>& type);
};
