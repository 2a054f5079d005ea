/*
 * Fetches content that is not simply opened from disk. Request and DownloadOnDemand are routines
 * that the manager and the bundle loaders wait for, and both report failure by their result. The
 * project functions serve the editor when it works without bundles, reading assets and texts from
 * the project itself.
 */
#include "content/bundles/ContentFiles.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/FolderSource.h"
#include "engine/web/WebRequest.h"
#include "host/EnvUtils.h"

using namespace vantor;

namespace content_files {
namespace {

/// Follows references as the bundles built from the same files would.
class ProjectSource : public FolderSource {
public:
    ProjectSource() : FolderSource("") {}

    // "Assets/ui/a" is looked up as "ui/a" in the folder source; a reference without that root
    // goes to the built-in assets.
    Ref<Object> Find(std::string_view reference, const TypeInfo& type) override {
        constexpr std::string_view kRoot = "Assets/";
        return reference.starts_with(kRoot) ? FolderSource::Find(reference.substr(kRoot.size()), type)
                                            : BuiltIn::Source()->Find(reference, type);
    }
};

}  // namespace

bool IsIn(const std::string& folder, const std::string& name) {
    // An empty folder name means that none has been set, so nothing is looked up.
    return !folder.empty() && files::Exists(files::JoinInside(folder, name));
}

void LogMissing(std::string_view source) {
    Log::Error("#### {} not exist!", source);
}

RoutineOf<std::optional<Bytes>> Request(std::string address) {
    const auto request = WebRequest::Get(address);
    co_await request;
    if (!request->HasFailed()) co_return request->TakeData();
    LogMissing(address);
    co_return std::nullopt;
}

RoutineOf<bool> DownloadOnDemand(std::string name) {
    // Without a download hook nobody would ever answer, so this reports failure instead of
    // waiting.
    if (!AssetBundleManager::RuntimeDL) co_return false;
    // Shared, because the answer may come after this routine has been stopped.
    const auto answer = std::make_shared<std::optional<bool>>();
    const Callback<void(bool)> onAnswer = [answer](bool hasCome) { *answer = hasCome; };
    AssetBundleManager::RuntimeDL(name, onAnswer);

    // Waits for an answer of either kind, since false is one too. An answer given during the call
    // itself also counts, as it is already stored.
    const Until answered([answer] { return answer->has_value(); });
    co_await answered;
    co_return answer->value();
}

bool UsesProjectFiles() {
    return EnvUtils::IsVantor_Editor() && !EnvUtils::IsEDITOR_ABMOD();
}

Ref<Object> LoadProjectAsset(std::string path, const TypeInfo* type) {
    // Made at the first call and never freed, so it is not destroyed while the program shuts down.
    static const auto* const source = new auto(std::make_shared<ProjectSource>());
    // The loader's word for a template.
    if (path.ends_with(".prefab")) path = fmt::format("{}.template", files::WithoutExtension(path));
    // Without a type, an object of any type will do.
    return (*source)->Find(path, type ? *type : TypeOf<Object>());
}

std::optional<std::string> ReadProjectText(const std::string& path) {
    const std::string file = App::PackagePath() + path;
    return files::Exists(file) ? std::optional(files::ReadText(file)) : std::nullopt;
}

}  // namespace content_files
