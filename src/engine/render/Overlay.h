#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantor {

/// A component that draws developers' read-outs over the finished picture, anew in every frame.
class Overlay : public Component {
public:
    static void Describe(Type<Overlay>&) {}

    struct TextStyle {
        Color color = Color::White;
        float size = 16;  ///< The height of a line, in pixels.
    };

    /// Has every running overlay draw. The frame loop calls this.
    static void DrawAll();

protected:
    /// Called in each frame that is drawn.
    virtual void OnOverlay() = 0;

    /// Puts a text below what came before, starting at the top left corner of the screen. For OnOverlay.
    static void Label(std::string_view text, const TextStyle& style);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantor
