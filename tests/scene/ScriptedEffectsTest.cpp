/*
 * Runs three script libraries through GameLoadBase::LoadInterpreter and checks from the native
 * side what they did to the scene. Each test loads a library, lets the world run and then looks at
 * two kinds of evidence: the lines in the log, and the state of native objects, settings or
 * textures that the script worked on. In every test the log must also be free of errors.
 */
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenImage.h"
#include "scene/cutscene/StoryEvents.h"
#include "scene/effects/CameraEffectManager.h"
#include "scene/objects/Ghost.h"
#include "scene/quality/EffectSetting.h"
#include "scene/shadow/ProjectorManager.h"
#include "script/GameLoadBase.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using ScriptedEffectsTest = DrawingTest;

TEST_F(ScriptedEffectsTest, TheScriptCastsTheShadowAndShowsTheEffects) {
    GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/scene/Effects.dll")));
    // An error ends the wait as well, so a script that fails before its last line is reported by
    // the next assertion with its message, not as a wait that ran out.
    ASSERT_TRUE(world.StepUntil([&] { return log.Count("effects on") > 0 || !log.Errors().empty(); }));
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    Draw();
    const Image image = Draw();
    const auto camera = Camera::Main();
    const auto at = [&](Vector3 place) {
        const Vector3 point = camera->WorldToScreen(place);
        return image.At(static_cast<int>(point.x), static_cast<int>(point.y)).g;
    };
    // The two points lie 0.8 on either side of the origin. Comparing them with each other, not
    // with a fixed brightness, keeps the check independent of how bright the script's ground is:
    // if the near side reads 1, the far side must stay below 0.7.
    EXPECT_LT(at({0, 0, 0.8f}), at({0, 0, -0.8f}) * 0.7f) << "the shadow beyond the player";
    EXPECT_TRUE(camera->Owner()->Get<RadialBlur>()->IsPlaying());
    EXPECT_EQ(EffectSettingManager::Instance().CurrentSetting(), 0);
    EXPECT_EQ(QualitySettings::GraphicsTier(), 2);
    EXPECT_EQ(ScreenImage::Target()->Samples(), 4) << "the script's anti-aliasing";
    EXPECT_EQ(QualitySettings::TextureLimit(), 1);
    EXPECT_EQ(QualitySettings::SkinWeights(), 2);
    EXPECT_TRUE(ProjectorManager::Instance->Owner()->IsActive());
}

TEST_F(ScriptedEffectsTest, UnderTheTextureLimitTheScriptsPixelsCountInTheTexturesSize) {
    // Four columns, black, black, white and white, which the limit halves to one black and one white pixel.
    const Bytes black = {0, 0, 0, 255}, white = {255, 255, 255, 255};
    Image stripes{4, 2, {}};
    // Pixels 0, 1, 4 and 5 come out black, the others white. Both rows are the same, so the result
    // does not depend on which row is stored first.
    for (int pixel = 0; pixel < 8; ++pixel)
        std::ranges::copy(pixel % 4 < 2 ? black : white, std::back_inserter(stripes.pixels));
    world.AddToPackage("Resources/Stripes.png", text::Decode(stripes.ToPng()));
    GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/scene/Pixels.dll")));
    ASSERT_TRUE(world.StepUntil([&] { return log.Count("painted") > 0 || !log.Errors().empty(); }));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    // A slash parts the two rows, k is black and w is white. Columns 2 and 3 of the file share the
    // second pixel of the halved picture, so both read white; painting through either one
    // therefore changes both, in both rows.
    EXPECT_EQ(log.Count("stripes kkww/kkww"), 1)
        << "each pixel of the file reads the one of the picture that covers it";
    EXPECT_EQ(log.Count("painted kkrr/kkrr"), 1) << "the last pixel's covers the right half";
}

TEST_F(ScriptedEffectsTest, TheScriptPlaysAStoryAndAnswersItsEvents) {
    GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/scene/Story.dll")));
    world.StepFor(0.6f);
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(log.Count("wing 1"), 1) << "the wing took the source's feather";
    EXPECT_EQ(log.Count("story over"), 1);
    EXPECT_TRUE(SceneObject::Find("Go on")->IsActiveSelf());
    EXPECT_FALSE(SceneObject::Find("Wait")) << "an inactive object is not found";
    const auto camera = SceneObject::Find("Story camera");
    ASSERT_TRUE(camera->Get<RadialBlur>());
    EXPECT_TRUE(camera->Get<RadialBlur>()->IsPlaying());
    const auto figure = SceneObject::Find("Figure");
    EXPECT_TRUE(figure->Get<Ghost>()) << "the after-image event";
    EXPECT_EQ(log.Count("aura over True 0"), 1) << "the effect shown at the story's end";
    const auto scrolled = figure->Get<Renderer>()->SharedMaterial();
    // The offset equals the elapsed 0.6 s, one texture a second. The tolerance of 0.02 leaves room
    // for one frame of 1/60 s.
    EXPECT_NEAR(scrolled->TextureOffset("_MainTex").y, 0.6f, 0.02f);
    Draw();
    world.StepFor(1);
    EXPECT_TRUE(SceneObject::Find("Story")->Get<StorySequence>()->HasFinished());
    EXPECT_FALSE(figure->Get<Ghost>());
}

}  // namespace
