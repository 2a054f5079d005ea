#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/motion/Tween.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"

/// Counts a whole number up or down in the label on its object. `Counter`, the derived class, says how the
/// label shows a number (`WriteNumber`) and what number a text stands for (`ReadNumber`). Scripts rely on
/// the spellings.
template <class Counter>
class LabelNumberTween : public vantor::Tween {
public:
    /// Starts or restarts the tween on the label's object from the number that it shows to `number`. With
    /// no duration it shows the end at once and stays disabled.
    static vantor::Ref<Counter> Begin(vantor::Ref<vantor::Label> label, float duration, std::int64_t number);

    std::int64_t from = 100;
    std::int64_t to = 100;

    /// A text that is no number is a FormatError.
    std::int64_t value() { return Counter::ReadNumber(Target()->Text()); }
    void SetValue(std::int64_t number) { Target()->SetText(Counter::WriteNumber(number)); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    /// What both counting tweens offer the script.
    static void DescribeCounting(vantor::Type<Counter>& type);

    void Show(float factor) override;

private:
    vantor::Ref<vantor::Label> Target();

    vantor::Ref<vantor::Label> mWidget;
};

/// Counts a combat number. Large numbers are shown in ten-thousands or hundreds of millions, whose unit is a
/// sprite beside the label that all combat tweens share. Numbers are written with comma grouping and a
/// decimal point on every device.
class TweenCombatText : public LabelNumberTween<TweenCombatText> {
public:
    static void Describe(vantor::Type<TweenCombatText>& type);

    static inline std::string m_WanSpriteName = "mainui_wan";
    static inline std::string m_YiSpriteName = "mainui_yi";
    static inline std::string m_curSpriteName;
    /// The unit sprite: the sprite on the first child of the first combat tween that woke.
    static inline vantor::Ref<vantor::Sprite> m_UnitOfMeasurement;

    /// The text of a number, and the unit sprite's name for it.
    static std::string GetCombatString(std::int64_t number);
    /// The number that a text stands for, by the unit sprite's name. A text that is no number is a
    /// FormatError.
    static std::int64_t GetCombatFromText(const std::string& text);

    static std::string WriteNumber(std::int64_t number) { return GetCombatString(number); }
    static std::int64_t ReadNumber(const std::string& text) { return GetCombatFromText(text); }

protected:
    void OnWake() override;
};

/// Counts a plain number, written in decimal digits.
class TweenText : public LabelNumberTween<TweenText> {
public:
    static void Describe(vantor::Type<TweenText>& type);

    static std::string WriteNumber(std::int64_t number) { return std::to_string(number); }
    static std::int64_t ReadNumber(const std::string& text);
};

extern template class LabelNumberTween<TweenCombatText>;
extern template class LabelNumberTween<TweenText>;

/// Tweens a float property of the renderer on its object, for that renderer alone.
class TweenRenderer : public vantor::Tween {
public:
    static void Describe(vantor::Type<TweenRenderer>& type);

    float from = 0;
    float to = 1;
    std::string rendererParam;  ///< The name of the property.

    float value();
    void SetValue(float number);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnWake() override;
    void Show(float factor) override;

private:
    vantor::Ref<vantor::Renderer> Target();

    vantor::Ref<vantor::Renderer> mRenderer;
};
