#include "WidgetTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "widgets/buttons/GrayWidgets.h"

using namespace vantor;

namespace {

class GreyTest : public WidgetTest {
protected:
    GreyTest() : WidgetTest(true) {}

    /// Screen pixels of the point of the interface.
    static Color At(const Image& image, Vector2 point) {
        const Vector2 pixel = TestInterface::ToScreen(point);
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

const Color kRedAsGrey{0.299f, 0.299f, 0.299f, 1};

TEST_F(GreyTest, ASpriteAndATextureTurnGreyAndBack) {
    const auto sprite = ui->Add<GrayUISprite>({-100, 0});
    sprite->SetAtlas(ui->atlas);
    sprite->SetSpriteName("red");
    sprite->SetSize(80, 80);
    const auto collider = sprite->Owner()->Add<BoxCollider>();

    const auto texture = ui->Add<GrayUITexture>({100, 0});
    texture->SetMainTexture(Make<Texture>(1, 1));
    texture->MainTexture()->SetPixel(0, 0, Color::Red);
    texture->SetSize(80, 80);

    sprite->SetEnabled(false);
    texture->SetGray();
    const Image grey = Draw();
    EXPECT_THAT(At(grey, {-100, 0}), IsColor(kRedAsGrey));
    EXPECT_THAT(At(grey, {100, 0}), IsColor(kRedAsGrey));
    EXPECT_TRUE(sprite->IsGray());
    EXPECT_FALSE(collider->Enabled());

    sprite->SetEnabled(true);
    texture->ClearGary();
    const Image coloured = Draw();
    EXPECT_THAT(At(coloured, {-100, 0}), IsColor(Color::Red));
    EXPECT_THAT(At(coloured, {100, 0}), IsColor(Color::Red));
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(GreyTest, AGreyTextureIsStillClippedByItsPanel) {
    const auto panel = ui->AddClippingPanel({}, {100, 100});
    panel->clipSoftness = {};
    const auto texture = ui->Add<GrayUITexture>({}, panel);
    texture->SetMainTexture(Make<Texture>(1, 1));
    texture->MainTexture()->SetPixel(0, 0, Color::Red);
    texture->SetSize(300, 50);
    texture->SetGray();
    const Image image = Draw();
    EXPECT_THAT(BoundsOfPixels(image, kRedAsGrey), Rect(150, 75, 100, 50));
}

}  // namespace
