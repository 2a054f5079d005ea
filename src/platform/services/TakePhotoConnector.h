#pragma once

#include "engine/base/Bytes.h"
#include "engine/meta/Callback.h"
#include "engine/scene/Routine.h"

namespace vantor {
class Texture;
}

/// Bytes that may be missing.
using PhotoBytes = std::shared_ptr<vantor::Bytes>;

struct TakePhotoEventListener {
    /// The pixels (red, green and blue, in rows from the bottom up), the PNG file and a texture that is the
    /// caller's to destroy; each is missing when the snapshot failed before it was made.
    using TakePhotoFinishDelegate =
        vantor::Callback<void(PhotoBytes, PhotoBytes, vantor::Ref<vantor::Texture>),
                         "TakePhotoEventListener.TakePhotoFinishDelegate">;
};

struct TakePhotoHelper {
    static constexpr const char* IMAGE_FILE_NAME = "VRNX";
    static std::string DefaultSavePath();
    static std::string TempShareSavePath();

    /// Captures the screen at the end of the frame, with Gfx_ShowTakePhotoUI false before and true after.
    static vantor::Routine getTexture2d(TakePhotoEventListener::TakePhotoFinishDelegate callBack);
};

/// Snapshots and the photo album on one platform.
class ITakePhotoWrapper {
public:
    virtual ~ITakePhotoWrapper() = default;

    void SnapShot(TakePhotoEventListener::TakePhotoFinishDelegate callback);
    /// Writes a picture file named by the time into the persistent data folder. The outcome is a tip.
    void SaveToAlbum(const PhotoBytes& pngBytes);

private:
    virtual void OnSaved(const std::string& name, const std::string& path) = 0;
};

/// Before `init` or `Instance` its operations do nothing. Main thread only.
class TakePhotoConnector {
public:
    static std::shared_ptr<ITakePhotoWrapper> Instance();
    static void init();

    void SnapShot(const TakePhotoEventListener::TakePhotoFinishDelegate& callback) {
        if (m_PlatformWrapper) m_PlatformWrapper->SnapShot(callback);
    }
    void SaveToAlbum(const PhotoBytes& pngBytes) {
        if (m_PlatformWrapper) m_PlatformWrapper->SaveToAlbum(pngBytes);
    }

private:
    static inline std::shared_ptr<ITakePhotoWrapper> m_PlatformWrapper;
};
