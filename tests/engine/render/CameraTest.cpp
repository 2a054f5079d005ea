/*
 * Draws small scenes and checks the pixels to pin down how cameras project, stack, sort, light,
 * cull, render to textures and pass pictures through image effects. Most tests use a camera with
 * one unit to a pixel, so a patch's rectangle is also where it should appear. Recolor and Noting
 * are effects that change the picture in a known way or record where they are asked to draw, and
 * Watcher records changes of visibility. The culling test uses the plain engine fixture, as it
 * must work with nothing drawn.
 */
#include "engine/device/Window.h"
#include "engine/render/FullScreen.h"
#include "engine/render/Lighting.h"
#include "engine/render/QualitySettings.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using CameraTest = DrawingTest;
constexpr Rect kLeft{0, 0, 100, 100}, kWhole{0, 0, 200, 100};

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->GetTransform()->SetPosition({3, 4, -6});
    // Turned about three axes, so that a mistake in their order or sign would move the point.
    camera->GetTransform()->SetEuler({20, -15, 10});
    const Vector3 place{2, 1, 2};
    const auto ball = Primitives::Create(Primitive::Sphere)->Get<Renderer>();
    ball->OwnMaterial()->SetShader(Shader::Find("Unlit/Color"));
    ball->GetTransform()->SetPosition(place);

    for (const bool isOrthographic : {false, true}) {
        camera->isOrthographic = isOrthographic;
        const Rect drawn = BoundsOfPixels(Draw(), Color::White);
        const Vector3 point = camera->WorldToScreen(place);
        EXPECT_THAT((drawn.Min() + drawn.Max()) / 2, IsNear(point.XY(), 1));
        // The screen point carries its depth in z, which is what lets it be turned back into one
        // place in the world.
        EXPECT_THAT(camera->ScreenToWorld(point), IsNear(place));
        const Ray ray = camera->RayThrough(point.XY());
        // Going along the ray by a world distance reaches the place only if its direction has
        // length one.
        EXPECT_THAT(ray.At(Distance(ray.origin, place)), IsNear(place));
    }
}

TEST_F(CameraTest, CamerasStackByDepthAndDrawOnlyTheirLayers) {
    const auto upper = AddPixelCamera(), lower = AddPixelCamera();
    // Drawn after the lower one by depth, though it was created first.
    upper->depth = 1;
    upper->cullingMask = Layers::MaskOf(5);
    // Keeps the lower camera's colours but forgets its depths, so green at 5 shows over red at -5,
    // which is nearer.
    upper->clearMode = ClearMode::Depth;
    lower->cullingMask = Layers::MaskOf(0);
    lower->background = Color::Blue;
    AddPatch(kLeft, Color::Red, -5);
    AddPatch({10, 20, 30, 40}, Color::Green, 5)->Owner()->SetLayer(5);
    // On a layer that neither camera draws. It would cover everything, and it must not even cost a
    // draw call.
    AddPatch(kWhole, Color::White, -9)->Owner()->SetLayer(6);

    const Image image = Draw();
    EXPECT_EQ(BoundsOfPixels(image, Color::Green), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(BoundsOfPixels(image, Color::Red), kLeft);
    EXPECT_THAT(image.At(150, 50), IsColor(Color::Blue));
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 2);

    // Now the depth of the red patch remains and hides the green one behind it.
    upper->clearMode = ClearMode::Nothing;
    EXPECT_EQ(CountPixels(Draw(), Color::Green), 0);
}

TEST_F(CameraTest, SeeThroughThingsGoByQueueThenSortingOrderThenDistance) {
    AddPixelCamera();
    Atmosphere::Current().ambientLight = Color::White;
    const auto near = AddPatch(kWhole, Color::Red, 1, "Lit/Transparent");
    const auto far = AddPatch(kWhole, Color::Green.WithAlpha(0.5f), 2, "Lit/Transparent");
    // Back to front, the opaque red comes last and covers the green.
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::Red));
    // The higher order puts the far patch last in spite of its distance, so its half-transparent
    // green mixes with the red.
    far->SetSortingOrder(1);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color{0.5f, 0.5f, 0}));
    // A higher queue outweighs the sorting order, and red is last again.
    near->OwnMaterial()->SetRenderQueue(3001);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::Red));
}

TEST_F(CameraTest, EveryPrimitiveIsLitOnTheSideFacingTheLightAndFadesInFog) {
    AddPixelCamera();
    const auto sun = SceneObject::Create("Sun")->Add<DirectionalLight>();
    sun->intensity = 0.5f;
    for (const Primitive shape :
         {Primitive::Quad, Primitive::Plane, Primitive::Cube, Primitive::Sphere, Primitive::Capsule}) {
        const auto pose = Primitives::Create(shape)->GetTransform();
        pose->SetPosition({100, 50, 50});
        // The plane lies flat, so it is tipped up to face the camera like the other shapes.
        pose->SetEuler({shape == Primitive::Plane ? -90.0f : 0, 0, 0});
        for (const float mirror : {1, -1}) {
            // A negative scale turns the winding of the triangles round; the shape must still show
            // its outer side.
            pose->SetLocalScale({40 * mirror, 40, 40});
            sun->GetTransform()->SetEuler({0, mirror > 0 ? 0 : 180.0f, 0});
            // Lit from the front it gets 0.25 of ambient light plus the sun's 0.5; with the sun
            // behind it, the ambient part is all that remains.
            EXPECT_THAT(Draw().At(100, 50), IsColor(Color::White * (mirror > 0 ? 0.75f : 0.25f)))
                << pose->Name();
        }
        DestroyNow(pose);
    }

    AddPatch(kWhole, Color::Black, 25, "Lit/Diffuse");
    Atmosphere::Current() = {.hasFog = true, .fogColor = Color::Blue, .fogStart = 20, .fogEnd = 40};
    // Fog at distance 25 is (25 - 20) / (40 - 20) = 0.25, and the black patch adds no colour of
    // its own.
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::Blue * 0.25f));
}

TEST_F(CameraTest, ATargetTextureShowsOnTheScreenInTheSameFrame) {
    // The screen's camera is created first, yet the inner one must be drawn before it for the
    // texture to be ready in this frame.
    AddPixelCamera()->cullingMask = Layers::MaskOf(0);
    const auto inner = AddPixelCamera();
    inner->target = Make<RenderTexture>(200, 100, TextureFormat::Rgb565, true);
    inner->cullingMask = Layers::MaskOf(1);
    AddPatch({0, 0, 40, 20}, Color::Red)->Owner()->SetLayer(1);
    AddPatch({100, 50, 100, 50}, Color::White)->OwnMaterial()->SetMainTexture(inner->target);
    // The texture of 200 by 100 is shown at half size from (100, 50), so the red 40 by 20 becomes
    // 20 by 10. In the texture itself it keeps its 800 pixels.
    EXPECT_EQ(BoundsOfPixels(Draw(), Color::Red), (Rect{100, 50, 20, 10}));
    EXPECT_EQ(CountPixels(inner->target->Read(), Color::Red), 800);
}

/// Maps each pixel by an expression of `c`; without one it fails.
struct Recolor : Component, ImageEffect {
    void Use(std::string_view expression) {
        // Doubled braces are literal ones for fmt; the single pair takes the expression, which is
        // not checked until the shader is compiled.
        material = Make<Material>(
            Shader::FromText(fmt::format("texture _MainTex white\n[pass]\n[fragment]\nin vec2 v_uv;\n"
                                         "void main() {{ vec4 c = texture(_MainTex, v_uv); o_color = {}; }}",
                                         expression),
                             "Recolor"));
    }
    void OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        if (!material) throw Error("no material");
        FullScreen::Draw(source, destination, material);
    }
    Ref<Material> material;
};

TEST_F(CameraTest, ImageEffectsChainInOrderAndAFailingOneChangesNothing) {
    const auto object = AddPixelCamera()->Owner();
    AddPatch({0, 0, 40, 20}, Color::Red);
    // Puts red into the green channel, so (1, 0, 0) becomes (0, 1, 0).
    object->Add<Recolor>()->Use("c.brga");
    EXPECT_EQ(BoundsOfPixels(Draw(), Color::Green), (Rect{0, 0, 40, 20}));

    // Two ways to fail in the middle of the chain: this one has no material and throws, the next
    // has a shader that does not compile. The last effect must still get the green picture.
    object->Add<Recolor>();
    object->Add<Recolor>()->Use("nonsense");
    const auto last = object->Add<Recolor>();
    last->Use("vec4(0.0, c.g / 2.0, c.g, 1.0)");
    EXPECT_EQ(BoundsOfPixels(Draw(), {0, 0.5f, 1}), (Rect{0, 0, 40, 20}));

    const int created = DrawStatistics::Current().createdObjects,
              live = DrawStatistics::Current().liveObjects;
    last->SetEnabled(false);
    EXPECT_THAT(Draw().At(9, 9), IsColor(Color::Green));
    // A shorter chain makes do with the temporary textures already there.
    EXPECT_EQ(DrawStatistics::Current().createdObjects, created);
    EXPECT_EQ(log.Count("cannot compile the shader \"Recolor\""), 1);

    for (const auto effect : object->GetAll<Recolor>()) DestroyNow(effect);
    world.Step(70);
    EXPECT_LT(DrawStatistics::Current().liveObjects, live) << "the idle temporary goes";
}

/// A Recolor that notes what it draws into: the screen, or a texture with samples or without.
struct Noting : Recolor {
    void OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        // Asked of the screen target too, so that has to be a real object and not null.
        const bool isHalf = destination->Format() == TextureFormat::RgbaHalf;
        *notes += destination == ScreenImage::Target() ? "screen"
                  : destination->Samples() > 1         ? (isHalf ? "smoothed half " : "smoothed ")
                                                       : (isHalf ? "plain half " : "plain ");
        Recolor::OnImage(source, destination);
    }
    // Not owned: it must be set before the first picture is drawn, and the string must outlive the
    // effect's last one.
    std::string* notes = nullptr;
};

TEST_F(CameraTest, ImageEffectsOfASmoothedPictureTakeTurnsInPlainTexturesAndTheLastDrawsOnTheScreen) {
    // Grey times 4 is beyond white, which only a half-float texture holds; halved twice, it is grey again.
    const struct {
        bool allowsHdr;
        const char* notes;
        float grey;
    } cases[] = {{true, "plain half plain half screen", 0.5f}, {false, "plain plain screen", 0.25f}};
    // The camera's picture now has several samples per pixel, but the textures between the effects
    // must be noted as plain.
    QualitySettings::SetAntiAliasing(4);
    const auto camera = AddPixelCamera();
    AddPatch(kWhole, Color::Grey);
    std::string notes;
    for (const char* expression : {"c * 4.0", "c / 2.0", "c / 2.0"}) {
        const auto effect = camera->Owner()->Add<Noting>();
        effect->Use(expression);
        effect->notes = &notes;
    }
    for (const auto& [allowsHdr, expected, grey] : cases) {
        camera->allowsHdr = allowsHdr;
        // Both passes append to the same string.
        notes.clear();
        // With half floats 0.5 goes to 2, 1 and 0.5. Without them the 2 is cut to 1, which leaves
        // 0.5 and then 0.25.
        EXPECT_THAT(Draw().At(100, 50), IsColor(Color::White * grey)) << allowsHdr;
        EXPECT_EQ(notes, expected) << allowsHdr;
    }
}

TEST_F(CameraTest, ThePictureFollowsTheScreensSizeAndCanBeCapturedInPart) {
    AddPixelCamera()->background = Color::Blue.WithAlpha(0);
    Window::SetScreenOrientation(Orientation::Portrait);
    AddPatch({100, 50, 50, 50}, Color::Red);
    // The screen is now 100 by 200 and the camera's 100 units of height fill 200 pixels, so it
    // sees x from 75 to 125 at two pixels a unit. The patch begins at pixel 50 and runs off the
    // right edge.
    EXPECT_EQ(BoundsOfPixels(Draw(), Color::Red), (Rect{50, 100, 50, 100}));

    // The width of 500 is cut at the screen's edge to 60. Red starts at (50, 100), which is (10,
    // 20) within the part.
    const Image part = Image::FromPng(ScreenImage::Capture({40, 80, 500, 30}).ToPng());
    EXPECT_EQ(BoundsOfPixels(part, Color::Red), (Rect{10, 20, 50, 10}));
    // The background has an alpha of 0, but a captured picture is opaque.
    EXPECT_EQ(part.At(0, 0), Color::Blue);
    EXPECT_THAT([] { ScreenImage::Capture({-9, 0, 5, 5}); }, FailsWith("not on the screen"));
}

// Adds one sign per notice, so a notice repeated without a change would show in the string.
struct Watcher : Component, VisibilityListener {
    void OnVisibilityChanged(bool isVisible) override { notices += isVisible ? '+' : '-'; }
    std::string notices;
};

using CullingTest = EngineTest;

TEST_F(CullingTest, ViewAndLayerDistancesDecideVisibilityEvenWithoutDrawing) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    std::vector<float> distances(32);
    // The other layers keep 0, which sets no limit of their own: the cube at 50 is seen on layer 0
    // but not on layer 22.
    distances[22] = 40;
    camera->SetLayerCullDistances(distances);
    const auto cube = Primitives::Create(Primitive::Cube);
    const auto watcher = cube->Add<Watcher>();

    const struct {
        Vector3 place;
        int layer;
        bool isSpherical, isVisible;
    } cases[] = {
        {{0, 0, 50}, 0, false, true},   {{0, 0, 50}, 22, false, false},  {{30, 0, 39}, 22, false, true},
        {{30, 0, 39}, 22, true, false}, {{0, 0, -5}, 0, false, false},   {{0, 6.2f, 10}, 0, false, true},
        {{0, 7, 10}, 0, false, false},  {{0, 0, 1002}, 0, false, false}, {{0, 0, 9}, 22, true, true}};
    // At (30, 0, 39) the depth is under 40 but the straight distance is 49, so the result depends
    // on the kind of culling. At a height of 6.2 the cube's lower edge, 5.7, is still inside the
    // view; at 7 it is not.
    for (const auto& [place, layer, isSpherical, isVisible] : cases) {
        cube->GetTransform()->SetPosition(place);
        cube->SetLayer(layer);
        camera->cullsSpherically = isSpherical;
        world.Step(2);
        EXPECT_EQ(cube->Get<Renderer>()->IsVisible(), isVisible) << testing::PrintToString(place);
    }
    cube->Get<Renderer>()->SetEnabled(false);
    // The nine cases change visibility seven times, and disabling the renderer adds the last
    // minus.
    EXPECT_EQ(watcher->notices, "+-+-+-+-");
    EXPECT_EQ(DrawStatistics::Current().createdObjects, 0);
}

}  // namespace
