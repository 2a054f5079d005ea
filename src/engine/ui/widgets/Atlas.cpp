/*
 * Ties the ".atlas" and ".sprite" extensions to decoders for the two asset types, and describes
 * the fields of both. SpriteFrame is described as a value, so that frames can sit inside either
 * asset.
 */
#include "engine/ui/widgets/Atlas.h"

#include "engine/meta/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetKind.h"

namespace vantor {
namespace {

const AssetKind kAtlasKind({".atlas"}, DecodeDescribed<Atlas>);
const AssetKind kSpriteKind({".sprite"}, DecodeDescribed<SpriteAsset>);

}  // namespace

void Atlas::Describe(Type<Atlas>& type) {
    VANTOR_MEMBERS(type, texture, material, sprites, Has);
}

void SpriteAsset::Describe(Type<SpriteAsset>& type) {
    VANTOR_MEMBERS(type, texture, frame);
}

VANTOR_TYPE(SpriteFrame, [](Type<SpriteFrame>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, rect, border);
});
VANTOR_TYPE(Atlas);
VANTOR_TYPE(SpriteAsset);

}  // namespace vantor
