/*
 * Owns the texture that stands for the screen, copies it to the window in Phase::Present and saves
 * it as PNG files. Screenshots asked for by a replay are queued and written in Phase::Present,
 * while the one from the launch options waits for the last frame or the quit. All of them go
 * through Target, which may replace the texture, so callers should ask for it again instead of
 * keeping it.
 */
#include "engine/render/ScreenImage.h"

#include <GLES3/gl3.h>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/device/Replay.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/render/QualitySettings.h"

namespace vantor {
namespace {

void CopyToWindow() {
    if (!Window::CanDraw()) return;
    if (!Window::IsOnDisplay()) return glFlush();
    const Ref<RenderTexture> picture = ScreenImage::Target();
    picture->BindForReading();
    // BindForReading bound the picture for both reading and drawing; only the drawing side moves
    // to the window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int width = picture->Width(), height = picture->Height();
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// In the last frame a failure still decides the exit code. The quit is for an end between two frames.
void SaveScreenshotAtEnd() {
    static bool isSaved = false;
    const LaunchOptions& options = App::Options();
    const bool isEnd = App::IsQuitting() || Clock::Frame() == options.frameLimit;
    // The exchange comes last, so the flag is set only when a save is due. Both Phase::Present and
    // Phase::Quit get here, and the file is tried once, even if that fails.
    if (options.screenshotFile.empty() || !isEnd || std::exchange(isSaved, true)) return;
    if (!Guarded("cannot save the screenshot", [&] { ScreenImage::SavePng(options.screenshotFile); }))
        App::Quit(1);
}

/// The screenshots that the replay asked for in this frame.
std::vector<std::string>& DueScreenshots() {
    return Forever<std::vector<std::string>>();
}

void OfferScreenshots() {
    Replay::saveScreen = [](const std::string& file) { DueScreenshots().push_back(file); };
}

void SaveDueScreenshots() {
    for (const std::string& file : DueScreenshots()) {
        if (!Guarded("cannot save a screenshot", [&] { ScreenImage::SavePng(file); })) App::Quit(1);
    }
    // Failed ones are dropped too, so they are not tried again in the next frame.
    DueScreenshots().clear();
}

const FrameLoop::System kOffer(Phase::Startup, "screenshot", OfferScreenshots);
const FrameLoop::System kDue(Phase::Present, "screenshot", SaveDueScreenshots);
const FrameLoop::System kCopy(Phase::Present, "showing the picture", CopyToWindow);
const FrameLoop::System kLastFrame(Phase::Present, "screenshot", SaveScreenshotAtEnd);
const FrameLoop::System kQuit(Phase::Quit, "screenshot", SaveScreenshotAtEnd);

}  // namespace

Ref<RenderTexture> ScreenImage::Target() {
    static Ref<RenderTexture> target;
    static int samples = 1;  // Asked for; the device may have given fewer.
    const int wanted = std::max(QualitySettings::AntiAliasing(), 1);
    // Compares with the samples asked for: if the device gave 4 for 8, comparing with Samples()
    // would rebuild the target at each call.
    if (!target || target->Width() != Screen::Width() || target->Height() != Screen::Height() ||
        samples != wanted) {
        DestroyNow(target);
        samples = wanted;
        target = Make<RenderTexture>(Screen::Width(), Screen::Height(), TextureFormat::Rgba, true, samples);
        target->SetName("Screen");
    }
    return target;
}

Image ScreenImage::Capture() {
    Image image = Target()->Read();
    // Drawing can leave alpha below 255, which would make the saved picture see-through. Alpha is
    // byte 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

Image ScreenImage::Capture(Rect region) {
    const Image whole = Capture();
    // Limits the value before the cast, so a huge one cannot overflow int. On a screen 100 wide, a
    // region from -10 to 30.7 gives the edges 0 and 30.
    const auto edge = [](float at, int most) {
        return at > 0 ? static_cast<int>(std::min<float>(at, most)) : 0;
    };
    const int left = edge(region.x, whole.width), bottom = edge(region.y, whole.height);
    Image part{edge(region.Max().x, whole.width) - left, edge(region.Max().y, whole.height) - bottom};
    if (part.width <= 0 || part.height <= 0) throw Error("the region to capture is not on the screen");
    for (int y = bottom; y < bottom + part.height; ++y) {
        // Four bytes a pixel: with width 100, left 5 and y 2, the row starts at byte (2 * 100 + 5)
        // * 4 = 820.
        const auto row = whole.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * whole.width + left) * 4;
        part.pixels.insert(part.pixels.end(), row, row + part.width * 4);
    }
    return part;
}

void ScreenImage::SavePng(const std::string& path) {
    // The PNG is complete before Replace is called, so a failed capture leaves an existing file
    // alone.
    files::Replace(path, Capture().ToPng());
}

VANTOR_TYPE(ScreenImage, [](Type<ScreenImage>& type) {
    type.Member("SavePng", &ScreenImage::SavePng, "path");
    type.Member(
        "Capture", +[](Rect region) { return Make<Texture>(ScreenImage::Capture(region)); }, "region");
});

}  // namespace vantor
