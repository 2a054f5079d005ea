#pragma once

#include "engine/ui/input/EventCallback.h"
#include "engine/ui/widgets/Label.h"

namespace vantor {

/// A text that the player edits while its object is selected, on the on-screen keyboard where there is one.
/// It takes over its label, whose own text becomes the hint that an empty input shows. What is typed is
/// never read as markup.
class TextInput : public Component {
public:
    static void Describe(Type<TextInput>& type);

    Ref<Label> label;        ///< The first on or below its object when empty.
    int characterLimit = 0;  ///< 0 is none.
    bool isPassword = false;
    bool isMultiline = false;  ///< Return then begins a line rather than submits.
    CallbackList onChange;
    CallbackList onSubmit;

    std::string Value() const;
    void SetValue(std::string_view text);
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool isSelected);
    /// Whether the on-screen keyboard is up for this input.
    bool IsKeyboardVisible() const;
    void Submit() { EventCallback::ExecuteAll(onSubmit); }

protected:
    virtual void OnSelect(bool isSelected);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void EditByKeys();
    /// Replaces the characters from `begin` to `end`, and puts the caret after the new ones.
    void Replace(size_t begin, size_t end, std::string_view text);
    void Show();
    /// The characters that fit in the label, around the caret.
    std::u32string_view Window(std::u32string_view text);

    std::u32string m_text;
    std::optional<std::string> m_hint;
    size_t m_caret = 0;
    size_t m_firstShown = 0;
    float m_blinkStart = 0;
    int m_caretInLabel = 0;
    bool m_isAwake = false;
    bool m_isSelected = false;
};

}  // namespace vantor
