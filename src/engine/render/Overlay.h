#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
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

    /// Where a pointer must go to press the control that showed this text in the last frame drawn, in
    /// pixels from the bottom left corner, as touches are; none when no control showed it.
    static std::optional<Vector2> ControlAt(std::string_view text);

protected:
    /// Called in each frame that is drawn.
    virtual void OnOverlay() = 0;

    /// Puts a text below what came before, starting at the top left corner of the screen, in at least
    /// `width` pixels. For OnOverlay.
    static void Label(std::string_view text, const TextStyle& style, float width = 0);

    // Controls for OnOverlay. Rectangles are pixels from the top left corner of the screen, or of the
    // window or area that they are drawn in; controls without one follow one another downwards.

    /// A window, tinted, with its contents. A draggable one moves with a pointer pressed on it; the
    /// rectangle after this frame's move comes back.
    static Rect Window(int id, const Rect& rect, const Color& tint, bool isDraggable,
                       const std::function<void()>& contents);
    /// A text centred in a rectangle.
    static void LabelIn(const Rect& rect, std::string_view text, const TextStyle& style);
    /// Controls inside follow one another from the top of the rectangle.
    static void BeginArea(const Rect& rect);
    static void EndArea();
    /// Controls inside stand side by side.
    static void BeginRow();
    static void EndRow();
    /// Whether it was pressed. A width of 0 fits the text; `id` tells apart buttons of one text.
    static bool Button(std::string_view text, float width = 0, int id = 0);
    static bool Toggle(bool isOn, std::string_view text);
    /// A line of text that the player can edit.
    static void TextField(std::string& text, float width = 0);
    /// A text that scrolls when it is longer than the rectangle's size.
    static void TextArea(std::string_view text, Vector2 size);
    /// The text's size and alignment (0 to 1 across and down) in every button from now on.
    static void SetButtonStyle(float size, Vector2 alignment);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantor
