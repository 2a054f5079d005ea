#pragma once

#include "support/drawing/DrawingTest.h"
#include "support/interface/TestInterface.h"

/// An interface on a screen of 400 x 200, drawn only when a derived fixture says so. Its clock has run for a
/// second, so that the first click is not taken for one that came too soon after the start.
class WidgetTest : public DrawingTest {
protected:
    explicit WidgetTest(bool draws = false, int width = 400, int height = 200) : DrawingTest(width, height) {
        world.options.draws = draws;
    }

    void SetUp() override {
        DrawingTest::SetUp();
        ui.emplace(world);
        world.StepFor(1);
    }
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    std::optional<TestInterface> ui;
};
