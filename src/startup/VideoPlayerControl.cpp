#include "startup/VideoPlayerControl.h"

#include "engine/app/Device.h"
#include "engine/audio/AudioSource.h"
#include "engine/meta/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "engine/video/VideoPlayer.h"
#include "host/PathConfig.h"

using namespace vantor;

std::string_view VideoPlayerControl::ClipFor(int memoryMegabytes) {
    return memoryMegabytes > kLargeClipMemory ? "/start02.mp4" : "/start03.mp4";
}

void VideoPlayerControl::OnWake() {
    Owner()->SetName("VideoPlayerControl");
    videoPlayer = Owner()->Add<VideoPlayer>();
    audioSource = Owner()->Add<AudioSource>();
    videoPlayer->playOnWake = false;
    videoPlayer->url = PathConfig::Instance().GetAppDataURL(ClipFor(Device::SystemMemoryMegabytes()));
    videoPlayer->isLooping = true;
    videoPlayer->renderMode = VideoRenderMode::CameraFarPlane;
    videoPlayer->targetCamera = InterfaceCamera::MainCamera();
    videoPlayer->aspectRatio = VideoAspectRatio::FitOutside;
    videoPlayer->audioOutputMode = VideoAudioOutputMode::AudioSource;
    videoPlayer->SetTargetAudioSource(0, audioSource);
}

void VideoPlayerControl::BeginVideoPlayer() {
    if (videoPlayer) videoPlayer->Play();
    if (!Owner()->IsActiveSelf()) Owner()->SetActive(true);
}

void VideoPlayerControl::PauseVideoPlayer() {
    if (videoPlayer) videoPlayer->Pause();
    Owner()->SetActive(false);
}

void VideoPlayerControl::EndVideoPlayer() {
    DestroyNow(Owner());
}

void VideoPlayerControl::SetVideoPlayerSoundVolume(float value) {
    if (videoPlayer && audioSource) audioSource->volume = value;
}

int SceneHelper::GetCurActiveSceneIndex() {
    return Scenes::ActiveIndex();
}

SceneHelper::SceneHandle SceneHelper::GetCurActiveScene() {
    return {Scenes::ActiveName(), Scenes::ActiveIndex()};
}

void VideoPlayerControl::Describe(Type<VideoPlayerControl>& type) {
    VANTOR_MEMBERS(type, videoPlayer, audioSource, BeginVideoPlayer, PauseVideoPlayer, EndVideoPlayer,
                   SetVideoPlayerSoundVolume);
}

void SceneHelper::Describe(Type<SceneHelper>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, GetCurActiveSceneIndex, GetCurActiveScene);
}

void SceneHelper::SceneHandle::Describe(Type<SceneHandle>& type) {
    VANTOR_MEMBERS(type, name, buildIndex);
}

VANTOR_TYPE(VideoPlayerControl);
VANTOR_TYPE(SceneHelper);
VANTOR_TYPE(SceneHelper::SceneHandle, &SceneHelper::SceneHandle::Describe, "SceneHandle");
