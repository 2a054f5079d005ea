// The field camera's dialogue view: the camera looks at the model that speaks, hides the busy layers,
// narrows to 50 degrees, and swings in along a curve with a blur camera beside it that draws only the
// no-blur layer over the blurred scene.
#include "camera/CameraLogic.h"
#include "camera/CameraMath.h"
#include "camera/NpcCamera.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"
#include "host/KXGameConst.h"
#include "scene/effects/CameraEffectManager.h"

using vantor::Clock;
using vantor::Layers;
using vantor::Quaternion;
using vantor::Ref;
using vantor::Vector3;

namespace {

/// The layers that a dialogue hides, and that its end shows again.
const int kBusyLayers =
    Layers::MaskOf(KXGameConst::LAY_IDX_Default) | Layers::MaskOf(KXGameConst::LAY_IDX_LogicObj) |
    Layers::MaskOf(KXGameConst::LAY_IDX_MainPlayer) | Layers::MaskOf(KXGameConst::LAY_IDX_Npc);
// Taken from the main camera and given to the blur camera, which draws it on top.
const int kNoBlurLayer = Layers::MaskOf(KXGameConst::LAY_IDX_NoBlurLayer);

}  // namespace

// The light event goes out even for a null target; nothing else changes then. Once m_IsChating is
// set, DoLateUpdate hands each frame to SetDialogueCameraPos, which frames modelObj rather than
// this target and ends the dialogue if modelObj is null.
void CameraLogic::BeginChat(Ref<vantor::Transform> target) {
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_SwitchLightToSceneOrModel, true);
    if (!target) return;
    m_IsChating = true;
    mTarget = target;
    m_eCameraState = ECameraState::S_CHAT;
    if (mCamera) {
        // A dialogue that begins during another, or after one that ended quietly, keeps the field view
        // saved by the first, not its own.
        if (!isSaveCamData) {
            saveCameraPos = mCameraTr->Position();
            saveCameraRoto = mCameraTr->Rotation();
            lmCamMask = mCamera->cullingMask;
            m_MainCamOriginField = mCamera->fieldOfView;
            isSaveCamData = true;
        }
        mCamera->cullingMask &= ~(kBusyLayers | kNoBlurLayer);
        mCamera->fieldOfView = 50;
    }
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_UpdateCameraOnChat);
}

// zDis and yDis place the camera in front of and above the model, and yRota, despite its name, is
// the height of the point looked at. EndChat gives nLayer to the model's children, unless it is
// -1. Each call also restarts the swing through CreateBlurCam.
void CameraLogic::SetChatInfo(float fDisZ, float fDisY, float fRotaY, int nLayer) {
    zDis = fDisZ;
    yDis = fDisY;
    yRota = fRotaY;
    targetLayer = nLayer;
    if (const Ref<CameraEffectManager> effects = CameraEffectManager::instance) effects->ShowBoxBlur(1);
    CreateBlurCam();
}

// The first call builds the blur camera and copies the swing's settings from its NpcCamera; later
// calls only switch it on again. If the prefab does not load, a bare object stands in and the
// settings keep their present values.
void CameraLogic::CreateBlurCam() {
    if (!m_BlurCamTran) {
        const auto blueprint = Ref<vantor::SceneObject>::Unchecked(
            GfxUtils::LoadResource("Prefab/Blur_Camera", &vantor::TypeOf<vantor::SceneObject>()));
        const Ref<vantor::SceneObject> blur =
            blueprint ? blueprint->Clone() : vantor::SceneObject::Create("Blur_Camera");
        if (const Ref<NpcCamera> values = blur->Get<NpcCamera>()) {
            aniDis = values->aniDis;
            aniTime = values->aniTime;
            modelCamAngle = values->modelCamAngle;
            deltaDis = values->deltaDis;
            mainCamAngle = values->mainCamAngle;
            curve = values->curve;
        } else {
            vantor::Log::Error("######### NpcCamera Is Null ########");
        }
        blur->KeepAcrossScenes();
        m_BlurCamTran = blur->GetTransform();
        const Ref<vantor::Camera> camera = blur->GetOrAdd<vantor::Camera>();
        // Clearing depth alone keeps the main camera's picture underneath, and the higher depth
        // value makes this camera draw after it.
        camera->clearMode = vantor::ClearMode::Depth;
        camera->depth = (mCamera ? mCamera->depth : 0) + 1;
        camera->cullingMask = kNoBlurLayer;
    } else {
        m_BlurCamTran->Owner()->SetActive(true);
    }
    startTime = Clock::Time();
}

void CameraLogic::SetDialogueCameraPos() {
    if (!modelObj) {
        m_IsChating = false;  // Quietly: the view stays saved for EndChat.
        return;
    }
    if (!mCameraTr) return;
    const Ref<vantor::Transform> model = modelObj->GetTransform();
    const Vector3 look = model->Position() + Vector3{0, yRota, 0};
    // Turns first, since `turned` below reads the resulting rotation as the base of both views.
    mCameraTr->LookAt(look);
    if (!m_BlurCamTran) return;

    // A zero or negative aniTime counts as finished, so the camera goes straight to the end pose.
    const float progress = aniTime > 0 ? (Clock::Time() - startTime) / aniTime : 1;
    // Without a curve of its own, the swing runs evenly.
    const float k = curve.keys.empty() ? vantor::Clamp01(progress) : curve.Evaluate(progress);
    // For a model at the origin facing +z, with zDis 3 and yDis 1.5, this is (0, 1.5, 3).
    const Vector3 end = model->Position() + model->Forward() * zDis + model->Up() * yDis;
    // Lies aniDis behind the end on the line from the look point, so with a positive aniDis the
    // camera closes in on the model.
    const Vector3 start = end - (look - end).Normalized() * aniDis;
    const Vector3 side = -model->Right() * deltaDis;
    const Quaternion turned = mCameraTr->Rotation();
    // Multiplied on the right, so the angles turn the view about the camera's own axes.
    const Quaternion modelView = turned * Quaternion::FromEuler(modelCamAngle);
    const Quaternion mainView = turned * Quaternion::FromEuler(mainCamAngle);

    m_BlurCamTran->SetLocalPosition(camera_math::SlerpVector(start + side, end + side, k));
    m_BlurCamTran->SetLocalRotation(vantor::Slerp(turned, modelView, k));
    mCameraTr->SetLocalPosition(camera_math::SlerpVector(start, end, k));
    mCameraTr->SetLocalRotation(vantor::Slerp(turned, mainView, k));
}

void CameraLogic::EndChat() {
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_SwitchLightToSceneOrModel, false);
    // A dialogue that ended quietly has m_IsChating false but its view still saved, so it passes
    // here and is restored. A second call stops here, after the light event.
    if (!m_IsChating && !isSaveCamData) return;
    m_IsChating = false;
    isSaveCamData = false;
    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    // saveCameraPos and saveCameraRoto are not cleared here: UpdateCameraPosition takes them as
    // the sign to snap back.
    mTarget = shared.GoMainPlayer ? shared.GoMainPlayer->GetTransform() : nullptr;
    if (mCamera) {
        mCamera->cullingMask |= kBusyLayers;
        // -1 means that no field of view was ever saved.
        if (m_MainCamOriginField != -1) mCamera->fieldOfView = m_MainCamOriginField;
    }
    if (const Ref<CameraEffectManager> effects = CameraEffectManager::instance) effects->HideBoxBlur();
    if (m_BlurCamTran) m_BlurCamTran->Owner()->SetActive(false);
    if (targetLayer != -1 && modelObj) {
        for (const Ref<vantor::Transform> child : modelObj->GetTransform()->Children())
            child->Owner()->SetLayerWithChildren(targetLayer);
        modelObj = nullptr;
    }
    // Sent last, so listeners find the target, field of view and blur camera already switched
    // back.
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_OnCareraFinishChat);
}
