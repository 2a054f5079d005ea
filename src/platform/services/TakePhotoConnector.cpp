/*
 * Captures the screen and stores pictures for the player. A snapshot runs as a coroutine that
 * hides the photo interface, waits for the end of the frame, captures and passes the results to a
 * callback. Saving writes the PNG bytes to a file first; the platform's wrapper then takes over
 * through OnSaved. The connector holds one shared wrapper, chosen by `init` or on the first call
 * of `Instance`.
 */
#include "platform/services/TakePhotoConnector.h"

#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Texture.h"
#include "host/GfxLogicBrige.h"
#include "host/StartCoroutineManager.h"
#include "platform/android/AndroidFuction.h"
#include "platform/ios/IOSNative.h"
#include "platform/services/ForPlatform.h"

using namespace vantor;

namespace {

constexpr int kSavedTip = 15000;
constexpr int kNotSavedTip = 15001;

// The suffix brings its own underscore and extension: "_Share.png" gives VRNX_Share.png in the
// persistent folder.
std::string PicturePath(std::string_view suffix) {
    return fmt::format("{}/{}{}", App::PersistentFolder(), TakePhotoHelper::IMAGE_FILE_NAME, suffix);
}

// Copies three bytes of each four and skips the opacity, so two pixels in 8 bytes give 6. The data
// must consist of whole groups of four, or the iterator would step past the end.
PhotoBytes WithoutOpacity(const Image& image) {
    const auto colors = std::make_shared<Bytes>();
    colors->reserve(image.pixels.size() / 4 * 3);
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        colors->insert(colors->end(), pixel, pixel + 3);
    }
    return colors;
}

class FakeTakePhotoWrapper : public ITakePhotoWrapper {
    void OnSaved(const std::string&, const std::string&) override {
        GfxLogicBrige::Instance().ShowTips(kSavedTip);
    }
};

class AndroidTakePhotoWrapper : public ITakePhotoWrapper {
    static constexpr const char* PLUGIN_NAME = "photo";

    void OnSaved(const std::string& name, const std::string& path) override {
        GfxLogicBrige::Instance().ShowTips(kSavedTip);
        AndroidFuction::CallPluginMethod<bool>(PLUGIN_NAME, "SendPhoto", name, path);
    }
};

class IOSTakePhotoWrapper : public ITakePhotoWrapper {
    /// The tip comes with the answer, onSavePhotoFinished.
    void OnSaved(const std::string&, const std::string& path) override { _savePhotoToAlbum(path.c_str()); }
};

}  // namespace

std::string TakePhotoHelper::DefaultSavePath() {
    return PicturePath("_SnapShot.png");
}

std::string TakePhotoHelper::TempShareSavePath() {
    return PicturePath("_Share.png");
}

Routine TakePhotoHelper::getTexture2d(TakePhotoEventListener::TakePhotoFinishDelegate callBack) {
    // Fired before the wait, so that the interface has the rest of the frame to vanish from the
    // picture.
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_ShowTakePhotoUI, false);
    co_await EndOfFrame();

    // These start as null and are filled in the order pixels, texture, PNG: when ToPng throws, the
    // callback still gets the first two.
    PhotoBytes rawBytes, pngBytes;
    Ref<Texture> texture;
    try {
        const Image image = ScreenImage::Capture();
        rawBytes = WithoutOpacity(image);
        texture = Make<Texture>(image);
        pngBytes = std::make_shared<Bytes>(image.ToPng());
        GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_ShowTakePhotoUI, true);
    } catch (const std::exception&) {
        // The caller learns of it by what is missing.
    }
    // This stands outside the try block, so an exception from the callback is not taken for a
    // failed capture.
    callBack(rawBytes, pngBytes, texture);
}

void ITakePhotoWrapper::SnapShot(TakePhotoEventListener::TakePhotoFinishDelegate callback) {
    StartCoroutineManager::inst->ProcessFun(TakePhotoHelper::getTexture2d(std::move(callback)));
}

void ITakePhotoWrapper::SaveToAlbum(const PhotoBytes& pngBytes) try {
    // Missing bytes, as after a failed snapshot, give neither a file nor a tip.
    if (!pngBytes) return;
    // The name is exact to the second, so two saves within one second share a path.
    const std::string path = PicturePath("_" + Clock::LocalNow().ToText("yyyy-MM-dd HH-mm-ss") + ".png");
    files::Replace(path, *pngBytes);
    OnSaved(std::string(files::NameOf(path)), path);
} catch (const std::exception&) {
    GfxLogicBrige::Instance().ShowTips(kNotSavedTip);
}

std::shared_ptr<ITakePhotoWrapper> TakePhotoConnector::Instance() {
    if (!m_PlatformWrapper) init();
    return m_PlatformWrapper;
}

void TakePhotoConnector::init() {
    ChooseForPlatform<FakeTakePhotoWrapper, AndroidTakePhotoWrapper, IOSTakePhotoWrapper>(m_PlatformWrapper);
}

VANTOR_TYPE(TakePhotoEventListener, [](auto&) {});

VANTOR_TYPE(TakePhotoHelper, [](Type<TakePhotoHelper>& type) {
    VANTOR_CONSTANTS(type, IMAGE_FILE_NAME);
    VANTOR_GETTERS(type, DefaultSavePath, TempShareSavePath);
    VANTOR_MEMBERS(type, getTexture2d);
});

VANTOR_TYPE(ITakePhotoWrapper, [](auto& type) { VANTOR_MEMBERS(type, SnapShot, SaveToAlbum); });

VANTOR_TYPE(TakePhotoConnector, [](Type<TakePhotoConnector>& type) {
    type.Constructor<>();
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, init, SnapShot, SaveToAlbum);
});
