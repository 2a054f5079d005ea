#pragma once

#include <gmock/gmock.h>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"
#include "support/core/TestWorld.h"

/// The base of tests that need a running app. Set `world.options` and TestBuildFlags() in the fixture's
/// constructor. Each test needs a process of its own, as CTest or --gtest_filter gives it.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { world.Start(); }

    LogCapture log;
    TestWorld world;
};

/// For `EXPECT_THAT([&] { ... }, FailsWith("part of the message"))`.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<vantor::Error>(testing::HasSubstr(text));
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

inline auto IsNear(vantor::Vector3 expected) {
    return IsNear(expected, 1e-4f);
}

namespace vantor {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(Vector3 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace vantor
