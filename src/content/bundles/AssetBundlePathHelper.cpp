/*
 * Turns bundle names into the places where their files lie, for the manager and for script. Files
 * shipped with the app are found by GetBundleSourceFile, whose form depends on the platform, and
 * those of the editor by GetEditorSourceFile. The cache folders are plain members that the callers
 * join themselves.
 */
#include "content/bundles/AssetBundlePathHelper.h"

#include "engine/app/App.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"

using namespace vantor;

AssetBundlePathHelper& AssetBundlePathHelper::instance() {
    return Forever<AssetBundlePathHelper>();
}

std::string AssetBundlePathHelper::BundleSavePath() const {
    return NewBundleSavePath.empty() ? "StreamingAssets/" + BundleSaveDirName() : NewBundleSavePath;
}

// Each dot becomes a slash, then the last slash becomes a dot again: "a.b.c" goes through "a/b/c"
// to "a/b.c".
std::string AssetBundlePathHelper::GetEditorModePath(std::string bundleName) const {
    std::ranges::replace(bundleName, '.', '/');
    if (const size_t last = bundleName.rfind('/'); last != bundleName.npos) bundleName[last] = '.';
    return bundleName;
}

std::string AssetBundlePathHelper::GetBundleSourceFile(std::string_view name, bool asAddress) const {
    const std::string file = fmt::format("{}/{}", BundleSaveDirName(), name);
    if (!EnvUtils::IsPlatform(Platform::Android)) {
        return fmt::format("{}{}/{}", asAddress ? "file://" : "", App::StreamingFolder(), file);
    }
    // On Android the files lie inside the package archive, and the part after "!" is the place in
    // it. Only the address form has a slash after the "!".
    return asAddress ? fmt::format("jar:file://{}!/assets/{}", App::PackagePath(), file)
                     : fmt::format("{}!assets/{}", App::PackagePath(), file);
}

std::string AssetBundlePathHelper::GetEditorSourceFile(std::string_view name) const {
    const std::string file =
        fmt::format("{}/{}", EnvUtils::IsEncryAB() ? BundleSavePathEncry : BundleSavePath(), name);
    return file.starts_with('/') ? file : App::PackageFile(file);
}

VANTOR_TYPE(AssetBundlePathHelper, [](Type<AssetBundlePathHelper>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, NewBundleSavePath, BundleSavePathEncry, BundleCacheDir, PkgBundleCacheDir,
                   WEBGL_AB_CDN, GetEditorModePath, GetABUrl);
    VANTOR_GETTERS(type, instance, BundleSaveDirName, BundleSavePath, HashCacheSaveFile, DependFileName,
                   ClientResName);
    // The C++ declaration has no default for asAddress; only script callers may leave it out.
    type.Member("GetBundleSourceFile", &AssetBundlePathHelper::GetBundleSourceFile, "name, asAddress = true");
});
