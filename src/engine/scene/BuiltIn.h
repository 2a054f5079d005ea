#pragma once

#include "engine/scene/Asset.h"

namespace vantor {

class AssetSource;

/// The resources that ship in the app package's "Resources" folder. Each is loaded on first use and
/// then kept. Main thread only.
class BuiltIn {
public:
    /// The resource at a path with or without its extension, such as "Tips/UpdateTips". Empty when
    /// there is none of that type; a damaged one also logs an error, once.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>::Unchecked(LoadOfType(path, &TypeOf<T>()));
    }
    /// Any type will do when `type` is null.
    static Ref<Object> LoadOfType(std::string_view path, const TypeInfo* type);

    static const std::shared_ptr<AssetSource>& Source();
};

}  // namespace vantor
