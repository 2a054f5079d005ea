#include "platform/services/SpeechRecogConnector.h"

#include "engine/meta/Type.h"
#include "platform/android/AndroidFuction.h"
#include "platform/ios/IOSNative.h"
#include "platform/services/ForPlatform.h"

namespace {

class FakeSpeechRecogPlatWrapper : public ISpeechRecogPlatWrapper {};

class AndroidSpeechRecogPlatWrapper : public ISpeechRecogPlatWrapper {
    static constexpr const char* PLUGIN_NAME = "voice";

    static bool Call(const char* method, const auto&... arguments) {
        return AndroidFuction::CallPluginMethod<bool>(PLUGIN_NAME, method, arguments...);
    }
    /// What the plugin answers to playing means nothing.
    static bool Play(const char* method, const SdkText& what) {
        Call(method, what);
        return true;
    }

    bool startSpeech() override { return Call("startSpeech"); }
    void stopSpeech() override { Call("stopSpeech"); }
    void cancelSpeech() override { Call("cancelSpeech"); }
    bool playPcmAudioWithData(const SdkText& data) override { return Play("playPcmAudioWithData", data); }
    bool playPcmAudioWithFilePath(const SdkText& path) override { return Play("play", path); }
};

class IOSSpeechRecogPlatWrapper : public ISpeechRecogPlatWrapper {
    void initSDK(bool enableLog) override { _initSDK(enableLog); }
    bool startSpeech() override { return _startSpeech(); }
    void stopSpeech() override { _stopSpeech(); }
    void cancelSpeech() override { _cancelSpeech(); }
    bool playPcmAudioWithData(const SdkText& data) override { return CallIOS(_playPcmAudioWithData, data); }
    bool playPcmAudioWithFilePath(const SdkText& path) override {
        return CallIOS(_playPcmAudioWithFilePath, path);
    }
    void stopPcmAudio() override { _stopPcmAudio(); }
    void setHighVolLimit(int highVol) override { _setHighVolLimit(highVol); }
    bool isRecordPermissionGranted() override { return _isRecordPermissionGranted(); }
    void showPoorPowerAlert() override { _showPoorPowerAlert(); }
};

}  // namespace

std::shared_ptr<ISpeechRecogPlatWrapper> SpeechRecogConnector::Instence() {
    if (!m_PlatformWrapper) initSDK(true);
    return m_PlatformWrapper;
}

void SpeechRecogConnector::initSDK(bool enableLog) {
    ChooseForPlatform<FakeSpeechRecogPlatWrapper, AndroidSpeechRecogPlatWrapper, IOSSpeechRecogPlatWrapper>(
        m_PlatformWrapper);
    if (m_PlatformWrapper) m_PlatformWrapper->initSDK(enableLog);
}

VANTOR_TYPE(ISpeechRecogPlatWrapper, [](vantor::Type<ISpeechRecogPlatWrapper>& type) {
    VANTOR_MEMBERS(type, initSDK, startSpeech, stopSpeech, cancelSpeech, playPcmAudioWithData,
                   playPcmAudioWithFilePath, stopPcmAudio, setHighVolLimit, isRecordPermissionGranted,
                   showPoorPowerAlert);
});

VANTOR_TYPE(SpeechRecogConnector, [](vantor::Type<SpeechRecogConnector>& type) {
    type.Constructor<>();
    VANTOR_GETTERS(type, Instence);
    VANTOR_MEMBERS(type, initSDK, startSpeech, stopSpeech, cancelSpeech, playPcmAudioWithData,
                   playPcmAudioWithFilePath, stopPcmAudio, setHighVolLimit);
});
