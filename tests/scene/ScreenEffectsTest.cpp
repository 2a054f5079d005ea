/*
 * Checks full-screen filters and timed camera effects by drawing simple patches and comparing
 * pixels, and by stepping the clock to see when an effect starts, holds and ends. FilterTest adds
 * filter components straight to its camera, while TimedEffectTest goes through
 * CameraEffectManager, which finds the camera and adds the components when an effect is shown. The
 * bloom setting gates the bloom filter and the radial blur, so tests set it before the effect is
 * added or shown. Many checks compare with a plain picture drawn before the effect exists.
 */
#include <algorithm>
#include <ranges>

#include "engine/render/FullScreen.h"
#include "engine/render/PostProcessing.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/ShaderProp.h"
#include "scene/SceneLogic.h"
#include "scene/effects/CameraEffectManager.h"
#include "scene/filters/CameraFilters.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

/// A picture whose left half is white and right half black, seen by a camera that runs filters.
class FilterTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        camera = AddPixelCamera();
        AddPatch({0, 0, 100, 100}, Color::White);
        // This half is pure red, whose green channel is 0. Helpers that read green therefore see
        // it as black, while the grey and look-up tests use its red.
        AddPatch({100, 0, 100, 100}, {1, 0, 0});
    }

    /// The mean brightness of a row, and the step between the columns either side of the edge.
    static std::pair<float, float> MeanAndEdge(const Image& image, int y = 50) {
        // The edge lies at x = 100, so columns 97 and 102 are on either side of it. The plain
        // picture gives a mean of 0.5 and an edge of 1.
        float sum = 0;
        for (int x = 0; x < image.width; ++x) sum += image.At(x, y).g;
        return {sum / image.width, image.At(97, y).g - image.At(102, y).g};
    }

    Ref<Camera> camera;
};

TEST_F(FilterTest, BlursLowerAnEdgesContrastAndKeepTheMean) {
    const auto [plainMean, plainEdge] = MeanAndEdge(Draw());
    ASSERT_NEAR(plainEdge, 1, 0.01f);

    const auto blur = camera->Owner()->Add<ImageEffect_BlurOptimized>();
    blur->BlurBoxShader = Shader::Find("Effects/FastBlur");
    const auto [mean, edge] = MeanAndEdge(Draw());
    // A blur spreads light without adding or losing much of it, so the edge must soften while the
    // mean stays within 0.03.
    EXPECT_LT(edge, 0.5f);
    EXPECT_NEAR(mean, plainMean, 0.03f);

    blur->BlurSize = 0;
    EXPECT_THAT(MeanAndEdge(Draw()).second, testing::FloatNear(1, 0.01f)) << "a blur of size 0 does nothing";
    // The first blur is removed so that the box blur is measured alone.
    DestroyNow(blur);

    const auto box = camera->Owner()->Add<ImageEffect_BlurBox>();
    box->BlurBoxShader = Shader::Find("Effects/BlurBox");
    box->downsample = 0;  // Counts as 1.
    const auto [boxMean, boxEdge] = MeanAndEdge(Draw());
    EXPECT_LT(boxEdge, 0.9f);
    EXPECT_NEAR(boxMean, plainMean, 0.03f);
}

TEST_F(FilterTest, GreyHasEqualChannels) {
    camera->Owner()->Add<ImageEffect_Gray>();
    const Image image = Draw();
    const Color red = image.At(150, 50);
    // Red weighs 0.299 in the grey, and pure red has nothing else to add. White stays white
    // because the weights add up to 1.
    EXPECT_NEAR(red.r, 0.299f, 0.01f);
    EXPECT_NEAR(red.g, red.r, 0.005f);
    EXPECT_NEAR(red.b, red.r, 0.005f);
    EXPECT_THAT(image.At(50, 50), IsColor(Color::White));
}

TEST_F(FilterTest, TheClearCircleStaysSharp) {
    const auto hollow = camera->Owner()->Add<ImageEffect_BlurAndHollow>();
    hollow->BlurAndHollowShader = Shader::Find("Effects/BlurAndHollow");
    hollow->Point_X_Pos = 100;
    hollow->Point_Y_Pos = 50;
    hollow->TransparentRadius = 20;
    hollow->Radius = 30;
    const Image image = Draw();
    // These columns are within 2 pixels of the centre at {100, 50}. Row 5 is 45 pixels away from
    // it, beyond the radius of 30.
    EXPECT_NEAR(image.At(98, 50).g - image.At(101, 50).g, 1, 0.01f) << "inside the circle";
    EXPECT_LT(image.At(98, 5).g - image.At(101, 5).g, 0.8f) << "outside it";
}

TEST_F(FilterTest, AFilterThatCannotRunLeavesThePictureExactlyAsItWas) {
    const Image plain = Draw();
    const auto lookUp = camera->Owner()->Add<ImageEffect_Filter>();  // No look-up texture.
    // Whole pixel arrays are compared without a tolerance, so even a rounding change from an extra
    // copy would fail.
    EXPECT_EQ(Draw().pixels, plain.pixels);
    // Switched off so that the next filter is tested by itself.
    lookUp->SetEnabled(false);

    GfxPlayerPrefsData::SetSettingBloom(0);
    const auto bloom = camera->Owner()->Add<ImageEffect_MoblieBloom>();
    EXPECT_EQ(Draw().pixels, plain.pixels);
    EXPECT_FALSE(bloom->Enabled()) << "the bloom needs the bloom setting";

    const auto hollow = camera->Owner()->Add<ImageEffect_BlurAndHollow>();  // No shader.
    EXPECT_EQ(Draw().pixels, plain.pixels);
    EXPECT_FALSE(hollow->Enabled());
}

TEST_F(FilterTest, TheLookUpFilterMapsColoursThroughItsTexture) {
    // A table of 2 tiles that turns every colour to its negative.
    Texture lut(4, 2);
    // Red picks the column within a tile, green the row and blue the tile, by whole-number
    // division. White reads texel {3, 1}, which holds black, and pure red reads texel {1, 0},
    // which holds {0, 1, 1}.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) lut.SetPixel(x, y, {1.0f - x % 2, 1.0f - y, 1.0f - x / 2});
    const auto filter = camera->Owner()->Add<ImageEffect_Filter>();
    filter->SetLutTexture(Make<Texture>(lut.Read()));
    const Image image = Draw();
    EXPECT_THAT(image.At(50, 50), IsColor(Color::Black, 0.05f));
    EXPECT_THAT(image.At(150, 50), IsColor(Color{0, 1, 1}, 0.05f));
}

// An otherwise black scene with a tagged main camera and a manager whose shader library is filled
// before it wakes.
class TimedEffectTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        camera = AddPixelCamera();
        camera->Owner()->SetTag("MainCamera");
        // It reads its library when it wakes, so the object wakes once the list is in place.
        const auto holder = SceneObject::Create("Effects");
        holder->SetActive(false);
        manager = holder->Add<CameraEffectManager>();
        for (const char* name :
             {"Effects/RadialBlur", "Effects/CenterBlur", "Effects/RippleEffect", "Effects/FastBlur"})
            manager->m_ShaderLibs.push_back(Shader::Find(name));
        // Its last name part is RadialBlur too. It is added after the other one, so a search by
        // that part must still return the earlier shader.
        manager->m_ShaderLibs.push_back(Shader::Find("zq/Effect/RadialBlur"));
        holder->SetActive(true);
    }

    Ref<Camera> camera;
    Ref<CameraEffectManager> manager;
};

TEST_F(TimedEffectTest, ARadialBlurFadesInHoldsAndFadesOutByTheClock) {
    // The third value is the full strength, the fourth the speed of the fade, and the last how
    // long it holds, where -1 means until hidden.
    const std::vector<float> parameters{0, 0.17f, 2.8f, 10, -1};
    GfxPlayerPrefsData::SetSettingBloom(0);
    manager->Show(2, parameters);
    EXPECT_FALSE(camera->Owner()->Get<RadialBlur>()) << "not without the bloom setting";

    GfxPlayerPrefsData::SetSettingBloom(1);
    manager->Show(2, parameters);
    const auto blur = camera->Owner()->Get<RadialBlur>();
    ASSERT_TRUE(blur);
    // The step has a length of 0, so the start-up frame uses up none of the fade.
    world.Step(1, 0);  // Its first frame, with its start-up check.
    // At a speed of 10 the strength needs 0.28 seconds to reach 2.8, so the checks at 0.27 and
    // 0.29 lie just either side.
    world.StepFor(0.27f, 0.01f);
    EXPECT_LT(blur->m_fSampleStrength, 2.8f);
    world.StepFor(0.02f, 0.01f);
    EXPECT_GE(blur->m_fSampleStrength, 2.8f);
    world.StepFor(5, 0.1f);
    EXPECT_TRUE(blur->IsPlaying()) << "it holds until hidden";

    manager->Hide(2);
    // Fading out after Hide takes longer than fading in. The checks place its end between 0.5 and
    // 0.62 seconds, about twice the 0.28 of the fade-in.
    world.StepFor(0.5f, 0.01f);
    EXPECT_TRUE(blur->IsPlaying());
    world.StepFor(0.12f, 0.01f);
    EXPECT_FALSE(blur->IsPlaying());
    EXPECT_FALSE(blur->Enabled());
}

TEST_F(TimedEffectTest, ACentreBlurWithADurationEndsByItselfAndAShortListIsRefused) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    // A list that is one value short is logged and adds no component.
    manager->Show(4, {0, 0.17f, 0.8f, 10});
    EXPECT_FALSE(camera->Owner()->Get<CenterBlur>());
    EXPECT_EQ(log.Count("needs 5 parameters, not 4"), 1);

    manager->Show(4, {0, 0.17f, 0.8f, 10, 1});
    const auto blur = camera->Owner()->Get<CenterBlur>();
    world.Step(1, 0);
    world.StepFor(0.1f, 0.01f);  // Fades in.
    // The fade-in needs 0.08 seconds and the hold 1, so at 1.09 seconds the fade-out has just
    // begun and the blur still plays. By 1.29 seconds it is over.
    world.StepFor(0.99f, 0.01f);
    EXPECT_TRUE(blur->IsPlaying());
    world.StepFor(0.2f, 0.01f);  // The hold ends, and it fades out at full speed.
    EXPECT_FALSE(blur->IsPlaying());
    EXPECT_EQ(manager->GetShader("Missing"), nullptr);
    EXPECT_EQ(manager->GetShader("RadialBlur")->Name(), "Effects/RadialBlur") << "the first of two names";
}

TEST_F(TimedEffectTest, TheRadialBlurStreaksThePicture) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    // The bar covers columns 20 to 39. Column 45 lies beyond it on the side of the centre, and
    // column 38 is inside near the edge, where light is lost.
    AddPatch({20, 0, 20, 100}, Color::White);
    const Image plain = Draw();
    manager->Show(2, {0, 0.17f, 2.8f, 100, -1});
    // The picture of this first draw is dropped, and the next one is measured.
    Draw();
    const Image blurred = Draw();
    EXPECT_THAT(plain.At(45, 50), IsColor(Color::Black));
    EXPECT_GT(blurred.At(45, 50).g, 0.05f) << "light streaks off the bar towards the centre";
    EXPECT_LT(blurred.At(38, 50).g, 0.98f);
}

TEST_F(TimedEffectTest, TheDialogueBlurKeepsItsFirstDownsample) {
    manager->ShowBoxBlur(1);
    manager->ShowBoxBlur(4);
    // The second call asks for 4, but the component made by the first call keeps its 1. Hiding
    // disables that component and leaves it on the camera.
    EXPECT_EQ(camera->Owner()->Get<ImageEffect_BlurOptimized>()->downsample, 1);
    manager->HideBoxBlur();
    EXPECT_FALSE(camera->Owner()->Get<ImageEffect_BlurOptimized>()->Enabled());
}

}  // namespace

namespace {

TEST_F(FilterTest, TheMobileBloomSpillsLightFromBrightParts) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    const Image plain = Draw();
    const auto bloom = camera->Owner()->Add<ImageEffect_MoblieBloom>();
    const Image bloomed = Draw();
    // Column 104 is 4 pixels inside the red half, where the plain picture has no green, so green
    // found there has spilled over from the white.
    EXPECT_GT(bloomed.At(104, 50).g, plain.At(104, 50).g + 0.05f) << "light spills over the edge";
    EXPECT_NEAR(bloom->GetMaterial()->GetVector(ShaderProp::Parameter()).w, 0.55f, 1e-6f);

    bloom->threshold = 0;
    EXPECT_EQ(Draw().pixels, plain.pixels) << "a threshold of 0 passes the picture through";
}

TEST_F(FilterTest, PostProcessingGradesAndBloomsThePictureOfItsVolumesProfile) {
    const auto layer = camera->Owner()->Add<PostProcessLayer>();
    const auto volume = SceneObject::Create("Volume")->Add<PostProcessVolume>();
    EXPECT_THAT(Draw().At(150, 50), IsColor(Color::Red)) << "without a profile it copies";

    volume->profile = Make<PostProcessProfile>();
    volume->profile->colorGrading = std::make_shared<ColorGradingSettings>();
    volume->profile->colorGrading->saturation = {true, -100};
    Color red = Draw().At(150, 50);
    EXPECT_NEAR(red.g, red.r, 0.01f);
    // The grading weighs red by 0.2126, unlike the 0.299 of the grey filter, so the two tests
    // expect different greys from the same red.
    EXPECT_NEAR(red.r, 0.2126f, 0.02f);

    // Grading goes off before bloom comes on, because its greys would also put green into the red
    // half and hide what the bloom does.
    volume->profile->colorGrading->active = false;
    volume->profile->bloom = std::make_shared<BloomSettings>();
    volume->profile->bloom->intensity = {true, 1};
    volume->profile->bloom->threshold = {true, 0.5f};
    const Image bloomed = Draw();
    EXPECT_GT(bloomed.At(103, 50).g, 0.05f) << "the white half blooms into the red";

    // The volume stays on its own layer while the camera now looks for volumes on layer 3 alone,
    // so its profile no longer applies.
    layer->volumeLayer = Layers::MaskOf(3);
    EXPECT_THAT(Draw().At(103, 50), IsColor(Color::Red)) << "a volume on another layer counts not";
}

TEST_F(FilterTest, APostProcessingLayerTakesItsMaterialWithIt) {
    const auto volume = SceneObject::Create("Volume")->Add<PostProcessVolume>();
    volume->profile = Make<PostProcessProfile>();
    volume->profile->colorGrading = std::make_shared<ColorGradingSettings>();
    // The first layer fills the pool of render textures, which stays.
    std::vector<size_t> liveAfter;
    for (int i = 0; i < 3; ++i) {
        const auto layer = camera->Owner()->Add<PostProcessLayer>();
        Draw();
        // Another draw follows Destroy before the objects are counted. The later rounds are
        // compared with the first round and not with a count from before it, which would lack the
        // pooled textures.
        Destroy(layer);
        Draw();
        liveAfter.push_back(Object::LiveCount());
    }
    EXPECT_EQ(liveAfter[1], liveAfter[0]);
    EXPECT_EQ(liveAfter[2], liveAfter[0]);
}

TEST_F(TimedEffectTest, ARippleFallsAfterItsDelayAndEndsByItself) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    // SceneLogic looks for its main camera by this name, so the rename has to come before it is
    // added.
    camera->Owner()->SetName("Main Camera");
    SceneObject::Create("Scene")->Add<SceneLogic>();
    manager->Show(3, {-1, 0.5f, 0.7f, 1});
    const auto ripple = camera->Owner()->Get<RippleEffect>();
    ASSERT_TRUE(ripple);
    world.Step();
    EXPECT_EQ(ripple->dropInterval, -1) << "-1 is no delay";
    // The ripple lasts about 3 seconds. The checks at 2.9 and 3.2 see it switch off, after which
    // IsPlaying still answers true, so Enabled is what tells that it is over.
    world.StepFor(2.9f, 0.1f);
    EXPECT_TRUE(ripple->Enabled());
    world.StepFor(0.3f, 0.1f);
    EXPECT_FALSE(ripple->Enabled());
    EXPECT_TRUE(ripple->IsPlaying());

    // The camera is inactive just while Show is called. A second after its return the delay of 0.2
    // is still unspent, so no droplet has fallen.
    camera->Owner()->SetActive(false);
    manager->Show(3, {0.2f, 0.5f, 0.7f, 1});
    camera->Owner()->SetActive(true);
    world.StepFor(1, 0.1f);
    EXPECT_EQ(ripple->dropInterval, 0.2f) << "no droplet falls while the main camera is away";
}

TEST_F(TimedEffectTest, ARippleShownAgainWithoutParametersFallsAgain) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    camera->Owner()->SetName("Main Camera");
    SceneObject::Create("Scene")->Add<SceneLogic>();
    const Image plain = Draw();
    // Counts the pixels that differ from the plain picture. It goes by the plain picture's length,
    // so both images need the same size.
    const auto differing = [&](const Image& image) {
        return std::ranges::count_if(std::views::iota(size_t{0}, plain.pixels.size()),
                                     [&](size_t i) { return image.pixels[i] != plain.pixels[i]; });
    };
    manager->Show(3, {-1, 0.5f, 0.7f, 1});
    world.StepFor(0.3f, 0.1f);
    EXPECT_GT(differing(Draw()), 100) << "the first ripple's rings";
    world.StepFor(3.5f, 0.1f);
    EXPECT_EQ(differing(Draw()), 0) << "it is over";

    // As every cut scene shows it: with no parameters, so with the delay last read.
    manager->Show(3, {});
    world.StepFor(0.3f, 0.1f);
    EXPECT_GT(differing(Draw()), 100) << "the second ripple's rings";
    world.StepFor(3.5f, 0.1f);

    // Unless the script has set a delay of its own.
    camera->Owner()->Get<RippleEffect>()->dropInterval = 1;
    manager->Show(3, {});
    // The checks at 0.5 and 1.3 seconds lie either side of the delay of 1, which an empty
    // parameter list leaves as the script set it.
    world.StepFor(0.5f, 0.1f);
    EXPECT_EQ(differing(Draw()), 0) << "it waits the script's delay";
    world.StepFor(0.8f, 0.1f);
    EXPECT_GT(differing(Draw()), 100) << "the third ripple's rings";
}

TEST_F(TimedEffectTest, ARadialAndACentreBlurOnOneCameraEachKeepTheirOwnComponent) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    AddPatch({20, 0, 20, 100}, Color::White);
    const Image plain = Draw();
    manager->Show(4, {0, 0.17f, 0.8f, 10, -1});
    manager->Show(2, {0, 0.17f, 2.8f, 10, -1});
    world.StepFor(0.5f, 0.01f);
    manager->Hide(4);
    // One second is more than either fade-out needs, so what is left in the picture comes from the
    // blur that was not hidden.
    world.StepFor(1, 0.01f);
    const Image radial = Draw();
    EXPECT_THAT(plain.At(45, 50), IsColor(Color::Black));
    EXPECT_GT(radial.At(45, 50).g, 0.05f) << "the radial blur stays when the centre blur is hidden";

    manager->Show(4, {0, 0.17f, 0.8f, 10, -1});
    manager->Hide(2);
    world.StepFor(1, 0.01f);
    // Asks for exactly this type, so that the radial blur on the same camera cannot answer for it.
    const auto centre = camera->Owner()->GetExactly<CenterBlur>();
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->shader->Name(), "Effects/CenterBlur");
    EXPECT_NE(Draw().pixels, plain.pixels) << "the centre blur stays when the radial blur is hidden";
    // The picture must also differ from the radial one, or a radial blur that had failed to go
    // away would pass the check above.
    EXPECT_NE(Draw().pixels, radial.pixels);
}

TEST_F(TimedEffectTest, HidingBeforeTheFirstFrameLeavesThePictureUnchanged) {
    GfxPlayerPrefsData::SetSettingBloom(1);
    AddPatch({20, 0, 20, 100}, Color::White);
    const Image plain = Draw();
    manager->Show(2, {0, 0.17f, 2.8f, 10, -1});
    // Hide comes before a frame has run, while the strength is still 0. The blur still counts as
    // playing after the draw, but at that strength it must not change a single pixel.
    manager->Hide(2);
    EXPECT_EQ(Draw().pixels, plain.pixels);
    const auto blur = camera->Owner()->Get<RadialBlur>();
    EXPECT_TRUE(blur->IsPlaying());
    EXPECT_EQ(blur->m_fSampleStrength, 0);
}

}  // namespace
