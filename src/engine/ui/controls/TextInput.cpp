/*
 * Keeps an edited text as whole code points and shows the part of it that fits in a label, with a
 * blinking caret. While the input is selected, typed text and editing keys go each frame through
 * Replace, which filters, limits and stores characters, and Show then redraws the label. Selection
 * is requested from InterfaceCamera, but m_isSelected changes only in OnSelect.
 */
#include "engine/ui/controls/TextInput.h"

#include <unicode/unistr.h>

#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/device/ScreenKeyboard.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "engine/ui/input/InterfaceCamera.h"

namespace vantor {
namespace {

constexpr float kBlinkSeconds = 1;

icu::UnicodeString ToUtf16(std::u32string_view text) {
    icu::UnicodeString converted;
    for (const char32_t character : text) converted.append(static_cast<UChar32>(character));
    return converted;
}

std::string ToUtf8(std::u32string_view text) {
    std::string converted;
    return ToUtf16(text).toUTF8String(converted);
}

/// Without control characters, but for line feeds where they are wanted.
std::u32string Printable(std::string_view utf8, bool keepsLineFeeds) {
    const auto text = icu::UnicodeString::fromUTF8(utf8);
    std::u32string kept;
    // Steps by code points rather than UTF-16 units, so a surrogate pair becomes one character and
    // one step of the caret.
    for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 character = text.char32At(at);
        // Tabs and carriage returns are dropped too, so a pasted "\r\n" leaves one line feed in a
        // multiline input and nothing in a single-line one.
        if (character >= ' ' || (character == '\n' && keepsLineFeeds)) kept += character;
    }
    return kept;
}

}  // namespace

std::string TextInput::Value() const {
    return ToUtf8(m_text);
}

void TextInput::SetValue(std::string_view text) {
    Replace(0, m_text.size(), text);
}

void TextInput::SetIsSelected(bool isSelected) {
    if (isSelected != m_isSelected) InterfaceCamera::SetSelectedObject(isSelected ? Owner() : nullptr);
}

bool TextInput::IsKeyboardVisible() const {
    return m_isSelected && ScreenKeyboard::IsVisible();
}

void TextInput::OnWake() {
    m_isAwake = true;
    if (!label) label = Owner()->GetInChildren<Label>(true);
    if (!label) return;
    label->SetSupportEncoding(false);
    if (label->OverflowMethod() == TextOverflow::ShrinkContent && !isMultiline) {
        label->SetOverflowMethod(TextOverflow::ClampContent);
    }
}

void TextInput::OnFirstFrame() {
    Show();
}

void TextInput::OnDisable() {
    if (!m_isSelected) return;
    InterfaceCamera::SetSelectedObject(nullptr);
    // An inactive object hears no messages.
    if (m_isSelected) OnSelect(false);
}

void TextInput::OnSelect(bool isSelected) {
    // A component that is not running refuses the selection. The caret goes to the end of the text
    // in either case.
    m_isSelected = isSelected && IsRunning();
    m_caret = m_text.size();
    if (ScreenKeyboard::IsSupported())
        m_isSelected ? ScreenKeyboard::Open(isMultiline) : ScreenKeyboard::Close();
    Show();
}

void TextInput::OnFrame() {
    if (!m_isSelected) return;
    if (!Input::TypedText().empty()) Replace(m_caret, m_caret, Input::TypedText());
    EditByKeys();
    // Asked again, because Replace runs onChange, whose callbacks may have deselected the input.
    // Show has then hidden the caret, and it must not come back.
    if (label && m_isSelected) {
        // The caret is lit for the first half of each period. Show restarts the period, so the
        // caret is visible right after an edit or a move.
        const bool isLit = Wrap(Clock::UnscaledTime() - m_blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
        label->SetCaret(isLit ? m_caretInLabel : -1);
    }

    const bool isDone = Input::WasTyped(Key::Return) && !isMultiline;
    const bool hasLostKeyboard = ScreenKeyboard::IsSupported() && !ScreenKeyboard::IsVisible();
    // Escape and a closed on-screen keyboard end the editing without submitting. On Return the
    // selection is given up before Submit, so a callback that selects an input again has the last
    // word.
    if (isDone || hasLostKeyboard || Input::WasPressed(Key::Escape)) SetIsSelected(false);
    if (isDone) Submit();
}

void TextInput::EditByKeys() {
    // At the start of the text this equals the caret, so Backspace there replaces an empty range
    // instead of wrapping below zero. `after` does the same for Delete at the end.
    const size_t before = m_caret - (m_caret > 0);
    const size_t after = std::min(m_caret + 1, m_text.size());
    const std::pair<Key, size_t> moves[] = {
        {Key::Left, before}, {Key::Right, after}, {Key::Home, 0}, {Key::End, m_text.size()}};
    for (const auto& [key, place] : moves) {
        if (!Input::WasTyped(key)) continue;
        m_caret = place;
        // Only one of these keys acts in a frame, because `before` and `after` no longer match the
        // caret once it has moved.
        return Show();
    }

    if (Input::WasTyped(Key::Backspace)) return Replace(before, m_caret, "");
    if (Input::WasTyped(Key::Delete)) return Replace(m_caret, after, "");
    if (Input::WasTyped(Key::Return) && isMultiline) return Replace(m_caret, m_caret, "\n");
    if (Input::IsHeld(Key::Control) && Input::WasPressed(Key::V))
        Replace(m_caret, m_caret, Clipboard::Text());
}

void TextInput::Replace(size_t begin, size_t end, std::string_view text) {
    std::u32string added = Printable(text, isMultiline);
    if (characterLimit > 0) {
        // What remains of the old text is capped at the limit, or the unsigned subtraction below
        // would wrap when the text is already longer. With a limit of 10, replacing 2 of 8
        // characters by 6 keeps 6, leaves room for 4 and cuts the last 2.
        const size_t kept = std::min<size_t>(m_text.size() - (end - begin), characterLimit);
        added.resize(std::min(added.size(), characterLimit - kept));
    }
    // Compared before the text is overwritten. Putting in the same characters still moves the
    // caret, but does not run onChange.
    const bool isChange = m_text.compare(begin, end - begin, added) != 0;
    m_text.replace(begin, end - begin, added);
    m_caret = begin + added.size();
    // A value set before waking is only stored, since the label may not be found yet. OnFirstFrame
    // shows it.
    if (!m_isAwake) return;
    Show();
    if (isChange) EventCallback::ExecuteAll(onChange);
}

void TextInput::Show() {
    if (!label) return;
    // Not on waking: the label may yet have to fetch its text.
    if (!m_hint) m_hint = label->Text();
    label->SetCaret(-1);
    if (m_text.empty() && !m_isSelected) return label->SetText(*m_hint);

    // One asterisk stands for each code point, so the caret and window indices hold for both
    // strings.
    const std::u32string text = isPassword ? std::u32string(m_text.size(), U'*') : m_text;
    const std::u32string_view shown = Window(text);
    label->SetText(ToUtf8(shown));
    // Window must have run by now, as it sets m_firstShown, which is never past the caret. The
    // label's caret counts UTF-16 units, so an emoji before it adds two here but one to m_caret.
    m_caretInLabel = ToUtf16(shown.substr(0, m_caret - m_firstShown)).length();
    m_blinkStart = Clock::UnscaledTime();
}

std::u32string_view TextInput::Window(std::u32string_view text) {
    const size_t anchor = m_isSelected ? m_caret : 0;
    if (isMultiline || label->OverflowMethod() != TextOverflow::ClampContent) {
        m_firstShown = 0;
        return text;
    }
    const auto fits = [&](size_t begin, size_t end) {
        return label->WidthOf(ToUtf8(text.substr(begin, end - begin))) <= label->Width();
    };
    // The window moves only when the caret would leave it, or when the text's end leaves room.
    const size_t earliest = anchor == text.size() ? 0 : std::min(m_firstShown, anchor);
    // Both ends start at the anchor and grow while the text fits, first backward, then forward.
    // With room for 5 equal characters out of 20, m_firstShown 3 and the caret at 6, the window is
    // 3 to 8. Moving the caret to 9 makes it 4 to 9.
    size_t begin = anchor;
    size_t end = anchor;
    while (begin > earliest && fits(begin - 1, end)) --begin;
    while (end < text.size() && fits(begin, end + 1)) ++end;
    m_firstShown = begin;
    return text.substr(begin, end - begin);
}

void TextInput::Describe(Type<TextInput>& type) {
    VANTOR_MEMBERS(type, label, characterLimit, isPassword, isMultiline, onChange, onSubmit, Submit,
                   OnSelect);
    VANTOR_STORED_PROPERTIES(type, Value);
    VANTOR_PROPERTIES(type, IsSelected);
    VANTOR_GETTERS(type, IsKeyboardVisible);
}

VANTOR_TYPE(TextInput);

}  // namespace vantor
