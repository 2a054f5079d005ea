#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
class Label;
class Sprite;
}  // namespace vantor

/// The labels and icons of a story's interface, which the script fills.
class USSetLabel : public vantor::Component {
public:
    static void Describe(vantor::Type<USSetLabel>& type);

    vantor::Ref<vantor::Sprite> m_Sprite1;
    vantor::Ref<vantor::Sprite> m_Sprite2;
    vantor::Ref<vantor::Label> m_Label1;

    /// The sprite names of `m_Sprite1` and `m_Sprite2`, each when it is set.
    void SetLabel(const std::string& label, const std::string& label2);
    /// The text of `m_Label1`, when it is set.
    void SetLabel(const std::string& str);
};

/// Texts recorded on a story's objects for the script.
class USMaterialRecord : public vantor::Component {
public:
    static void Describe(vantor::Type<USMaterialRecord>& type);

    std::string MaterialPath;
    std::string MeshPath;
    std::string MeshName;
};

class USTools {
public:
    static void Describe(vantor::Type<USTools>& type);

    /// Sets the layer of `go` and, depth first, of every descendant.
    static void ChangeLayers(vantor::Ref<vantor::SceneObject> go, int layer);
};
