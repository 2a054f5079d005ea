/*
 * Declares a component made of plain public lists, with no logic of its own beyond describing
 * them.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
class AnimationController;
class Button;
class Font;
class Label;
class Sprite;
class TextureWidget;
}  // namespace vantor

/// Lists that scene data fills, for other components and the script to read by index.
class AttributeList : public vantor::Component {
public:
    static void Describe(vantor::Type<AttributeList>& type);

    // Readers know an entry by its index alone, so inserting or reordering entries shifts what
    // later indexes mean.
    std::vector<vantor::Ref<vantor::SceneObject>> m_lstGameObj;
    std::vector<vantor::Ref<vantor::Label>> m_lstLabel;
    std::vector<vantor::Ref<vantor::Sprite>> m_lstSprite;
    std::vector<vantor::Ref<vantor::TextureWidget>> m_lstTexture;
    std::vector<vantor::Ref<vantor::Button>> m_lstUIButton;
    std::vector<int> m_lstIntValue;
    std::vector<float> m_lstFloatValue;
    std::vector<vantor::Ref<vantor::Font>> m_lstFont;
    std::vector<vantor::Curve> m_lstAnimCurve;
    // Lacks the m_lst prefix of the others; Describe lists it in this spelling, so a rename
    // touches both.
    std::vector<vantor::Ref<vantor::AnimationController>> m_AnimaControl;
};
