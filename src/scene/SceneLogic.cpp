/*
 * Prepares the main camera when a scene wakes, publishes this component through GfxLogicBrige and
 * announces the scene's start and end on the event bus.
 */
#include "scene/SceneLogic.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"
#include "host/KXGameConst.h"

using namespace vantor;

void SceneLogic::OnWake() {
    m_MainCameraObj = SceneObject::Find("Main Camera");
    Ref<Camera> camera = m_MainCameraObj ? m_MainCameraObj->Get<Camera>() : nullptr;
    // The fallback camera is prepared like the named one, but `m_MainCameraObj` stays null, so
    // MainCameraObj() returns null too. An object that exists without a camera gets no fallback.
    if (!m_MainCameraObj) {
        camera = Camera::Main();
        Log::Error("m_MainCameraObj is null");
    }
    if (camera) {
        camera->background = Color::Black;
        camera->allowsHdr = true;
        for (const int layer : {KXGameConst::LAY_IDX_UI, KXGameConst::LAY_IDX_UIswipe,
                                KXGameConst::LAY_IDX_ArtifactBg, KXGameConst::LAY_IDX_JoyStick})
            camera->cullingMask &= ~Layers::MaskOf(layer);
    }
    // Set before the event, so that its handlers can already reach this component.
    GfxLogicBrige::Instance().SceneLogic = this;
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_OnSceneLogicStart);
    if (camera) {
        if (const Ref<AudioListener> listener = camera->Owner()->Get<AudioListener>())
            listener->SetEnabled(false);
        camera->fieldOfView = 60;
    }
}

void SceneLogic::OnDestroy() {
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_OnSceneLogicDestroy);
}

void SceneLogic::Describe(Type<SceneLogic>& type) {
    VANTOR_GETTERS(type, MainCameraObj);
}

VANTOR_TYPE(SceneLogic);
