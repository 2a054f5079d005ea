#include "camera/MainCamera.h"
#include "engine/imaging/BlurEffect.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

/// White on the left half of a black screen of 200 by 100.
class BlurTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        camera = AddPixelCamera();
        AddPatch({0, 0, 100, 100}, Color::White);
        blur = camera->Owner()->Add<BlurEffect>();
    }

    Ref<Camera> camera;
    Ref<BlurEffect> blur;
};

TEST_F(BlurTest, EachPixelIsTheMeanOfNineTapsBlurSizeApart) {
    blur->blurSize = 4;
    const Image picture = Draw();
    // Taps 4 pixels apart: one of three columns is white just right of the edge, two just left of it.
    EXPECT_THAT(picture.At(101, 50), IsColor(Color::White * (1 / 3.0f), 0.01f));
    EXPECT_THAT(picture.At(98, 50), IsColor(Color::White * (2 / 3.0f), 0.01f));
    EXPECT_THAT(picture.At(20, 50), IsColor(Color::White));
    EXPECT_THAT(picture.At(180, 50), IsColor(Color::Black));

    blur->blurSize = 0;
    EXPECT_THAT(Draw().At(101, 50), IsColor(Color::Black));
}

TEST_F(BlurTest, TheRigFadesItsBlurInAndOut) {
    const auto rig = camera->Owner()->Add<MainCamera>();
    rig->blurEff = blur;
    blur->SetEnabled(false);
    rig->SetCamBlur(true);
    EXPECT_TRUE(blur->Enabled());
    world.StepFor(0.4f);
    EXPECT_NEAR(blur->blurSize, 1, 0.05f) << "0 to 2 over 0.8 seconds";
    world.StepFor(0.45f);
    EXPECT_EQ(blur->blurSize, 2);
    EXPECT_THAT(Draw().At(101, 50), IsColor(Color::White * (1 / 3.0f), 0.01f));

    rig->SetCamBlur(false);
    world.StepFor(0.35f);
    EXPECT_EQ(blur->blurSize, 0);
    EXPECT_FALSE(blur->Enabled());
}

}  // namespace
