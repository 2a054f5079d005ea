/*
 * Describes the plain asset types to the type system; a TextData keeps only raw bytes and decodes
 * them again on each call of Text.
 */
#include "engine/scene/Asset.h"

#include "engine/base/Text.h"
#include "engine/meta/Type.h"

namespace vantor {

const TypeInfo& Asset::KindOfObject() const {
    return TypeOf<Asset>();
}

std::string TextData::Text() const {
    return text::Decode(m_bytes);
}

void Asset::Describe(Type<Asset>& type) {
    VANTOR_PROPERTIES(type, Name);
}

void TextData::Describe(Type<TextData>& type) {
    VANTOR_GETTERS(type, Data, Text);
}

VANTOR_TYPE(Asset);
VANTOR_TYPE(TextData);

}  // namespace vantor
