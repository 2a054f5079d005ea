/*
 * Turns a tween's progress into changing text on a label, or into a changing float on a renderer.
 * For the two label counters, `Show` blends `from` and `to`, `SetValue` has the counter write the
 * result as text, and `value` parses the label's text back, so the label itself holds the current
 * number. The combat counter splits its output between the text and one unit sprite kept in static
 * state, and its reading depends on the name that this sprite carries at the time.
 */
#include "widgets/small/TextTweens.h"

#include <fmt/format.h>
#include <cfenv>
#include <charconv>

#include "engine/base/PropertyId.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace {

constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredThousand = 100'000;
constexpr std::int64_t kHundredMillion = 100'000'000;

/// Fixed decimals with a comma between groups of three digits.
std::string Grouped(float number, int decimals) {
    std::string text = fmt::format("{:.{}f}", number, decimals);
    // The sign is left out of the grouping, so that no comma follows a minus: "-123456" becomes
    // "-123,456". Commas go in from the right, which keeps the positions still to come valid:
    // "1234567.50" becomes "1234,567.50", then "1,234,567.50".
    const size_t sign = text.starts_with('-') ? 1 : 0;
    const size_t point = text.find('.');
    for (size_t at = point == std::string::npos ? text.size() : point; at > sign + 3; at -= 3)
        text.insert(at - 3, ",");
    return text;
}

std::int64_t ParseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a", an empty text and a number beyond 64 bits are all
    // refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw FormatError("\"{}\" is not a whole number", text);
    return number;
}

float ParseFloat(std::string_view text) {
    std::string digits(text);
    // `Grouped` writes commas that `from_chars` would stop at, so "1,234.5" is read as 1234.5. The
    // error below still quotes the text as it was given.
    std::erase(digits, ',');
    float number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw FormatError("\"{}\" is not a number", text);
    }
    return number;
}

}  // namespace

std::string TweenCombatText::GetCombatString(std::int64_t number) {
    std::string text;
    // The integer division cuts the surplus digits before formatting, so a number is not rounded
    // up: 123456789 gives 1234, then "1.234"; 123456 gives 1234, then "12.34". The second form
    // starts at 100000, so 99999 is still written in full, as are negative numbers.
    if (number >= kHundredMillion) {
        m_curSpriteName = m_YiSpriteName;
        text = Grouped(static_cast<float>(number / kHundredThousand) / 1000, 3);
    } else if (number >= kHundredThousand) {
        m_curSpriteName = m_WanSpriteName;
        text = Grouped(static_cast<float>(number / 100) / 100, 2);
    } else {
        m_curSpriteName.clear();
        text = std::to_string(number);
    }
    if (m_UnitOfMeasurement) m_UnitOfMeasurement->SetSpriteName(m_curSpriteName);
    return text;
}

std::int64_t TweenCombatText::GetCombatFromText(const std::string& text) {
    // The scale comes from the sprite's name, not from the text. Without a sprite, or with a name
    // that holds neither unit, the text must be a plain whole number.
    const std::string unit = m_UnitOfMeasurement ? m_UnitOfMeasurement->SpriteName() : std::string();
    std::int64_t multiplier = 0;
    if (unit.find(m_WanSpriteName) != std::string::npos) {
        multiplier = kTenThousand;
    } else if (unit.find(m_YiSpriteName) != std::string::npos) {
        multiplier = kHundredMillion;
    }
    if (multiplier == 0) return ParseInteger(text);
    // The last character is dropped, as stored views expect.
    const float scaled = ParseFloat(std::string_view(text).substr(0, text.empty() ? 0 : text.size() - 1)) *
                         static_cast<float>(multiplier);
    // Halves go to the even neighbour, which is the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(scaled)));
}

template <class Counter>
Ref<Label> LabelNumberTween<Counter>::Target() {
    if (!mWidget) mWidget = Owner()->template Get<Label>();
    if (!mWidget) throw MissingObjectError("The number tween on {} has no label", Owner()->Name());
    return mWidget;
}

// Because of the cut, a count from 0 to 10 still shows 9 at a factor of 0.99 and reaches 10 at a
// factor of 1.
template <class Counter>
void LabelNumberTween<Counter>::Show(float factor) {
    // (1 - f) from + f to, in single precision, cut towards zero.
    SetValue(
        static_cast<std::int64_t>((1 - factor) * static_cast<float>(from) + static_cast<float>(to) * factor));
}

template <class Counter>
Ref<Counter> LabelNumberTween<Counter>::Begin(Ref<Label> label, float duration, std::int64_t number) {
    // Read first: a label that shows no number is refused before any tween starts on it.
    const std::int64_t shown = Counter::ReadNumber(label->Text());
    const Ref<Counter> tween = Tween::Begin<Counter>(label->Owner(), duration);
    tween->from = shown;
    tween->to = number;
    if (duration <= 0) {
        tween->Sample(1);
        tween->SetEnabled(false);
    }
    return tween;
}

template <class Counter>
void LabelNumberTween<Counter>::DescribeCounting(Type<Counter>& type) {
    type.template Base<Tween>();
    VANTOR_MEMBERS(type, from, to);
    type.Property("value", &Counter::value, &Counter::SetValue);
    type.Property("num", &Counter::value, &Counter::SetValue);
    type.Member("Begin", &Counter::Begin, "label, duration, num");
}

// The header declares both instantiations extern, so their code comes from here. These lines must
// follow the member definitions above, and a further counter needs its own.
template class LabelNumberTween<TweenCombatText>;
template class LabelNumberTween<TweenText>;

void TweenCombatText::OnWake() {
    // The first tween to find a sprite serves all later ones; a tween without children leaves the
    // search to the next.
    if (m_UnitOfMeasurement || GetTransform()->ChildCount() == 0) return;
    m_UnitOfMeasurement = GetTransform()->Child(0)->Owner()->Get<Sprite>();
}

void TweenCombatText::Describe(Type<TweenCombatText>& type) {
    DescribeCounting(type);
    VANTOR_MEMBERS(type, m_WanSpriteName, m_YiSpriteName, m_curSpriteName, m_UnitOfMeasurement);
    type.Member("GetCombatString", &TweenCombatText::GetCombatString, "num");
    type.Member("GetCombatFromText", &TweenCombatText::GetCombatFromText, "text");
}

VANTOR_TYPE(TweenCombatText);

// Defined here because `ParseInteger` is local to this file.
std::int64_t TweenText::ReadNumber(const std::string& text) {
    return ParseInteger(text);
}

void TweenText::Describe(Type<TweenText>& type) {
    DescribeCounting(type);
}

VANTOR_TYPE(TweenText);

void TweenRenderer::OnWake() {
    mRenderer = Owner()->Get<Renderer>();
}

Ref<Renderer> TweenRenderer::Target() {
    // Covers a call that comes before `OnWake`, such as a script reading `value`.
    if (!mRenderer) mRenderer = Owner()->Get<Renderer>();
    return mRenderer;
}

float TweenRenderer::value() {
    return Target()->Properties().GetFloat(PropertyId(rendererParam));
}

void TweenRenderer::SetValue(float number) {
    Target()->Properties().SetFloat(PropertyId(rendererParam), number);
}

void TweenRenderer::Show(float factor) {
    SetValue((1 - factor) * from + to * factor);
}

void TweenRenderer::Describe(Type<TweenRenderer>& type) {
    type.Base<Tween>();
    VANTOR_MEMBERS(type, from, to, rendererParam);
    type.Property("value", &TweenRenderer::value, &TweenRenderer::SetValue);
}

VANTOR_TYPE(TweenRenderer);
