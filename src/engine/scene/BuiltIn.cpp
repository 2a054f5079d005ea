/*
 * Finds packaged resources through one shared source, made on first use.
 */
#include "engine/scene/BuiltIn.h"

#include "engine/meta/Type.h"
#include "engine/scene/FolderSource.h"

namespace vantor {

Ref<Object> BuiltIn::LoadOfType(std::string_view path, const TypeInfo* type) {
    return Source()->Find(path, type ? *type : TypeOf<Object>());
}

const std::shared_ptr<AssetSource>& BuiltIn::Source() {
    // Neither the pointer nor its target is ever deleted, so the source stays usable while other
    // statics are destroyed at exit.
    static const auto* const source =
        new std::shared_ptr<AssetSource>(std::make_shared<FolderSource>("Resources/"));
    return *source;
}

VANTOR_TYPE(BuiltIn,
            [](Type<BuiltIn>& type) { type.Member("LoadOfType", &BuiltIn::LoadOfType, "path, type"); });

}  // namespace vantor
