#pragma once

#include <map>

#include "engine/math/Shapes.h"
#include "engine/scene/Asset.h"

namespace vantor {

class Material;
class Texture;

/// A part of a texture, in pixels from its bottom left corner.
struct SpriteFrame {
    Rect rect;       ///< The whole texture when empty.
    Vector4 border;  ///< Left, bottom, right and top: the edges that a sliced picture does not stretch.
};

/// Many named sprites in one texture, which can so be drawn together. An ".atlas" file is its JSON.
class Atlas : public Asset {
public:
    static void Describe(Type<Atlas>& type);

    Ref<Texture> texture;
    Ref<Material> material;  ///< For its sprites that have none of their own; may be empty.
    std::map<std::string, SpriteFrame> sprites;

    bool Has(const std::string& name) const { return sprites.contains(name); }
};

/// One sprite that is an asset of its own. A ".sprite" file is its JSON.
class SpriteAsset : public Asset {
public:
    static void Describe(Type<SpriteAsset>& type);

    Ref<Texture> texture;
    SpriteFrame frame;
};

}  // namespace vantor
