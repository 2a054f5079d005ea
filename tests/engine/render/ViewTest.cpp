/*
 * Checks what reaches the screen when camera, quality, texture and shader settings change. Most
 * tests build a tiny scene, draw it into a picture of 200 x 100 and sample single pixels, with
 * (100, 50) as the middle and y counted from the bottom. A setting is changed between two draws of
 * the same scene, so that the difference can be put down to it. Others ask SDL, a loaded profile
 * or the shaders directly, and several end by checking that a value out of range is refused with a
 * message.
 */
#include <SDL.h>

#include <filesystem>

#include "engine/base/Text.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/Lighting.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Skybox.h"
#include "engine/scene/BuiltIn.h"
#include "support/core/Paths.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using ViewTest = DrawingTest;

TEST_F(ViewTest, ACameraThatClearsToTheSkyDrawsItsOwnSkyOrTheAtmospheres) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->clearMode = ClearMode::Skybox;
    camera->background = Color::Blue;
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Blue)) << "without a sky, the background";

    const auto sky = Make<Material>(Shader::Find("Skybox/Gradient"));
    sky->SetColor(PropertyId("_SkyColor"), Color::Red);
    sky->SetColor(PropertyId("_GroundColor"), Color::Green);
    Atmosphere::Current().skybox = sky;
    // The wide view makes the top and bottom rows look 60 degrees up and down, well into the sky
    // and ground colours and away from the blend at the horizon.
    camera->fieldOfView = 120;
    Image image = Draw();
    EXPECT_GT(image.At(100, 99).r, 0.7f);
    EXPECT_GT(image.At(100, 0).g, 0.7f);

    const auto own = Make<Material>(Shader::Find("Skybox/Gradient"));
    own->SetColor(PropertyId("_SkyColor"), Color::White);
    camera->Owner()->Add<Skybox>()->material = own;
    // Blue tells the two skies apart: the camera's white has it, while the atmosphere's red, which
    // is still set, has none.
    EXPECT_GT(Draw().At(100, 99).b, 0.7f) << "the camera's own sky";
}

TEST_F(ViewTest, AnObliqueProjectionCutsAwayWhatLiesBehindItsPlane) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    AddPatch({-1, -1, 2, 2}, Color::Red, 5);
    AddPatch({-10, -10, 20, 20}, Color::Green, 10);
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Red));

    // Keep what lies more than 7 units ahead.
    camera->SetProjection(camera->ObliqueProjection({0, 0, 1, -7}));
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Green));
    camera->ResetProjection();
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Red));
}

TEST_F(ViewTest, AReplacementShaderDrawsOnlyTheMaterialsWhoseTagItHas) {
    const auto camera = AddPixelCamera();
    AddPatch({0, 0, 50, 100}, Color::Red);  // Unlit/Color: RenderType Opaque.
    AddPatch({100, 0, 50, 100}, Color::Red)->OwnMaterial()->SetTag("RenderType", "Overlay");
    // The white background makes the black that the mask shader draws stand out, and shows through
    // wherever that shader draws nothing: over the retagged patch as well as in the gap between 50
    // and 100.
    camera->target = Make<RenderTexture>(200, 100);
    camera->background = Color::White;
    camera->RenderWithShader(Shader::Find("GodRay/MaskGen"), "RenderType");
    const Image mask = camera->target->Read();
    EXPECT_THAT(mask.At(25, 50), IsColor(Color::Black));
    EXPECT_THAT(mask.At(125, 50), IsColor(Color::White)) << "the mask has no pass for an overlay";
    EXPECT_THAT(mask.At(75, 50), IsColor(Color::White));
}

TEST_F(ViewTest, InvertedCullingShowsTheBackFaces) {
    AddPixelCamera();
    const auto patch = AddPatch({0, 0, 100, 100}, Color::Red);
    patch->GetTransform()->SetEuler({0, 180, 0});
    EXPECT_THAT(Draw().At(50, 50), IsColor(Color::Black)) << "seen from behind";
    Camera::SetInvertCulling(true);
    // The red also proves that the turned patch still covers this pixel, so the black before came
    // from culling and not from its new position.
    EXPECT_THAT(Draw().At(50, 50), IsColor(Color::Red));
    // The switch is static and not tied to one camera, so it is put back before the test ends.
    Camera::SetInvertCulling(false);
}

TEST_F(ViewTest, QualitySettingsReachTheLightButNotTheCullDistances) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    SceneObject::Create("Sun")->Add<DirectionalLight>()->GetTransform()->SetEuler({0, 0, 0});
    // Without ambient light, the patch owes its brightness to the sun, and taking the sun away
    // below must darken it clearly.
    Atmosphere::Current().ambientLight = Color::Black;
    AddPatch({-1, -1, 2, 2}, Color::White, 5, "Lit/Diffuse");
    // Layers are looked up by index, and the patch lies on layer 0, 5 units ahead of the camera.
    std::vector<float> distances(32);
    distances[0] = 4;
    camera->SetLayerCullDistances(distances);
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Black)) << "beyond 4 units";
    // If the bias stretched the cull distance, 4 would become 8 and the patch at 5 would appear.
    QualitySettings::SetLodBias(2);
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Black)) << "the detail bias leaves the cull distances";
    distances[0] = 6;
    camera->SetLayerCullDistances(distances);
    const float lit = Draw().At(100, 50).g;
    EXPECT_GT(lit, 0.5f);
    // With no pixel lights allowed, the sun no longer lights the patch, though the light itself is
    // still in the scene.
    QualitySettings::SetPixelLightCount(0);
    EXPECT_LT(Draw().At(100, 50).g, lit - 0.3f) << "in the ambient light alone";
    EXPECT_THAT([] { QualitySettings::SetGraphicsTier(4); }, FailsWith("no graphics tier 4"));
}

TEST_F(ViewTest, DetailLevelsDrawTheVersionThatTheObjectsShareOfTheScreenAndTheBiasChoose) {
    // 60 degrees see 2 × 10 × tan 30° = 11.5 units high at 10 ahead, where a 2 high object fills 0.17.
    SceneObject::Create("Camera")->Add<Camera>();
    const auto object = SceneObject::Create("Tree");
    object->GetTransform()->SetPosition({0, 0, 10});
    const auto levels = object->Add<DetailLevels>();
    levels->size = 2;
    for (const Color color : {Color::Red, Color::Green}) {
        const auto version = AddPatch({-1, -1, 2, 2}, color);
        // Passing false keeps the local position, so the patches move along with the tree to 10
        // units ahead instead of staying at the camera.
        version->GetTransform()->SetParent(object->GetTransform(), false);
        // The order matters: the first renderer belongs to the first screen height, so red is the
        // detailed version and green the coarse one.
        levels->renderers.push_back(version);
    }
    const struct {
        float bias;
        std::vector<float> heights;
        Color seen;
    } cases[] = {
        {1, {0.3f, 0.1f}, Color::Green}, {2, {0.3f, 0.1f}, Color::Red}, {1, {0.5f, 0.2f}, Color::Black}};
    for (const auto& [bias, heights, seen] : cases) {
        QualitySettings::SetLodBias(bias);
        levels->screenHeights = heights;
        EXPECT_THAT(Draw().At(100, 50), IsColor(seen)) << "bias " << bias << ", first level " << heights[0];
    }
}

TEST_F(ViewTest, AntiAliasingSmoothsTheEdgesOnTheScreen) {
    AddPixelCamera();
    // Edges along the pixel grid could show no partly covered pixels, hence the turn by 30
    // degrees.
    AddPatch({60, 20, 80, 60}, Color::White)->GetTransform()->SetEuler({0, 0, 30});
    // Counts the pixels that are neither black nor white. With a white patch on black, these can
    // only be edge pixels that are partly covered.
    const auto greys = [](const Image& image) {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) count += image.At(x, y).g > 0.1f && image.At(x, y).g < 0.9f;
        return count;
    };
    EXPECT_EQ(greys(Draw()), 0) << "each pixel is in or out";
    QualitySettings::SetAntiAliasing(4);
    EXPECT_GT(greys(Draw()), 100) << "those on the slanted edges are partly in";
    EXPECT_EQ(ScreenImage::Target()->Samples(), 4);
    QualitySettings::SetAntiAliasing(0);
    EXPECT_EQ(greys(Draw()), 0);
    EXPECT_THAT([] { QualitySettings::SetAntiAliasing(3); }, FailsWith("0, 2, 4 or 8 samples, not 3"));
}

TEST_F(ViewTest, TheTextureLimitHalvesTexturesAsTheyLoad) {
    // A checker of black and white pixels, which halves to grey.
    const Image checker{2, 2, {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255}};
    world.AddToPackage("Resources/Before.png", text::Decode(checker.ToPng()));
    world.AddToPackage("Resources/After.png", text::Decode(checker.ToPng()));
    const auto before = BuiltIn::Load<Texture>("Before");
    // Two halvings would take 2 pixels to half a pixel, so this also covers the stop at 1. The
    // limit is set between the two loads, since it acts while a texture loads.
    QualitySettings::SetTextureLimit(2);
    const auto after = BuiltIn::Load<Texture>("After");
    EXPECT_EQ(before->Read().width, 2) << "one already loaded keeps its picture";
    EXPECT_EQ(after->Read().width, 1) << "no smaller than a pixel";
    // Width() keeps reporting the file's 2 pixels although the picture read back has 1, so code
    // that lays things out by texture size isn't affected by the limit.
    EXPECT_EQ(after->Width(), 2) << "and the size of its file";

    AddPixelCamera();
    const auto patch = AddPatch({0, 0, 200, 100}, Color::White);
    // Nearest filtering keeps the neighbouring white pixels out of the sample. The point (50, 25)
    // is in the middle of the lower left quarter, which shows the checker's first, black pixel.
    before->SetFilter(TextureFilter::Nearest);
    patch->OwnMaterial()->SetMainTexture(before);
    EXPECT_THAT(Draw().At(50, 25), IsColor(Color::Black));
    patch->OwnMaterial()->SetMainTexture(after);
    EXPECT_THAT(Draw().At(50, 25), IsColor(Color::Grey, 0.01f));
    EXPECT_THAT([] { QualitySettings::SetTextureLimit(4); }, FailsWith("0 to 3 halvings, not 4"));
}

TEST_F(ViewTest, TheVerticalSyncCountIsTheWindowsSwapInterval) {
    QualitySettings::SetVSyncCount(2);
    // Asking SDL shows that the interval reached the GL context and was not merely remembered by
    // the settings.
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 2);
    EXPECT_EQ(QualitySettings::VSyncCount(), 2);
    QualitySettings::SetVSyncCount(0);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
    EXPECT_THAT([] { QualitySettings::SetVSyncCount(5); }, FailsWith("0 to 4, not 5"));
}

TEST_F(ViewTest, AProfileIsReadFromItsFile) {
    // A setting may be an object with named fields or a short pair of override flag and value, and
    // the file mixes both forms. The bloom threshold is left out on purpose, to show that its
    // default remains.
    world.AddToPackage("Resources/Profiles/Warm.profile", R"({
        "bloom": {"intensity": {"overrideState": true, "value": 2}},
        "colorGrading": {"temperature": [true, 30], "colorFilter": {"overrideState": true, "value": "#FF8000"}}
    })");
    const auto profile = BuiltIn::Load<PostProcessProfile>("Profiles/Warm.profile");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->bloom->intensity.value, 2);
    EXPECT_EQ(profile->bloom->threshold.value, 1) << "the default";
    EXPECT_FLOAT_EQ(profile->colorGrading->temperature.value, 30);
    // The hexadecimal 80 is 128 / 255 = 0.502, not exactly a half, hence the tolerance.
    EXPECT_THAT(profile->colorGrading->colorFilter.value, IsColor(Color{1, 0.5f, 0}, 0.01f));
}

TEST_F(ViewTest, EveryShaderOfTheAppPackageCompiles) {
    const std::filesystem::path folder = SourcePath("src/app/package/Resources/Shaders");
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".shader") continue;
        // The resource name is the path below the folder without its extension. generic_string
        // keeps forward slashes on each platform, as resource names need them.
        const std::string name =
            std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        const Ref<Shader> shader = BuiltIn::Load<Shader>("Shaders/" + name + ".shader");
        ASSERT_TRUE(shader) << name;
        EXPECT_TRUE(shader->IsSupported()) << name;
        ++count;
    }
    // Without a lower bound, a folder with no shaders in it would let the test pass without
    // compiling anything.
    EXPECT_GT(count, 30);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
