/*
 * Draws small scenes with planar mirrors and water, then judges them by pixels read back at
 * projected world points, by shader keywords and by the textures that the reflection components
 * hold. The two drawing fixtures place a camera in SetUp and keep it in a field. Their At helpers
 * project through that field, so an image has to be read while the camera that drew it is still in
 * place. The fog and terrain tests at the end draw nothing and look at shader globals, materials
 * and atmosphere state after stepping the world or calling components directly.
 */
#include "engine/base/Text.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Scenes.h"
#include "host/GfxLogicBrige.h"
#include "host/ShaderProp.h"
#include "scene/objects/VisualBehaviours.h"
#include "scene/quality/EffectSetting.h"
#include "scene/water/PlanarReflection.h"
#include "scene/water/SceneFog.h"
#include "support/content/TestContent.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

/// A mirror on the ground, a red cube over it and a green one just under it, seen from above and behind.
class MirrorTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The colour checks compare against plain material colours, so the ambient light is full
        // white.
        Atmosphere::Current().ambientLight = Color::White;
        camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->GetTransform()->SetPosition({0, 3, -6});
        camera->GetTransform()->LookAt({0, 0, 2});
        const auto ground = Primitives::Create(Primitive::Plane);
        ground->GetTransform()->SetLocalScale({20, 1, 20});
        ground->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Scene/Mirror"));
        mirror = ground->Add<MirrorReflect>();
        // The ground lies at y = 0, so this cube's image belongs at {0, -1, 2}, the same place
        // with y negated.
        AddCube({0, 1, 2}, Color::Red);
        AddCube({2, -0.6f, 4}, Color::Green);
    }

    static void AddCube(Vector3 place, Color color) {
        const auto cube = Primitives::Create(Primitive::Cube);
        cube->GetTransform()->SetPosition(place);
        cube->Get<Renderer>()->OwnMaterial()->SetMainColor(color);
    }

    // Projects through the camera as it stands now, so moving it between Draw and At would sample
    // the wrong pixel. The fractions are cut off, and nothing here checks that the place is on the
    // screen.
    Color At(const Image& image, Vector3 place) const {
        const Vector3 point = camera->WorldToScreen(place);
        return image.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Ref<Camera> camera;
    Ref<MirrorReflect> mirror;
};

TEST_F(MirrorTest, AMirrorShowsWhatIsAboveItAtTheMirroredPlaceAndNothingBelowIt) {
    EffectSettingManager::Instance().SetCurrentSetting(2);
    const Image image = Draw();
    // Four fifths of the reflection over a fifth of the white mirror.
    EXPECT_THAT(At(image, {0, -1, 2}), IsColor(Color{1, 0.2f, 0.2f}, 0.05f)) << "the red cube's image";
    // The line of sight through this point goes on to meet the ground near {2.5, 0, 6.5}. With
    // nothing reflected there, four fifths of black and a fifth of white give 0.2 in each channel.
    EXPECT_THAT(At(image, {2, 0.6f, 4}), IsColor(Color{0.2f, 0.2f, 0.2f}, 0.05f)) << "not the green cube";
    EXPECT_TRUE(Shader::GlobalKeywords().Has("MIRROR_REFLECTIVE"));
    ASSERT_TRUE(mirror->ReflectionTexture());
    EXPECT_EQ(mirror->ReflectionTexture()->Name(), fmt::format("__WaterReflection{}", mirror.Id()));

    const int created = DrawStatistics::Current().createdObjects;
    Draw();
    EXPECT_EQ(DrawStatistics::Current().createdObjects, created) << "its camera and texture are made once";
}

TEST_F(MirrorTest, BelowTheQualityOrFromALevelCameraTheMirrorDrawsNoReflection) {
    // Setting 1 selects the simple mirror and setting 2 the reflective one. This half has to come
    // first, because the absence of a texture can be checked only before a reflective draw has
    // made one.
    EffectSettingManager::Instance().SetCurrentSetting(1);
    EXPECT_THAT(At(Draw(), {0, -1, 2}), IsColor(Color::White));
    EXPECT_TRUE(Shader::GlobalKeywords().Has("MIRROR_SIMPLE"));
    EXPECT_FALSE(mirror->ReflectionTexture());

    EffectSettingManager::Instance().SetCurrentSetting(2);
    // Zero angles take the downward tilt out of the camera. The red cube is still ahead of it, so
    // a count of 0 red pixels shows that the cube was not drawn into the reflection. The texture
    // itself must exist by now, since Read is called on it without a check.
    camera->GetTransform()->SetEuler({});
    camera->GetTransform()->SetPosition({0, 3, -20});
    Draw();
    EXPECT_EQ(CountPixels(mirror->ReflectionTexture()->Read(), Color::Red), 0);
    camera->isOrthographic = true;
    Draw();
    EXPECT_EQ(CountPixels(mirror->ReflectionTexture()->Read(), Color::Red), 0);
}

TEST_F(MirrorTest, AReflectionCameraGoesWithTheCameraThatItServed) {
    EffectSettingManager::Instance().SetCurrentSetting(2);
    // Four cameras draw in this test, three here and the last one after the loop. The position is
    // read before DestroyNow because the camera's transform goes with its owner.
    for (int shot = 0; shot < 3; ++shot) {
        Draw();
        const Vector3 place = camera->GetTransform()->Position();
        DestroyNow(camera->Owner());
        camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->GetTransform()->SetPosition(place);
        camera->GetTransform()->LookAt({0, 0, 2});
    }
    Draw();
    world.Step();
    // Reflection cameras are root objects, found here by the start of their name. A count above 1
    // would mean that one outlived the camera it was made for.
    const auto reflections = std::ranges::count_if(Scenes::Roots(), [](const Ref<SceneObject>& root) {
        return root->Name().starts_with("Water Refl Camera");
    });
    EXPECT_EQ(reflections, 1);
}

// The upright mirror and the ground lie in view of each other, so drawing one reflection meets the
// other mirror. The test judges this by an empty error log alone and looks at no pixels.
TEST_F(MirrorTest, AMirrorSeenInAnotherBeginsNoReflectionOfItsOwn) {
    EffectSettingManager::Instance().SetCurrentSetting(2);
    const auto wall = Primitives::Create(Primitive::Quad);
    wall->GetTransform()->SetPosition({0, 2, 8});
    wall->GetTransform()->SetEuler({-90, 0, 0});  // Its up axis faces the camera.
    wall->GetTransform()->SetLocalScale({10, 10, 1});
    wall->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Scene/Mirror"));
    wall->Add<MirrorReflect>();
    Draw();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// White water on its layer, seen from above and behind, with a cube standing over it.
class WaterTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->GetTransform()->SetPosition({0, 3, -6});
        camera->GetTransform()->LookAt({0, 0, 2});
        const auto cube = Primitives::Create(Primitive::Cube);
        cube->GetTransform()->SetPosition({0, 1, 2});
    }

    // Makes a strip 4 units wide around x, reaching from z = -6 to z = 14. Waters at x = -2 and x
    // = 2 therefore meet at x = 0, right under the cube. Runtime reflection is switched on here,
    // so a caller need not do it.
    Ref<WaterReflect> AddWater(std::string name, float x) {
        const auto water = Primitives::Create(Primitive::Plane);
        water->SetName(std::move(name));
        water->SetLayer(Layers::NumberOf("Water"));
        water->GetTransform()->SetPosition({x, 0, 4});
        water->GetTransform()->SetLocalScale({4, 1, 20});
        water->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Scene/Water"));
        const auto reflection = water->Add<WaterReflect>();
        reflection->runtimeReflective = true;
        return reflection;
    }

    // Returns the green channel alone, which is enough because the expected pictures are shades of
    // grey.
    float At(const Image& image, Vector3 place) const {
        const Vector3 point = camera->WorldToScreen(place);
        return image.At(static_cast<int>(point.x), static_cast<int>(point.y)).g;
    }

    Ref<Camera> camera;
};

TEST_F(WaterTest, EachWaterShadesWhatStandsOverItFromItsOwnMask) {
    const auto left = AddWater("Lake", -2), right = AddWater("Pond", 2);
    const Image image = Draw();
    // The cube stands at y = 1, so its image is looked for at y = -1. The samples at x = -0.3 and
    // x = 0.3 fall on either side of the seam, one in each water.
    EXPECT_NEAR(At(image, {-0.3f, -1, 2}), 0.5f, 0.05f) << "the grey shadow colour under the cube's image";
    EXPECT_NEAR(At(image, {-1.5f, 0, 8}), 1, 0.05f);
    EXPECT_NEAR(At(image, {0.3f, -1, 2}), 0.5f, 0.05f);
    EXPECT_NE(left->ReflectionTexture(), right->ReflectionTexture());
    EXPECT_TRUE(Shader::GlobalKeywords().Has("_RUNTIME_REFLECTIVE"));
    // The flag is static and so shared by the waters; it has to be back to false once drawing is
    // over.
    EXPECT_FALSE(WaterReflect::s_InsideWater);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(WaterTest, TheMaskCullsWhatTheDrawingCameraCulls) {
    AddWater("Lake", -2);
    // One distance for each of the 32 layers. Those left at 0 set no limit of their own.
    std::vector<float> distances(32);
    distances[0] = 5;  // The cube stands about 8 units ahead, on layer 0.
    camera->SetLayerCullDistances(distances);
    EXPECT_NEAR(At(Draw(), {-0.3f, -1, 2}), 1, 0.05f) << "no shadow of the culled cube";

    // The centre of the cube is 2 units below the camera and 8 ahead, about 8.25 away, so 8.5 lets
    // it in where 5 shut it out.
    distances[0] = 8.5f;
    camera->SetLayerCullDistances(distances);
    EXPECT_NEAR(At(Draw(), {-0.3f, -1, 2}), 0.5f, 0.05f) << "within reach";
}

TEST_F(WaterTest, AScrollerMovesTheRipplesThatShadeTheWater) {
    const auto water = AddWater("Lake", -2)->Owner();
    const auto ripples = Make<Texture>(2, 1);
    ripples->SetPixel(0, 0, Color::Black);
    ripples->SetPixel(1, 0, Color::White);
    // Nearest filtering keeps the two texels pure black and white, with no greys between them, and
    // repeating lets the scrolled coordinates wrap round.
    ripples->SetFilter(TextureFilter::Nearest);
    ripples->SetWrap(TextureWrap::Repeat);
    water->Get<Renderer>()->OwnMaterial()->SetMainTexture(ripples);
    water->Add<uvAnimation>()->uvAnimationRate = {0.5f, 0};
    // In the two halves of the texture, where the camera sees past the cube.
    const Vector3 one{-3.5f, 0, 8}, other{-1.5f, 0, 8};
    // The test does not fix which half starts dark. It asks that the two samples add up to 1, then
    // follows the first.
    Image image = Draw();
    EXPECT_NEAR(At(image, one) + At(image, other), 1, 0.05f) << "one dark, one light";
    const float before = At(image, one);

    // One second at a rate of 0.5 moves the texture by half its width, which is one of its two
    // texels, so dark and light change places.
    world.StepFor(1);
    image = Draw();
    EXPECT_NEAR(At(image, one), 1 - before, 0.05f) << "half a texture further on";
    EXPECT_NEAR(At(image, other), before, 0.05f);
}

TEST_F(WaterTest, WaterTakesItsScenesTexturesAndAKeywordNamedAsItself) {
    Texture white(1, 1);
    white.SetPixel(0, 0, Color::White);
    // The pictures go into the package before the waters exist, under names made of the active
    // scene's name and the kind, so that WaterEffect can find them when it runs.
    const std::string png = text::Decode(white.EncodePng());
    for (const char* kind : {"_WaterTex", "_WaterColor"})
        world.AddToPackage(fmt::format("Resources/WaterTextures/{}{}.png", Scenes::ActiveName(), kind), png);
    std::vector<Ref<SceneObject>> waters;
    for (const char* name : {"Lake", "LakeR"}) {
        waters.push_back(AddWater(name, 0)->Owner());
        waters.back()->Add<WaterEffect>();
    }
    world.Step();
    for (const auto& water : waters) {
        const Ref<Material> material = water->Get<Renderer>()->SharedMaterial();
        EXPECT_TRUE(material->GetTexture(PropertyId("_AlphaTex"))) << water->Name();
        // Both waters get the texture, but the keyword is expected on Lake and not on LakeR.
        EXPECT_EQ(material->HasKeyword(water->Name()), water->Name() == "Lake");
    }
}

using FogGlobalsTest = EngineTest;

TEST_F(FogGlobalsTest, TheTerrainBindsOnlyTheLightMapsThatTheSceneNames) {
    // The bundle is built before the manager starts, and the manager is set on the bridge before
    // the terrain wakes. The file lies under BundleData, while the scene names it without that
    // folder.
    BuildBundles(ShippedFolder(world),
                 {{"BundleData/Light/Second.png", text::Decode(Image{1, 1, {9, 9, 9, 255}}.ToPng())}});
    const auto manager = AddBundleManager(world);
    GfxLogicBrige::Instance().ABManager = manager;
    InitBundleManager(world, manager);
    // The text "nil" stands for no light map, so neither the material nor the globals may hold a
    // first one.
    GfxLogicBrige::Instance().FirstLightMap = "nil";
    GfxLogicBrige::Instance().SecLightMap = "Light/Second.png";
    const auto terrain = Primitives::Create(Primitive::Plane);
    terrain->Add<TerrainSceneWeatherMgr>();
    world.Step();
    FinishLoading(world, manager);

    const Ref<Material> material = terrain->Get<Renderer>()->SharedMaterial();
    EXPECT_NE(material, Primitives::PlainMaterial()) << "its own instance";
    ASSERT_TRUE(material->GetTexture(ShaderProp::SecondLightMap()));
    // The two property getters differ in the case of one letter: the material's ends in Map, the
    // global's in map. Both must lead to the same texture.
    EXPECT_EQ(material->GetTexture(ShaderProp::SecondLightMap()),
              Shader::Globals().GetTexture(ShaderProp::SecondLightmap()));
    EXPECT_FALSE(material->Has(ShaderProp::FirstLightMap()));
    EXPECT_FALSE(Shader::Globals().Has(ShaderProp::FristLightmap()));
}

TEST_F(FogGlobalsTest, TheWeatherFogWithItsKeyOffWritesOnlyItsSwitch) {
    const auto object = SceneObject::Create("Fog");
    // The object stays inactive while the fog is added, so fogEndDis is set before the component
    // first wakes.
    object->SetActive(false);
    const auto fog = object->Add<WeatherHeightFog>();
    fog->fogEndDis = 77;
    object->SetActive(true);
    // The switch runs opposite to the key: 1 while _FogKey is off, 0 once it is on. The end
    // distance of 77 reaches the globals only in the second case.
    EXPECT_EQ(Shader::Globals().GetFloat(PropertyId("_FogPowerLimitNew")), 1);
    EXPECT_FALSE(Shader::Globals().Has(PropertyId("_FogEndNew")));
    fog->_FogKey = true;
    fog->UpdateShaderData();
    EXPECT_EQ(Shader::Globals().GetFloat(PropertyId("_FogPowerLimitNew")), 0);
    EXPECT_EQ(Shader::Globals().GetFloat(PropertyId("_FogEndNew")), 77);

    const auto still = SceneObject::Create("Still")->Add<MovDeleteFog>();
    Atmosphere::Current().hasFog = true;
    // Switching the component off and on makes it meet the fog that was turned on just above. It
    // then clears the fog, and destroying it has to bring the fog back.
    still->SetEnabled(false);
    still->SetEnabled(true);
    EXPECT_FALSE(Atmosphere::Current().hasFog);
    DestroyNow(still->Owner());
    EXPECT_TRUE(Atmosphere::Current().hasFog);
}

}  // namespace
