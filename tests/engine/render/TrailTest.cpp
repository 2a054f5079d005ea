/*
 * Draws one patch with the ghost material as a second material and samples the picture where its
 * shifted copies should land.
 */
#include "engine/scene/BuiltIn.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using TrailTest = DrawingTest;

TEST_F(TrailTest, TheTrailMaterialDrawsFadedCopiesAtItsOffsets) {
    AddPixelCamera();
    const auto figure = AddPatch({20, 40, 20, 20}, Color::Red);
    // The settings below go to a copy, which leaves the loaded material as it was.
    const auto trail = BuiltIn::Load<Material>("Materials/Ghost")->Copy();
    ASSERT_NE(trail->GetShader()->Name().find("Ghost"), std::string::npos);
    trail->SetMainTexture(Texture::White());
    trail->SetFloat(PropertyId("_Alpha1"), 0.5f);
    trail->SetVector(PropertyId("_Offset1"), {100, 0, 0, 0});
    trail->SetFloat(PropertyId("_Alpha3"), 1);
    trail->SetVector(PropertyId("_Offset3"), {50, 0, 0, 0});
    // The figure's own material stays first in the list. The patch spans x 20 to 40, so its middle
    // at 30 reappears at 30 + 50 = 80 through the third offset and at 30 + 100 = 130 through the
    // first.
    figure->SetSharedMaterials({figure->SharedMaterial(), trail});

    const Image image = Draw();
    EXPECT_THAT(image.At(30, 50), IsColor(Color::Red)) << "the trail leaves the figure itself alone";
    EXPECT_THAT(image.At(80, 50), IsColor(Color::White)) << "a copy at full strength";
    EXPECT_THAT(image.At(130, 50), IsColor(Color::Grey, 0.02f)) << "half of white over black";
    EXPECT_THAT(image.At(180, 50), IsColor(Color::Black)) << "a copy whose alpha is 0";
}

}  // namespace
