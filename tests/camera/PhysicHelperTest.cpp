/*
 * Injects touches on the Android profile and checks what the mouse queries make of them: the first
 * finger presses button 0 for one frame, and its position comes back with z at 0.
 */
#include "camera/PhysicHelper.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

class PhysicHelperTest : public EngineTest {
protected:
    PhysicHelperTest() { world.options.device = DeviceProfile::Android; }
};

TEST_F(PhysicHelperTest, OnAPhoneTheFirstFingerDownIsTheLeftButtonForOneFrame) {
    const PhysicHelper helper;
    Input::Inject(InputEvent::TouchDown({30, 40}, 5));
    world.Step();
    EXPECT_TRUE(helper.GetMouseButtonDown(0));
    EXPECT_FALSE(helper.GetMouseButtonDown(1));
    EXPECT_THAT(helper.GetInputMousePostion(), IsNear(Vector3{30, 40, 0}));

    Input::Inject(InputEvent::TouchDown({60, 40}, 6));
    world.Step();
    EXPECT_FALSE(helper.GetMouseButtonDown(0)) << "a second finger, with the first held";
}

}  // namespace
