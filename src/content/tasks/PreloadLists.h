#pragma once

#include "host/AttributeList.h"

// Components whose values come with their scene data, for the script to read.

struct PrefabItem {
    vantor::Ref<vantor::SceneObject> mPrefab;
    vantor::Ref<vantor::Transform> mRootTr;
    std::string compName;
    int nCount = 0;
};

/// Templates that the script makes pools of. Its object survives scene loads.
class PrefabCollections : public vantor::Component {
public:
    std::vector<std::shared_ptr<PrefabItem>> mItems;

private:
    void OnWake() override { Owner()->KeepAcrossScenes(); }
};

/// What to load ahead of need. `m_lstPreload` and `m_Font` are taken from its object's AttributeList.
class PreloadLst : public vantor::Component {
public:
    using Objects = std::vector<vantor::Ref<vantor::SceneObject>>;

    Objects m_lstPreload;
    Objects m_lstItemIcon;
    Objects m_lstTitleIcon;
    Objects m_lstSkillIcon;
    Objects m_lstMainUI;
    vantor::Ref<vantor::Font> m_Font;
    vantor::Ref<AttributeList> m_AttriList;

private:
    void OnWake() override;
};
