/*
 * Builds small widget trees and compares the pixels, positions and counters they lead to with
 * numbers worked out by hand. The drawing tests render on demand and read the picture back through
 * ColorAt and Extent, in units whose origin is the middle of the screen. The layout tests step the
 * world, so that anchors and grids update, and then read local positions. A step or a draw has to
 * come between a change and its check, except where a method such as Reposition acts at once.
 */
#include "InterfaceTest.h"
#include "engine/device/Window.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/BuiltIn.h"
#include "engine/ui/layout/Anchor.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/panels/DrawBatch.h"
#include "engine/ui/panels/InterfaceLayout.h"
#include "engine/ui/widgets/Atlas.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"

using namespace vantor;

namespace {

class PanelTest : public InterfaceTest {
protected:
    PanelTest() : InterfaceTest(true) {}

    Color ColorAt(Vector2 point) { return Draw().At(ui->ToScreen(point).x, ui->ToScreen(point).y); }
    /// In the interface's own coordinates.
    Rect Extent(Color color) {
        // The picture is 400 by 200 pixels at one unit per pixel, so taking off half of each moves
        // the origin from the corner to the middle.
        const Rect rect = BoundsOfPixels(Draw(), color);
        return {rect.x - 200, rect.y - 100, rect.width, rect.height};
    }
};

using LayoutTest = InterfaceTest;

TEST_F(PanelTest, DrawsByPanelDepthThenWidgetDepth) {
    const auto red = ui->AddSprite("red", {}, {50, 50});
    const auto green = ui->AddSprite("green", {}, {50, 50});
    red->SetDepth(5);
    EXPECT_THAT(ColorAt({}), IsColor(Color::Red));
    green->SetDepth(6);
    EXPECT_THAT(ColorAt({}), IsColor(Color::Green));

    const auto panel = ui->Add<Panel>();
    panel->SetDepth(1);
    // Red's depth of 5 is below green's 6, yet the panel's depth lifts it in front: widget depths
    // are compared within one panel. Moving the transform is enough to change a widget's panel.
    red->GetTransform()->SetParent(panel->GetTransform());
    EXPECT_THAT(ColorAt({}), IsColor(Color::Red));
    panel->SetDepth(-1);
    EXPECT_THAT(ColorAt({}), IsColor(Color::Green));
    DestroyNow(green->Owner());
    panel->SetAlpha(0.5f);
    EXPECT_THAT(ColorAt({}), IsColor(Color{0.5f, 0, 0}));
    // This destroys the component and not its owner, so red falls back to the root panel and loses
    // the alpha of 0.5.
    DestroyNow(panel);
    EXPECT_THAT(ColorAt({}), IsColor(Color::Red));
    ui->root->Owner()->Get<Panel>()->SetEnabled(false);
    EXPECT_THAT(ColorAt({}), IsColor(Color::Black));
}

TEST_F(PanelTest, EachClipModeCutsWhatItShould) {
    const auto panel = ui->AddClippingPanel({20, 0}, {100, 60});
    ui->AddSprite("red", {-20, 0}, {400, 200}, panel);
    // The panel spans -30 to 70 across. The sprite's -20 cancels the panel's 20, so red would fill
    // the screen if nothing cut it.
    EXPECT_EQ(Extent(Color::Red), (Rect{-30, -30, 100, 60}));
    panel->MoveContent({7, 9, 0});
    EXPECT_EQ(Extent(Color::Red), (Rect{-30, -30, 100, 60}));
    panel->MoveContent({-7, -9, 0});

    panel->clipSoftness = {20, 0};
    // The pixel at 60 has its centre at 60.5, which is 9.5 units inside the right edge at 70. Over
    // a softness of 20 that gives 9.5 / 20 = 0.475.
    EXPECT_THAT(ColorAt({60, 0}), IsColor(Color{0.475f, 0, 0}));

    panel->clipping = ClipMode::TextureMask;
    // Two texels stretch over 100 units: alpha 0 hides -30 to 20, and 255 shows 20 to 70. Nearest
    // filtering keeps the step between them sharp enough for an exact extent.
    panel->clipTexture = Make<Texture>(2, 1, TextureFormat::Alpha, Bytes{0, 255});
    panel->clipTexture->SetFilter(TextureFilter::Nearest);
    EXPECT_EQ(Extent(Color::Red), (Rect{20, -30, 50, 60}));

    const auto inner = ui->AddClippingPanel({50, 30}, {40, 40}, panel);
    ui->AddSprite("green", {}, {400, 200}, inner);
    // Nested windows intersect. The inner one spans 50 to 90 by 10 to 50, and the outer ends at 70
    // and 30, which leaves 20 by 20.
    EXPECT_EQ(Extent(Color::Green), (Rect{50, 10, 20, 20}));

    panel->clipping = ClipMode::ConstrainOnly;
    EXPECT_EQ(Extent(Color::Red), (Rect{-200, -100, 400, 200}));
}

TEST_F(PanelTest, OnlyASpriteTintedOpaqueBlackTurnsGrey) {
    ui->camera->background = Color::White;
    const auto sprite = ui->AddSprite("green", {}, {50, 50});
    sprite->SetColor(Color::Black);
    // Opaque black stands for grey here: the green tile turns into its brightness, 0.587. At alpha
    // 0.75 black is a plain tint again and lets 0.25 of the white through.
    EXPECT_THAT(ColorAt({}), IsColor(Color{0.587f, 0.587f, 0.587f}));
    sprite->SetAlpha(0.75f);
    EXPECT_THAT(ColorAt({}), IsColor(Color{0.25f, 0.25f, 0.25f}));

    const auto picture = ui->Add<TextureWidget>({100, 0});
    picture->SetMainTexture(Texture::White());
    picture->SetColor(Color::Black);
    EXPECT_THAT(ColorAt({100, 0}), IsColor(Color::Black));
    picture->SetColor(Color::Red);
    picture->SetShader(Shader::Find("Unlit/Transparent Gray"));
    EXPECT_THAT(ColorAt({100, 0}), IsColor(Color{0.3f, 0.3f, 0.3f}));
    picture->SetShader(Shader::Find("Unlit/Transparent Colored"));
    EXPECT_THAT(ColorAt({100, 0}), IsColor(Color::Red));
}

TEST_F(PanelTest, ATemplateBringsItsAtlasAndSlicesKeepTheirBorder) {
    world.AddToPackage("Resources/Tiles.png", AsText(ui->atlas->texture->EncodePng()));
    world.AddToPackage("Resources/Main.atlas", R"({"texture": "@Tiles",
        "sprites": {"frame": {"rect": [32, 0, 8, 8], "border": [2, 2, 2, 2]}}})");
    world.AddToPackage("Resources/View.template", R"({"components": [{"type": "Sprite", "Atlas": "@Main",
        "SpriteName": "frame", "Fit": "Sliced", "Pivot": "BottomLeft", "buttonType": "SmallButton"}]})");
    // The template names the atlas and the atlas names the picture, so this one load has to bring
    // in both.
    const auto sprite = BuiltIn::Load<SceneObject>("View")->Clone(ui->root->GetTransform())->Get<Sprite>();
    sprite->MainTexture()->SetFilter(TextureFilter::Nearest);
    sprite->SetWidth(10);
    // The button type's 120 by 42 wins over the width of 10. Slicing keeps each border at 2
    // pixels, so the green middle is 116 by 38.
    EXPECT_EQ(Extent(Color::Red), (Rect{0, 0, 120, 42}));
    EXPECT_EQ(Extent(Color::Green), (Rect{2, 2, 116, 38}));

    // The position has to move along with the pivot, or the picture would jump by its own size.
    sprite->SetPivotInPlace(Pivot::TopRight);
    EXPECT_EQ(Extent(Color::Red), (Rect{0, 0, 120, 42}));
    DestroyNow(sprite->MainTexture());
    EXPECT_THAT(ColorAt({50, 20}), IsColor(Color::Black));
}

TEST_F(PanelTest, UnderATextureLimitAnAtlasKeepsItsSizeAndItsSpritesTheirPlaces) {
    world.AddToPackage("Resources/Tiles.png", AsText(ui->atlas->texture->EncodePng()));
    world.AddToPackage("Resources/Main.atlas", R"({"texture": "@Tiles",
        "sprites": {"blue": {"rect": [24, 0, 8, 8]}}})");
    // This comes before the load, so that the atlas picture of 40 by 8 arrives halved, as 20 by 4.
    QualitySettings::SetTextureLimit(1);
    const auto atlas = BuiltIn::Load<Atlas>("Main");
    atlas->texture->SetFilter(TextureFilter::Nearest);
    const auto sprite = ui->Add<Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("blue");
    sprite->SetSize(40, 40);
    // The rect is written for the full picture, so 24 to 32 of 40 has to become 12 to 16 of 20.
    // Used as it stands, 24 would lie outside the halved texture.
    EXPECT_EQ(Extent(Color::Blue), (Rect{-20, -20, 40, 40})) << "its own tile of the halved picture";

    const auto whole = ui->Add<TextureWidget>();
    whole->SetMainTexture(atlas->texture);
    whole->MakePixelPerfect();
    EXPECT_EQ(whole->Width(), 40);
    EXPECT_EQ(whole->Height(), 8);
}

TEST_F(PanelTest, APlaceholderLetsAModelStandBetweenWidgets) {
    const auto back = ui->AddSprite("red", {}, {100, 100});
    const auto front = ui->AddSprite("green", {}, {20, 20});
    front->SetDepth(2);
    world.Step();
    EXPECT_EQ(back->Batch(), front->Batch());

    const auto gap = ui->Add<Widget>();
    gap->SetDepth(1);
    // The placeholder parts the batch at its depth, which leaves room in the render queue for the
    // model. A step has to pass before its own batch can be asked for.
    gap->SetPlaceholder(true);
    const auto model = AddPatch({-0.3f, -0.3f, 0.6f, 0.6f}, Color::Blue, 1);
    world.Step();
    model->OwnMaterial()->SetRenderQueue(gap->Batch()->RenderQueue() + 1);
    EXPECT_THAT(ColorAt({}), IsColor(Color::Green));
    // Green ends 10 units from the middle and red 50, while the model reaches past 20 but not to
    // 40, so each probe meets another layer.
    EXPECT_THAT(ColorAt({20, 0}), IsColor(Color::Blue));
    EXPECT_THAT(ColorAt({40, 0}), IsColor(Color::Red));
}

TEST_F(PanelTest, OnlyWhatChangedIsWrittenAgain) {
    const auto panel = ui->Add<Panel>();
    for (int i = 0; i < 20; ++i) ui->AddSprite("white", {i * 5.0f, 0}, {4, 4}, panel);
    const auto red = ui->AddSprite("red", {}, {10, 10}, panel);
    world.Step();
    // The counter is shared and keeps growing, so the later checks compare with its value after
    // the first layout.
    const std::uint64_t written = InterfaceLayout::statistics.quadsWritten;

    panel->MoveContent({-10, 0, 0});
    world.Step(3);
    EXPECT_EQ(InterfaceLayout::statistics.quadsWritten, written);
    for (const float y : {30, 60}) {
        red->GetTransform()->SetLocalPosition({0, y, 0});
        EXPECT_EQ(Extent(Color::Red), (Rect{-15, y - 5, 10, 10}));
    }
    // Each of the two moves costs one quad; the twenty white sprites in the same panel keep
    // theirs.
    EXPECT_EQ(InterfaceLayout::statistics.quadsWritten, written + 2);
}

TEST_F(LayoutTest, AViewLeavesNothingBehind) {
    const auto open = [&] {
        const auto panel = ui->Add<Panel>();
        ui->AddSprite("red", {}, {10, 10}, panel);
        ui->Add<Label>({}, panel)->SetText("text");
        world.Step();
        Destroy(panel->Owner());
        world.Step(2);
    };
    open();
    // Counting after one full round leaves out whatever is created once and kept, so the second
    // round has to add nothing.
    const size_t objects = Object::LiveCount();
    open();
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(LayoutTest, AnchorsFollowTheScreenWithinTheirLimits) {
    ui->root->designWidth = 1280;
    ui->root->designHeight = 720;
    Window::Resize(800, 360);  // 1600 units wide.
    // The screen reaches 800 units to each side and the limit is 720. In landscape a main
    // interface may use the full width on one side, and the turned orientation swaps that side.
    // The first row shows that the callback has no say over an interface that is not the main one.
    const struct {
        bool isMain, isUnlimited;
        Orientation orientation;
        float left, right;
    } cases[] = {{false, true, Orientation::Landscape, -720, 720},
                 {true, false, Orientation::Landscape, -720, 800},
                 {true, false, Orientation::LandscapeRight, -800, 720},
                 {true, true, Orientation::Landscape, -800, 800}};
    for (const auto& row : cases) {
        Window::SetScreenOrientation(row.orientation);
        // The row is captured by value because the static callback outlives the loop. The last
        // row's answer stays in force for the anchors below.
        Anchor::checkExternScreenNotLimit = [row] { return row.isUnlimited; };
        for (const Pivot side : {Pivot::TopLeft, Pivot::TopRight}) {
            const auto anchor = ui->Add<Anchor>();
            anchor->side = side;
            anchor->mainUI = row.isMain;
            world.Step();
            EXPECT_EQ(anchor->GetTransform()->LocalPosition(),
                      (Vector3{side == Pivot::TopLeft ? row.left : row.right, 360, 0}));
        }
    }

    const auto corner = ui->Add<Anchor>();
    corner->side = Pivot::BottomRight;
    const auto inBox = ui->Add<Anchor>();
    inBox->container = ui->Add<Widget>({10, 0})->Owner();
    inBox->side = Pivot::Right;
    inBox->pixelOffset = {5, 1};
    world.Step();
    Window::Resize(400, 300);
    world.Step();
    // On this narrower screen the design width decides the scale: 400 pixels are 1280 units, so
    // 300 pixels are 960, half of which is 480.
    EXPECT_EQ(corner->GetTransform()->LocalPosition(), (Vector3{640, -480, 0}));
    // The container's right edge is at 10 + 50 = 60, to which the offset adds 5 and 1.
    EXPECT_EQ(inBox->GetTransform()->LocalPosition(), (Vector3{65, 1, 0}));
}

TEST_F(LayoutTest, AGridPlacesItsActiveChildrenUnlessToldNotTo) {
    const auto grid = ui->Add<Grid>();
    grid->cellWidth = 10;
    grid->cellHeight = 20;
    grid->maxPerLine = 2;
    for (int i = 0; i < 4; ++i) ui->Add<Widget>({}, grid)->Owner()->SetActive(i != 1);
    const Ref<Transform> last = grid->GetTransform()->Child(3);
    world.Step();
    // The inactive child takes no cell, so the last one is third and starts the second line, 20
    // units down.
    EXPECT_EQ(last->LocalPosition(), (Vector3{0, -20, 0}));

    grid->isVertical = true;
    grid->pivot = Pivot::Center;
    grid->IsNeedAutoResetPos = false;
    grid->Reposition();
    EXPECT_EQ(last->LocalPosition(), (Vector3{0, -20, 0}));
    grid->IsNeedAutoResetPos = true;
    grid->Reposition();
    // Columns fill first now, which puts the third child at 10, 0. The cells in use span 10 by 20,
    // and centring shifts by half of that, to 5, 10.
    EXPECT_EQ(last->LocalPosition(), (Vector3{5, 10, 0}));
}

}  // namespace
