#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenImage.h"
#include "support/EngineTest.h"
#include "support/drawing/Pixels.h"

/// The base of tests that look at pixels: an app that draws on a headless screen. Link test_drawing.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(int width = 200, int height = 100) {
        world.options.draws = true;
        world.options.width = width;
        world.options.height = height;
    }

    /// Runs a frame and gives its picture. With ORVALEN_PICTURES naming a folder, the test's latest
    /// picture is also saved there.
    vantor::Image Draw() {
        world.Step();
        if (const char* folder = std::getenv("ORVALEN_PICTURES")) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            vantor::ScreenImage::SavePng(fmt::format("{}/{}.png", folder, test));
        }
        return vantor::ScreenImage::Capture();
    }

    /// An orthographic camera to which world x and y are the screen's pixels, for z from -100 to 100.
    vantor::Ref<vantor::Camera> AddPixelCamera() {
        const auto camera = vantor::SceneObject::Create("Camera")->Add<vantor::Camera>();
        camera->isOrthographic = true;
        camera->orthographicSize = world.options.height / 2.0f;
        camera->nearPlane = -100;
        camera->farPlane = 100;
        camera->GetTransform()->SetPosition({world.options.width / 2.0f, world.options.height / 2.0f, 0});
        return camera;
    }

    /// An upright rectangle of one colour with a material of its own.
    static vantor::Ref<vantor::Renderer> AddPatch(vantor::Rect rect, vantor::Color color, float z = 0,
                                                  std::string_view shader = "Unlit/Color") {
        const auto patch = vantor::Primitives::Create(vantor::Primitive::Quad)->Get<vantor::Renderer>();
        patch->GetTransform()->SetPosition(WithZ((rect.Min() + rect.Max()) / 2, z));
        patch->GetTransform()->SetLocalScale({rect.width, rect.height, 1});
        patch->OwnMaterial()->SetShader(vantor::Shader::Find(shader));
        patch->OwnMaterial()->SetMainColor(color);
        return patch;
    }
};

/// Compares red, green and blue.
MATCHER_P2(IsColor, expected, tolerance, "") {
    return ColorDistance(arg, expected) <= tolerance;
}

inline auto IsColor(vantor::Color expected) {
    return IsColor(expected, 0.02f);
}
