/*
 * Puts the component's ten lists into its type description, under the same names as in C++.
 */
#include "host/AttributeList.h"

#include "engine/meta/Type.h"

void AttributeList::Describe(vantor::Type<AttributeList>& type) {
    VANTOR_MEMBERS(type, m_lstGameObj, m_lstLabel, m_lstSprite, m_lstTexture, m_lstUIButton, m_lstIntValue,
                   m_lstFloatValue, m_lstFont, m_lstAnimCurve, m_AnimaControl);
}

VANTOR_TYPE(AttributeList);
