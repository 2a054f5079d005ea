#pragma once

#include "engine/scene/AssetKind.h"

namespace vantor {

/// The files below a folder of the app package as assets, by paths with or without their extension.
/// Each is loaded on first use and then kept; a damaged one logs an error, once. Main thread only.
class FolderSource : public AssetSource, public std::enable_shared_from_this<FolderSource> {
public:
    /// `folder` is empty or ends with "/".
    explicit FolderSource(std::string folder) : m_folder(std::move(folder)) {}

    Ref<Object> Find(std::string_view reference, const TypeInfo& type) override;
    bool IsKnownDamaged(std::string_view reference) const override;

private:
    const LoadedAsset& Load(const std::string& path);

    std::string m_folder;
    std::map<std::string, LoadedAsset> m_byPath;
    std::vector<std::string> m_damaged;
};

}  // namespace vantor
