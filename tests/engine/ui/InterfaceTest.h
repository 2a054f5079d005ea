#pragma once

#include "support/drawing/DrawingTest.h"
#include "support/interface/TestInterface.h"

/// An interface on a screen of 400 x 200 that is not drawn, unless a derived fixture says so.
class InterfaceTest : public DrawingTest {
protected:
    explicit InterfaceTest(bool draws = false, int width = 400, int height = 200)
        : DrawingTest(width, height) {
        world.options.draws = draws;
    }

    void SetUp() override {
        DrawingTest::SetUp();
        ui.emplace(world);
    }
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    std::optional<TestInterface> ui;
};
