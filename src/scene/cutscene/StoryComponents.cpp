/*
 * Gives the script components to fill a story's labels and icons, to read recorded texts and to
 * change layers. The work is small: setters that tolerate unset targets and a forward to
 * USGameSetMainPlayer.
 */
#include "scene/cutscene/StoryComponents.h"

#include "engine/meta/Type.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "scene/cutscene/StoryEvents.h"

using namespace vantor;

void USSetLabel::SetLabel(const std::string& label, const std::string& label2) {
    if (m_Sprite1) m_Sprite1->SetSpriteName(label);
    if (m_Sprite2) m_Sprite2->SetSpriteName(label2);
}

void USSetLabel::SetLabel(const std::string& str) {
    if (m_Label1) m_Label1->SetText(str);
}

void USSetLabel::Describe(Type<USSetLabel>& type) {
    VANTOR_MEMBERS(type, m_Sprite1, m_Sprite2, m_Label1);
    // Both overloads share one script name, and the casts pick which is meant. Two strings set
    // sprite names, while a single string sets the label's text.
    type.Member(
        "SetLabel",
        static_cast<void (USSetLabel::*)(const std::string&, const std::string&)>(&USSetLabel::SetLabel),
        "label, label2");
    type.Member("SetLabel", static_cast<void (USSetLabel::*)(const std::string&)>(&USSetLabel::SetLabel),
                "str");
}

void USMaterialRecord::Describe(Type<USMaterialRecord>& type) {
    VANTOR_MEMBERS(type, MaterialPath, MeshPath, MeshName);
}

void USTools::ChangeLayers(Ref<SceneObject> go, int layer) {
    USGameSetMainPlayer::ChangeLayers(go, layer);
}

void USTools::Describe(Type<USTools>& type) {
    type.Member("ChangeLayers", &USTools::ChangeLayers, "go, layer");
}

VANTOR_TYPE(USSetLabel);
VANTOR_TYPE(USMaterialRecord);
VANTOR_TYPE(USTools);
