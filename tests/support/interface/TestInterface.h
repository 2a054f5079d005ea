#pragma once

#include "engine/ui/input/InterfaceCamera.h"
#include "engine/ui/layout/InterfaceRoot.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "support/core/TestWorld.h"

/// An interface root with its camera, where a unit is a pixel and (0, 0) is the middle of the screen; and
/// the gestures of one finger on it. Link test_interface.
class TestInterface {
public:
    /// The world must have been started.
    explicit TestInterface(TestWorld& world);

    /// A new object with a `T`, below `parent` or else the root.
    template <class T>
    vantor::Ref<T> Add(vantor::Vector2 position = {}, vantor::Ref<vantor::Component> parent = nullptr) {
        const auto object =
            vantor::SceneObject::Create("Part", (parent ? parent->Owner() : root->Owner())->GetTransform());
        object->GetTransform()->SetLocalPosition(WithZ(position));
        return object->Add<T>();
    }
    /// A sprite of `atlas` that can be touched.
    vantor::Ref<vantor::Sprite> AddSprite(std::string name, vantor::Vector2 position, vantor::Vector2 size,
                                          vantor::Ref<vantor::Component> parent = nullptr);
    vantor::Ref<vantor::Panel> AddClippingPanel(vantor::Vector2 position, vantor::Vector2 size,
                                                vantor::Ref<vantor::Component> parent = nullptr);

    static vantor::Vector2 ToScreen(vantor::Vector2 point);
    // Each runs the frames that it takes.
    void Press(vantor::Vector2 point);
    /// Moves the finger by `step` in each frame.
    void Move(vantor::Vector2 step, int frames = 1);
    void Release();
    void Click(vantor::Vector2 point);

    vantor::Ref<vantor::InterfaceRoot> root;
    vantor::Ref<vantor::Camera> camera;
    /// The sprites "white", "red", "green" and "blue", and "frame": green within a red border of 2 pixels.
    vantor::Ref<vantor::Atlas> atlas;

private:
    TestWorld& m_world;
    vantor::Vector2 m_finger;
};
