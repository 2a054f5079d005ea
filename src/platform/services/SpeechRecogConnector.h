#pragma once

#include "platform/SdkRecords.h"

/// Voice recording with recognition on one platform; its result arrives as Gfx_OnEndOfSpeech. The
/// defaults do nothing and report success.
class ISpeechRecogPlatWrapper {
public:
    virtual ~ISpeechRecogPlatWrapper() = default;

    virtual void initSDK(bool /*enableLog*/) {}
    virtual bool startSpeech() { return true; }
    virtual void stopSpeech() {}
    virtual void cancelSpeech() {}
    virtual bool playPcmAudioWithData(const SdkText& /*pcmContentStr*/) { return true; }
    virtual bool playPcmAudioWithFilePath(const SdkText& /*filePath*/) { return true; }
    virtual void stopPcmAudio() {}
    virtual void setHighVolLimit(int /*highVol*/) {}
    virtual bool isRecordPermissionGranted() { return true; }
    virtual void showPoorPowerAlert() {}
};

/// Before `initSDK` or `Instence` its operations do nothing and give false. Main thread only.
class SpeechRecogConnector {
public:
    /// Calls initSDK(true) when there is none yet. Scripts rely on the spelling.
    static std::shared_ptr<ISpeechRecogPlatWrapper> Instence();
    static void initSDK(bool enableLog);

    bool startSpeech() { return m_PlatformWrapper && m_PlatformWrapper->startSpeech(); }
    void stopSpeech() {
        if (m_PlatformWrapper) m_PlatformWrapper->stopSpeech();
    }
    void cancelSpeech() {
        if (m_PlatformWrapper) m_PlatformWrapper->cancelSpeech();
    }
    bool playPcmAudioWithData(const SdkText& data) {
        return m_PlatformWrapper && m_PlatformWrapper->playPcmAudioWithData(data);
    }
    bool playPcmAudioWithFilePath(const SdkText& path) {
        return m_PlatformWrapper && m_PlatformWrapper->playPcmAudioWithFilePath(path);
    }
    void stopPcmAudio() {
        if (m_PlatformWrapper) m_PlatformWrapper->stopPcmAudio();
    }
    void setHighVolLimit(int highVol) {
        if (m_PlatformWrapper) m_PlatformWrapper->setHighVolLimit(highVol);
    }

private:
    static inline std::shared_ptr<ISpeechRecogPlatWrapper> m_PlatformWrapper;
};
