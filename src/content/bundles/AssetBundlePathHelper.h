#pragma once

#include <string>
#include <string_view>

/// Where bundle files lie.
class AssetBundlePathHelper {
public:
    /// A shared helper. The bundle manager has one of its own.
    static AssetBundlePathHelper& instance();

    /// Replaces the editor's bundle folder when not empty.
    static inline std::string NewBundleSavePath;

    std::string BundleSavePathEncry = "StreamingAssets/AssetBundlesEncry";
    std::string BundleCacheDir;     ///< Downloaded updates. Start-up sets it.
    std::string PkgBundleCacheDir;  ///< The package updater's folder. Start-up sets it.
    std::string WEBGL_AB_CDN;

    std::string BundleSaveDirName() const { return "AssetBundles"; }
    std::string BundleSavePath() const;
    std::string HashCacheSaveFile() const { return "Assets/AssetBundles/cache.txt"; }
    std::string DependFileName() const { return "dep.all"; }
    std::string ClientResName() const { return "client.txt"; }

    /// "a/b.c" of "a.b.c".
    std::string GetEditorModePath(std::string bundleName) const;
    /// A file of the app package's bundle folder: an address for a web request, or else a path.
    std::string GetBundleSourceFile(std::string_view name, bool asAddress) const;
    /// A file of the editor's bundle folder, plain or scrambled as the build is. A relative folder
    /// counts from the app package.
    std::string GetEditorSourceFile(std::string_view name) const;
    std::string GetABUrl(const std::string& address) const { return WEBGL_AB_CDN + address; }
};
