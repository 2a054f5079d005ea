/*
 * Drives a camera rig by switching its child behaviours on and off: switchCamera enables the
 * behaviour of the wanted mode, and cameraType works the mode out again from which one is enabled,
 * so the two cannot drift apart. The static calls reach the rig through s_inst, which OnWake sets,
 * and return early while there is none. A dialogue starts in MainCamera::BeginChat, which saves
 * the camera's rotation, enters mode 3 and hands over to ChatCamera; EndChat goes back the same
 * way. In the orbit camera, setters compute an offset that each late frame adds to the look point.
 */
#include "camera/MainCamera.h"

#include <cmath>

#include "camera/FieldOfViewAnim.h"
#include "camera/SimpleRpgCamera.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/Lighting.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tweening/ValueTween.h"
#include "host/GfxUtils.h"
#include "host/LayerConst.h"
#include "scene/effects/CameraEffectManager.h"

using vantor::Ref;
using vantor::Vector3;

namespace {

/// The layers that the rig's dialogue hides, in the order it hides them.
constexpr int kChatHiddenLayers[] = {LayerConst::Default, LayerConst::Actor,
                                     LayerConst::Player,  LayerConst::OtherPlayer,
                                     LayerConst::Monster, LayerConst::PlayerNoShadow};

/// A field that the script may read but not write.
template <auto Field>
auto ReadOnly(const MainCamera& rig) {
    // The plain auto return type yields a copy, so a caller cannot change the rig's field through
    // the result.
    return rig.*Field;
}

// Null counts as not running, so a rig that lacks one of the behaviours can still be asked for its
// mode.
bool Runs(const vantor::Component* behaviour) {
    return behaviour && behaviour->Enabled();
}

}  // namespace

// The rig that wakes last wins: an earlier one is destroyed with its whole object. The comparison
// with `this` keeps a rig from destroying itself if it is already the current one.
void MainCamera::OnWake() {
    if (s_inst && s_inst != Ref<MainCamera>(this)) vantor::Destroy(s_inst->Owner());
    s_inst = this;
    cam = Owner()->GetInChildren<vantor::Camera>(true);
    rpgCam2 = Owner()->GetInChildren<RpgCamera>(true);
    rpgCam3D = Owner()->GetInChildren<SimpleRpgCamera>(true);
    chatCam = Owner()->GetInChildren<ChatCamera>(true);
    if (cam) {
        // Kept because SetFarClip(false) overwrites the camera's far plane, and opening it again
        // needs the scene's own value.
        initCamFar = cam->farPlane;
        fovAnim = cam->Owner()->Get<FieldOfViewAnim>();
    }
}

Ref<vantor::Camera> MainCamera::camera() {
    if (s_inst && s_inst->cam) return s_inst->cam;
    return vantor::Camera::Main();
}

// Checks modes 0, 1 and 3 in that order, so the first enabled one decides if several are on. Mode
// 2 is never returned: a story has all three off and reads as -1.
int MainCamera::cameraType() {
    if (!s_inst) return -1;
    if (Runs(s_inst->rpgCam3D.Get())) return 0;
    if (Runs(s_inst->rpgCam2.Get())) return 1;
    if (Runs(s_inst->chatCam.Get())) return 3;
    return -1;
}

// Any number other than 0, 1 or 3 turns all three behaviours off, which is how mode 2 works. For
// example, 1 disables rpgCam3D and chatCam and enables rpgCam2, after which cameraType gives 1.
void MainCamera::switchCamera(int camType) {
    vantor::Log::Info("MainCmaera.switchCamera--camType=={}", camType);
    if (!s_inst) return;
    if (s_inst->rpgCam3D) s_inst->rpgCam3D->SetEnabled(camType == 0);
    if (s_inst->rpgCam2) s_inst->rpgCam2->SetEnabled(camType == 1);
    if (s_inst->chatCam) s_inst->chatCam->SetEnabled(camType == 3);
}

void MainCamera::switchCamera(bool isStory) {
    switchCamera(isStory ? 2 : 0);
}

// Outside a dialogue the answer comes from rpgCam2 even while the 3D camera runs, which relies on
// Settarget writing the same object to both.
Ref<vantor::SceneObject> MainCamera::target() const {
    if (cameraType() == 3) return chatCam && chatCam->mTarget ? chatCam->mTarget->Owner() : nullptr;
    return rpgCam2 ? rpgCam2->target : nullptr;
}

// In a dialogue this replaces just the actor; the follow and orbit cameras keep their targets and
// have them again when the dialogue ends.
void MainCamera::Settarget(Ref<vantor::SceneObject> object) {
    if (cameraType() == 3) {
        if (chatCam) chatCam->mTarget = object ? object->GetTransform() : nullptr;
        return;
    }
    if (rpgCam2) rpgCam2->target = object;
    if (!rpgCam3D) return;
    if (object) {
        rpgCam3D->SetTarget(object->GetTransform());
    } else {
        // A null object has no transform to pass to SetTarget, so the field is cleared directly.
        rpgCam3D->target = nullptr;
    }
}

void MainCamera::BeginChat(Ref<vantor::Transform> target, bool IsCloseLerpDiaLog, float fDisX, float fDisZ,
                           float fDisY, float fRotaY, float fRotaX, float modelRot) {
    const Ref<MainCamera> rig = s_inst;
    if (!rig) return;
    // The pose is saved only on entering the dialogue. When the speaker changes in mode 3,
    // ChatCamera has already turned the camera, and saving again would lose the rotation from
    // before the dialogue.
    if (cameraType() != 3) {
        if (rig->eye) rig->saveCameraPos = rig->eye->Position();
        if (rig->cam) rig->saveCameraRoto = rig->cam->GetTransform()->Rotation();
        rig->isSaveCamData = true;
        // Must precede the chat camera's BeginChat: its OnEnable hides the talk camera, which
        // BeginChat then shows.
        switchCamera(3);
    }
    if (rig->chatCam)
        rig->chatCam->BeginChat(target, IsCloseLerpDiaLog, fDisX, fDisZ, fDisY, fRotaY, fRotaX, modelRot);
}

void MainCamera::EndChat(Ref<vantor::Transform> target) {
    const Ref<MainCamera> rig = s_inst;
    if (!rig) return;
    // The flag makes the restore happen once per dialogue, so an extra EndChat does not turn the
    // camera back to an old rotation.
    if (rig->isSaveCamData) {
        if (rig->cam) rig->cam->GetTransform()->SetRotation(rig->saveCameraRoto);
        rig->isSaveCamData = false;
    }
    switchCamera(0);
    if (rig->rpgCam3D) rig->rpgCam3D->SetCamFakeDistanceWithOutChat();
    // ChatCamera is disabled by now, but this is a direct call and still runs; it gives back the
    // layers and field of view that the dialogue changed.
    if (rig->chatCam) rig->chatCam->EndChat(target);
}

void MainCamera::PlayFovAnim(float dealy, float duration, float fov) {
    if (fovAnim) fovAnim->Play(dealy, duration, fov);
}

void MainCamera::SetCullingMask(int layer, bool value) {
    // Shifting a 32-bit one by a negative count or by 32 and more is undefined in C++, hence the
    // range test before the masks are built.
    if (!cam || layer < 0 || layer > 31) return;
    if (value) {
        cam->cullingMask |= 1 << layer;
    } else {
        cam->cullingMask &= ~(1 << layer);
    }
}

void MainCamera::SetFarClip(bool open) {
    if (!cam) return;
    cam->farPlane = open ? initCamFar : 10;
    // Fog belongs to the current atmosphere rather than to this camera, so the change shows in
    // other cameras' views too.
    vantor::Atmosphere::Current().hasFog = open;
}

// Both amounts are fractions from 0 to 1, clamped and then scaled to the effect's range: a
// blurFactor of 0.5 becomes 0.05 and a centerSize of 0.5 becomes 0.1.
void MainCamera::SetBlur(bool enabled, float blurFactor, float centerSize) {
    if (!cam) return;
    const Ref<RadialBlurEffect1> effect = cam->Owner()->Get<RadialBlurEffect1>();
    if (!effect) return;
    effect->SetEnabled(enabled);
    effect->blurFactor = vantor::Clamp01(blurFactor) * 0.1f;
    effect->blurCenterSize = vantor::Clamp01(centerSize) * 0.2f;
}

void MainCamera::PlayBlurAnim(float blurFactorStart, float blurFactorEnd, float duration) {
    // Written as !(duration > 0) so that a NaN is refused along with zero and negative durations.
    if (!cam || !radialBlurEff || !radialBlurEff->Enabled() || !(duration > 0)) return;
    const float from = vantor::Clamp01(blurFactorStart) * 0.1f, to = vantor::Clamp01(blurFactorEnd) * 0.1f;
    // Ends a running animation first, so that two tweens do not write blurFactor in turn.
    vantor::ValueTween::StopAll(radialBlurEff);
    // The callbacks hold the effect instead of the rig and test it on each use, because it may be
    // destroyed before the tween ends.
    const Ref<RadialBlurEffect1> effect = radialBlurEff;
    const auto tween = vantor::ValueTween::Float(effect, from, to, duration, [effect](float value) {
        if (effect) effect->blurFactor = value;
    });
    tween->onComplete = [effect, to] {
        if (effect) effect->blurFactor = to;
    };
}

void MainCamera::SetCamBlur(bool enabled) {
    if (!cam || !blurEff || blurEff->Enabled() == enabled) return;
    vantor::ValueTween::StopAll(blurEff);
    const Ref<vantor::BlurEffect> effect = blurEff;
    const auto sizeTo = [effect](float size) {
        if (effect) effect->blurSize = size;
    };
    if (enabled) {
        // Enabled before the tween starts, so the growth from 0 to 2 can be seen.
        effect->SetEnabled(true);
        vantor::ValueTween::Float(effect, 0, 2, 0.8f, sizeTo);
        return;
    }
    const auto tween = vantor::ValueTween::Float(effect, 2, 0, 0.3f, sizeTo);
    // The effect stays on until the fade is over; disabling it at the start would cut the 0.3
    // seconds short.
    tween->onComplete = [effect] {
        if (effect) effect->SetEnabled(false);
    };
}

// Clones the talk camera on the first enabling and reuses it later. If the prefab cannot be
// loaded, blurCamObj stays null and the other methods skip it. Each enabling leaves the clone
// hidden until SetBlurCam(true).
void ChatCamera::OnEnable() {
    if (!blurCamObj) {
        const auto blueprint = Ref<vantor::SceneObject>::Unchecked(
            GfxUtils::LoadResource("Prefabs/TaskTalkCamera", &vantor::TypeOf<vantor::SceneObject>()));
        if (blueprint) {
            blurCamObj = blueprint->Clone();
            blurCamObj->KeepAcrossScenes();
        }
    }
    if (blurCamObj && !blurCam) blurCam = blurCamObj->GetInChildren<vantor::Camera>(true);
    if (MainCamera::inst() && MainCamera::inst()->cam) mainCam = MainCamera::inst()->cam;
    if (blurCamObj) blurCamObj->SetActive(false);
}

void ChatCamera::TakeRigCamera() {
    // The rig may wake after its behaviours.
    if (!mainCam && MainCamera::inst()) mainCam = MainCamera::inst()->cam;
}

void ChatCamera::OnDestroy() {
    // The clone is kept across scenes, so a scene change does not remove it and this component has
    // to.
    vantor::Destroy(blurCamObj);
}

void ChatCamera::SetBlurCam(bool isShown) {
    if (!blurCamObj) return;
    if (isShown) {
        if (!blurCamObj->IsActiveSelf()) blurCamObj->SetActive(true);
        // Copied at each showing, so a depth set on the main camera since the last dialogue is
        // taken over.
        if (blurCam && mainCam) blurCam->depth = mainCam->depth;
    } else if (blurCamObj->IsActiveSelf()) {
        blurCamObj->SetActive(false);
    }
}

void ChatCamera::BeginChat(Ref<vantor::Transform> target, bool IsCloseLerpDiaLog, float fDisX, float fDisZ,
                           float fDisY, float fRotaY, float fRotaX, float modelRot) {
    if (!target) return;
    TakeRigCamera();
    m_IsCloseLerpDiaLog = IsCloseLerpDiaLog;
    target->SetRotation(vantor::Quaternion::FromEuler(0, modelRot, 0));
    // Must come before mTarget and targetLayer are replaced, since GiveLayersBack reads both. It
    // also matters when the same actor speaks again: its object could still be on the no-blur
    // layer, and that layer would be stored below as its own.
    if (mTarget && targetLayer != -1) GiveLayersBack();
    mTarget = target;
    // The offsets arrive here as x, z, y and the look offsets as y, x, while SetChatInfo takes x,
    // y, z and x, y.
    SetChatInfo(fDisX, fDisY, fDisZ, fRotaX, fRotaY, target->Owner()->Layer());
    Place();
    if (const Ref<CameraEffectManager> effects = CameraEffectManager::instance) effects->ShowBoxBlur(1);
    // The skinned models go to the layer that the talk camera draws over the blur; other renderers stay.
    for (const Ref<vantor::SkinnedMeshRenderer> model :
         target->Owner()->GetAllInChildren<vantor::SkinnedMeshRenderer>()) {
        if (model->Owner()->Layer() != LayerConst::PlayerNoShadow)
            model->Owner()->SetLayer(LayerConst::NoBlurLayer);
    }
    if (!mainCam) return;
    // Here -1 means not saved yet. Without the test, a second BeginChat would store the dialogue's
    // 50 as the original field of view.
    if (mainCamOriginField == -1) mainCamOriginField = mainCam->fieldOfView;
    for (const int layer : kChatHiddenLayers) mainCam->cullingMask &= ~(1 << layer);
    mainCam->fieldOfView = 50;
}

// Runs from BeginChat and on each late frame. With m_IsCloseLerpDiaLog set, the offsets apply at
// once; otherwise the forward and up offsets ease in while the sideways one does not. With
// lerpzDis 5, zDis 2 and a frame of 0.02 s, the step is 0.06 and the new distance 5 - 3 * 0.06 =
// 4.82.
void ChatCamera::Place() {
    if (!mTarget || !m_self) return;
    float ahead = zDis, above = yDis;
    if (!m_IsCloseLerpDiaLog) {
        const float step = vantor::Clock::Delta() * 3;
        ahead = lerpzDis = vantor::Lerp(lerpzDis, zDis, step);
        above = lerpyDis = vantor::Lerp(lerpyDis, yDis, step);
    }
    const Vector3 at = mTarget->Position();
    // Offsets follow the actor's own axes, so the camera stays on the same side of the actor when
    // it turns.
    m_self->SetPosition(at + mTarget->Right() * xDis + mTarget->Forward() * ahead + mTarget->Up() * above);
    if (!mainCam) return;
    const Ref<vantor::Transform> view = mainCam->GetTransform();
    // Despite their names, xRota and yRota are distances, not angles: they shift the looked-at
    // point along the actor's right and up.
    view->LookAt(at + mTarget->Right() * xRota + mTarget->Up() * yRota);
    // Copied after the turn, so the talk camera draws the actor from exactly the main camera's
    // pose.
    if (blurCamObj) {
        blurCamObj->GetTransform()->SetPosition(view->Position());
        blurCamObj->GetTransform()->SetRotation(view->Rotation());
    }
}

// Besides storing the values this shows the talk camera. nLayer is what GiveLayersBack later puts
// on the models.
void ChatCamera::SetChatInfo(float fDisX, float fDisY, float fDisZ, float fRotaX, float fRotaY, int nLayer) {
    xDis = fDisX;
    yDis = fDisY;
    zDis = fDisZ;
    xRota = fRotaX;
    yRota = fRotaY;
    targetLayer = nLayer;
    SetBlurCam(true);
}

void ChatCamera::GiveLayersBack() {
    if (!mTarget) return;
    for (const Ref<vantor::SkinnedMeshRenderer> model :
         mTarget->Owner()->GetAllInChildren<vantor::SkinnedMeshRenderer>(true)) {
        // Only models on the no-blur layer are changed, so those that BeginChat left on
        // PlayerNoShadow keep it.
        if (model->Owner()->Layer() == LayerConst::NoBlurLayer) model->Owner()->SetLayer(targetLayer);
    }
}

void ChatCamera::EndChat(Ref<vantor::Transform> target) {
    if (!target) return;
    TakeRigCamera();
    if (mTarget) {
        Vector3 facing = target->Position() - mTarget->Position();
        // Dropping the height keeps the actor upright: from (0, 0, 0) towards (3, 2, 0) it faces
        // (3, 0, 0). If nothing remains, there is no direction to face and the rotation stays.
        facing.y = 0;
        if (facing != Vector3::Zero) mTarget->SetRotation(vantor::Quaternion::LookAlong(facing));
    }
    if (mainCam) {
        for (const int layer : kChatHiddenLayers) mainCam->cullingMask |= 1 << layer;
    }
    GiveLayersBack();
    if (mainCam && mainCamOriginField != -1) mainCam->fieldOfView = mainCamOriginField;
    if (const Ref<CameraEffectManager> effects = CameraEffectManager::instance) effects->HideBoxBlur();
    SetBlurCam(false);
    // Back to the starting values, so the next eased dialogue begins from the same distance and
    // height.
    lerpzDis = 5;
    lerpyDis = 2.5f;
}

// Takes the first camera whose object is active. The look point is a sibling named "look"; without
// a parent or such a sibling m_look stays null and the late frame does nothing.
void BaseStoryCamera::Init() {
    for (const Ref<vantor::Camera> camera : Owner()->GetAllInChildren<vantor::Camera>()) {
        if (camera->Owner()->IsActive()) {
            m_cam = camera;
            break;
        }
    }
    m_eye = GetTransform();
    if (const Ref<vantor::Transform> parent = GetTransform()->Parent()) m_look = parent->Find("look");
}

// With the default limits of 1 and 30, a value of 50 becomes 30. UpdateCamera is empty in this
// class, so the new distance has an effect only where a subclass overrides it.
void BaseStoryCamera::Setdist(float value) {
    m_dist = vantor::Clamp(value, minDist, maxDist);
    UpdateCamera();
}

void BaseStoryCamera::OnLateFrame() {
    if (!m_eye || !m_look) return;
    if (target) {
        // Measured before the look point moves, so the eye travels with it: eye (0, 3, -4), look
        // (0, 0, 0) and a target at (10, 0, 0) put the eye at (10, 3, -4). An eyeTarget or
        // lookTarget then overrides its point, and the camera turns last, when both are final.
        const Vector3 offset = m_eye->Position() - m_look->Position();
        m_look->SetPosition(target->GetTransform()->Position());
        m_eye->SetPosition(m_look->Position() + offset);
    }
    if (eyeTarget) m_eye->SetPosition(eyeTarget->Position());
    if (lookTarget) m_look->SetPosition(lookTarget->Position());
    if (m_cam) m_cam->GetTransform()->LookAt(m_look->Position() + Vector3::Up * offsetHight);
}

void RpgCamera::OnWake() {
    // This override replaces the base OnWake, so it has to call Init itself.
    Init();
    // Stopping at 85 degrees keeps the view from becoming vertical, where looking at a point
    // leaves the roll undefined.
    m_angleY = vantor::Clamp(originRotation.y, -85, 85);
    m_angleX = std::fmod(originRotation.x, 360.0f);
    UpdateCamera();
}

void RpgCamera::SetangleX(float value) {
    // The remainder keeps its sign: 370 becomes 10 and -370 becomes -10.
    m_angleX = std::fmod(value, 360.0f);
    UpdateCamera();
}

void RpgCamera::SetangleY(float value) {
    m_angleY = vantor::Clamp(value, -85, 85);
    UpdateCamera();
}

// Turns the angles and distance into a cached offset from the look point. The half turn puts the
// eye behind it: with both angles 0 the offset is m_dist against the forward axis. Code that
// changes m_dist or an angle must call this, as the late frame only adds the result.
void RpgCamera::UpdateCamera() {
    m_offset =
        vantor::Quaternion::FromEuler(-m_angleY, m_angleX + 180, 0).Normalized() * Vector3::Forward * m_dist;
}

// Unlike the base, the eye is rebuilt from the look point each frame and eyeTarget is not read. If
// both target and lookTarget are set, lookTarget wins, being written last.
void RpgCamera::OnLateFrame() {
    if (!m_eye || !m_look) return;
    if (target) m_look->SetPosition(target->GetTransform()->Position());
    if (lookTarget) m_look->SetPosition(lookTarget->Position());
    m_eye->SetPosition(m_look->Position() + m_offset + Vector3::Up * (offsetHight + 0.1f));
    if (m_cam) m_cam->GetTransform()->LookAt(m_look->Position() + Vector3::Up * offsetHight);
}

void MainCamera::Describe(vantor::Type<MainCamera>& type) {
    type.Property("inst", &MainCamera::inst);
    // The empty setter accepts an assignment from the script and ignores it.
    type.Property(
        "camera", &MainCamera::camera, +[](Ref<vantor::Camera>) {});
    type.Property("cameraType", &MainCamera::cameraType, &MainCamera::SetcameraType);
    type.Member("switchCamera", vantor::Overload<int>(&MainCamera::switchCamera), "camType");
    type.Member("switchCamera", vantor::Overload<bool>(&MainCamera::switchCamera), "isStory");
    type.Property("target", &MainCamera::target, &MainCamera::Settarget);
    // Found when the rig wakes; the script only reads them.
    type.Property("cam", &ReadOnly<&MainCamera::cam>);
    type.Property("rpgCam2", &ReadOnly<&MainCamera::rpgCam2>);
    type.Property("rpgCam3D", &ReadOnly<&MainCamera::rpgCam3D>);
    type.Property("chatCam", &ReadOnly<&MainCamera::chatCam>);
    VANTOR_MEMBERS(type, eye, saveCameraPos, saveCameraRoto, isSaveCamData, fovAnim, blurEff, radialBlurEff,
                   initCamFar, SetCullingMask, SetFarClip, SetCamBlur);
    type.Member("EnableColorGrading", &MainCamera::EnableColorGrading, "enable, isReset");
    type.Member("TweenColorGrading", &MainCamera::TweenColorGrading,
                "exposure, temperature, tint, HUE, saturation, contrast, duration");
    type.Member("BeginChat", &MainCamera::BeginChat,
                "target, IsCloseLerpDiaLog, fDisX, fDisZ, fDisY, fRotaY, fRotaX, modelRot");
    type.Member("EndChat", &MainCamera::EndChat, "target");
    type.Member("PlayFovAnim", &MainCamera::PlayFovAnim, "dealy, duration, fov");
    type.Member("SetBlur", &MainCamera::SetBlur, "enabled, blurFactor, centerSize");
    type.Member("PlayBlurAnim", &MainCamera::PlayBlurAnim, "blurFactorStart, blurFactorEnd, duration");
}

void ChatCamera::Describe(vantor::Type<ChatCamera>& type) {
    VANTOR_MEMBERS(type, m_IsCloseLerpDiaLog, mainCamOriginField, targetLayer, blurCamObj, blurCam, xDis,
                   zDis, yDis, yRota, xRota, lerpzDis, lerpyDis, mTarget, mainCam, SetTarget, SetBlurCam);
    type.Member("BeginChat", &ChatCamera::BeginChat,
                "target, IsCloseLerpDiaLog, fDisX, fDisZ, fDisY, fRotaY, fRotaX, modelRot");
    type.Member("EndChat", &ChatCamera::EndChat, "target");
    type.Member("SetChatInfo", &ChatCamera::SetChatInfo, "fDisX, fDisY, fDisZ, fRotaX, fRotaY, nLayer");
}

void BaseStoryCamera::Describe(vantor::Type<BaseStoryCamera>& type) {
    VANTOR_MEMBERS(type, target, eyeTarget, lookTarget, originRotation, minDist, maxDist, offsetHight,
                   ResetRotate);
    VANTOR_GETTERS(type, eye, look, cam);
    // A write goes through Setdist, so it is clamped and reaches UpdateCamera.
    type.Property("dist", &BaseStoryCamera::dist, &BaseStoryCamera::Setdist);
}

void RpgCamera::Describe(vantor::Type<RpgCamera>& type) {
    type.Base<BaseStoryCamera>();
    // Both angles are exposed through their setters, so a script's write also renews m_offset.
    type.Property("angleX", &RpgCamera::angleX, &RpgCamera::SetangleX);
    type.Property("angleY", &RpgCamera::angleY, &RpgCamera::SetangleY);
}

void StoryCamera::Describe(vantor::Type<StoryCamera>& type) {
    type.Base<BaseStoryCamera>();
}

VANTOR_TYPE(MainCamera);
VANTOR_TYPE(ChatCamera);
VANTOR_TYPE(BaseStoryCamera);
VANTOR_TYPE(RpgCamera);
VANTOR_TYPE(StoryCamera);
