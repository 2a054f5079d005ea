/*
 * Tests the rotation, smoothing and curve functions against values that can be worked out by hand.
 * The axes follow from the first test: a positive pitch turns forward down, and a positive yaw
 * turns forward to the right.
 */
#include "engine/math/Curve.h"
#include "support/EngineTest.h"

using namespace vantor;

TEST(Quaternion, AppliesRollThenPitchThenYaw) {
    EXPECT_THAT(Quaternion::FromEuler(90, 0, 0) * Vector3::Forward, IsNear(Vector3::Down));
    EXPECT_THAT(Quaternion::FromEuler(0, 90, 0) * Vector3::Forward, IsNear(Vector3::Right));
    // Roll takes right to up, pitch takes up to forward, yaw takes forward to right.
    EXPECT_THAT(Quaternion::FromEuler(90, 90, 90) * Vector3::Right, IsNear(Vector3::Right));
}

TEST(Quaternion, GivesItsAnglesAndItsLookBack) {
    // Includes a pitch of 90 degrees, where yaw and roll turn about the same axis; the angles must
    // come back with the roll at 0.
    for (const Vector3 angles :
         {Vector3{0, 0, 0}, {30, 200, 10}, {330, 45, 270}, {90, 70, 0}, {0, 180, 0}, {5, 10, 180}}) {
        const Quaternion rotation = Quaternion::FromEuler(angles);
        EXPECT_THAT(rotation.Euler(), IsNear(angles, 0.01f));
        EXPECT_LT(Angle(Quaternion::LookAlong(rotation * Vector3::Forward, rotation * Vector3::Up), rotation),
                  0.01f);
    }
    // A zero direction gives no rotation instead of an invalid one, and looking straight up works
    // although it is parallel to the usual up.
    EXPECT_EQ(Quaternion::LookAlong(Vector3::Zero), Quaternion::Identity);
    EXPECT_THAT(Quaternion::LookAlong(Vector3::Up) * Vector3::Forward, IsNear(Vector3::Up));
}

TEST(Quaternion, SlerpTakesTheShortWayAtAnEvenSpeed) {
    const Quaternion from = Quaternion::FromEuler(0, 340, 0), to = Quaternion::FromEuler(0, 100, 0);
    // The short way from 340 to 100 is 120 degrees through 0, and a quarter of it gives 370, which
    // is 10.
    EXPECT_NEAR(Slerp(from, to, 0.25f).Euler().y, 10, 0.01f);
    // Factors above 1 stop at the target.
    EXPECT_NEAR(Slerp(from, to, 7).Euler().y, 100, 0.01f);
}

TEST(SmoothDamp, FollowsACriticallyDampedSpringAndNeverPassesItsTarget) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 100; ++i) value = SmoothDamp(value, 1, velocity, 1, 0.01f);
    // With a smooth time of 1 the spring follows 1 - (1 + 2t) * exp(-2t), which at t = 1 is about
    // 0.594.
    EXPECT_NEAR(value, 1 - 3 * std::exp(-2.0f), 1e-3f);

    // This speed would carry the value far past 1, so the result is held at the target and the
    // speed is cleared.
    velocity = 1000;
    EXPECT_EQ(SmoothDamp(0.9f, 1, velocity, 1, 0.1f), 1);
    EXPECT_EQ(velocity, 0);
}

TEST(Curve, InterpolatesBetweenKeysAndIsLevelOutside) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(0), 10);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
}
