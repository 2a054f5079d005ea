/*
 * Fills a preload component from the AttributeList on the same object when it wakes, and registers
 * the list types for scripts.
 */
#include "content/tasks/PreloadLists.h"

#include "engine/meta/Type.h"

void PreloadLst::OnWake() {
    m_AttriList = Owner()->Get<AttributeList>();
    m_lstPreload = m_AttriList->m_lstGameObj;
    // Empty entries are dropped from this copy only; the AttributeList keeps them.
    std::erase_if(m_lstPreload, [](vantor::Handle object) { return !object; });
    // An empty font list leaves `m_Font` as it was.
    if (!m_AttriList->m_lstFont.empty()) m_Font = m_AttriList->m_lstFont.front();
}

VANTOR_TYPE(PrefabItem, [](vantor::Type<PrefabItem>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, mPrefab, mRootTr, compName, nCount);
});
VANTOR_TYPE(PrefabCollections, [](auto& type) { VANTOR_MEMBERS(type, mItems); });
VANTOR_TYPE(PreloadLst, [](auto& type) {
    VANTOR_MEMBERS(type, m_lstPreload, m_lstItemIcon, m_lstTitleIcon, m_lstSkillIcon, m_lstMainUI, m_Font,
                   m_AttriList);
});
