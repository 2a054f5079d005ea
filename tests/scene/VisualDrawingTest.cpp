/*
 * Checks in drawn pictures what the visual behaviours look like on screen. The tests place
 * coloured patches in pixel coordinates, let the world run and compare single pixels or count
 * them. Draw also lets a frame pass, which matters wherever a behaviour works frame by frame, as
 * the trail does.
 */
#include "scene/objects/Ghost.h"
#include "scene/objects/VisualBehaviours.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using VisualDrawingTest = DrawingTest;

// Nearest filtering keeps the colours pure up to their borders, so pixels can be compared exactly,
// and repeating lets a scrolled strip come round again.
Ref<Texture> StripOf(std::initializer_list<Color> colors) {
    const auto strip = Make<Texture>(static_cast<int>(colors.size()), 1);
    int x = 0;
    for (const Color color : colors) strip->SetPixel(x++, 0, color);
    strip->SetFilter(TextureFilter::Nearest);
    strip->SetWrap(TextureWrap::Repeat);
    return strip;
}

float RedAt(const Image& image, int x) {
    // Row 50 runs through the middle of the moving figure, which covers rows 40 to 60.
    return image.At(x, 50).r;
}

TEST_F(VisualDrawingTest, AMovingFigureLeavesFourFadingCopiesOfItsTexture) {
    AddPixelCamera();
    const auto figure = AddPatch({15, 40, 20, 20}, Color::White);
    figure->OwnMaterial()->SetMainTexture(StripOf({Color::Red}));
    figure->GetTransform()->SetPosition({-5, 50, 0});
    figure->Owner()->Add<Ghost>();
    // This frame gives the trail its starting place; the next move, to 25, leaves the first
    // sample.
    world.Step();
    // Thirty pixels a frame, from x = 25 to 145.
    for (const float x : {25, 55, 85, 115}) {
        // A step of 30 with a width of 20 leaves gaps of 10 pixels, so no copy overlaps another
        // and each pixel below shows one alone.
        figure->GetTransform()->SetPosition({x, 50, 0});
        world.Step();
    }
    figure->GetTransform()->SetPosition({145, 50, 0});
    const Image image = Draw();

    // Each sample has lost 3 / 60 of its life a frame, and is drawn at half what is left.
    const struct {
        int x;
        float red;
    } expected[] = {{25, 0.4f}, {55, 0.425f}, {85, 0.45f}, {115, 0.475f}, {145, 1}, {180, 0}};
    for (const auto& [x, red] : expected) {
        EXPECT_NEAR(RedAt(image, x), red, 0.01f) << "at " << x;
        EXPECT_EQ(image.At(x, 50).g, 0) << "at " << x;
    }

    // The frame drawn at 145 still placed the copy at 25 before it took its own sample, so the
    // first copy is missing only from this picture.
    figure->GetTransform()->SetPosition({175, 50, 0});
    EXPECT_EQ(RedAt(Draw(), 25), 0) << "the fifth sample pushed out the first";
}

TEST_F(VisualDrawingTest, AScrollingTextureMovesAcrossItsSurface) {
    AddPixelCamera();
    const auto surface = AddPatch({20, 20, 160, 60}, Color::White);
    surface->OwnMaterial()->SetMainTexture(StripOf({Color::Red, Color::Green}));
    surface->Owner()->Add<uvAnimation>()->uvAnimationRate = {0.5f, 0};
    Image image = Draw();
    // The surface spans x = 20 to 180, so the colours meet at 100. Both test pixels are 60 away
    // from that border, and the pixel or two scrolled by the frames of Draw do not matter.
    EXPECT_THAT(image.At(40, 50), IsColor(Color::Red));
    EXPECT_THAT(image.At(160, 50), IsColor(Color::Green));

    world.StepFor(1);
    image = Draw();
    EXPECT_THAT(image.At(40, 50), IsColor(Color::Green)) << "half a texture further on";
    EXPECT_THAT(image.At(160, 50), IsColor(Color::Red));
}

TEST_F(VisualDrawingTest, AShownEffectIsSeenForItsDuration) {
    AddPixelCamera();
    const auto hero = SceneObject::Create("Hero");
    const auto effect = hero->Add<PlayerEffect>();
    effect->duration = 0.5f;
    const auto burst = AddPatch({80, 30, 40, 40}, Color::Green)->Owner();
    // The effect finds its child by this name. The patch is inactive from the start, and Show must
    // still be able to switch it on.
    burst->SetName("EffectOffset");
    burst->GetTransform()->SetParent(hero->GetTransform());
    burst->SetActive(false);
    int reports = 0;
    effect->EffectOver += EventHandler([&](Any, std::vector<Any>) { ++reports; });
    EXPECT_EQ(CountPixels(Draw(), Color::Green), 0);

    effect->Show();
    world.StepFor(0.4f);
    // Every pixel of the patch counts: 1600. The following 0.2 s pass the duration of 0.5 s.
    EXPECT_EQ(CountPixels(Draw(), Color::Green), 40 * 40);
    world.StepFor(0.2f);
    EXPECT_FALSE(burst->IsActiveSelf());
    EXPECT_EQ(reports, 1);
}

}  // namespace
