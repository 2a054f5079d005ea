// The bundle manager's two files: the dependency file and the list of shipped bundles.

#include <nlohmann/json.hpp>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ContentFiles.h"
#include "content/format/AssetBundleData.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Json.h"
#include "engine/scene/PoolWork.h"
#include "host/EnvUtils.h"

using namespace vantor;

namespace {

constexpr std::string_view kUnreadable = "cannot read the dependency file";

// Looks for the file on the calling thread and leaves only the reading to the pool, which gets its
// own copy of the path. A missing file is logged and gives none, so the caller can tell it from a
// read that throws.
RoutineOf<std::optional<Bytes>> ReadIfThere(std::string path) {
    if (!files::Exists(path)) {
        content_files::LogMissing(path);
        co_return std::nullopt;
    }
    const auto reading = OnPool([path] { return files::ReadBytes(path); });
    co_return co_await reading;
}

}  // namespace

// The callback is stored before the routine starts, so that it is in place however soon the
// routine ends.
void AssetBundleManager::Init(Action onDone) {
    m_initCallback = std::move(onDone);
    StartRoutine(FindAndReadDepInfo());
}

Routine AssetBundleManager::FindAndReadDepInfo() {
    // A routine that is stopped, as when the manager's object is deactivated, never comes back from its
    // wait, and start-up waits for this call.
    const ScopeExit calledBack([this] { Guarded("the callback of Init", [this] { InitComplete(); }); });
    try {
        std::optional<Bytes> file = co_await FetchDepInfo();
        if (file) {
            // The bytes move into the pool's job and are parsed there; the member is set only
            // after the wait, back in this routine. When no file came, this is skipped and the
            // reader stays as it was.
            const auto reading =
                OnPool([bytes = std::move(*file)] { return AssetBundleDataReader::ReadEitherForm(bytes); });
            m_depInfoReader = co_await reading;
        }
    } catch (...) {
        Log::Caught(kUnreadable);
        // Without a reader GetAsset answers null, so a broken file leaves the manager running but
        // finding no assets.
        m_depInfoReader = nullptr;
    }
}

RoutineOf<std::optional<Bytes>> AssetBundleManager::FetchDepInfo() {
    const std::string name = pathResolver.DependFileName();
    std::string path;
    // A downloaded update comes before the other places, so it hides a shipped dependency file of
    // the same name.
    if (content_files::IsIn(pathResolver.BundleCacheDir, name)) {
        path = pathResolver.BundleCacheDir + "/" + name;
    } else if (UseQuillo) {
        bool isThere = content_files::IsIn(pathResolver.PkgBundleCacheDir, name);
        if (!isThere) isThere = co_await content_files::DownloadOnDemand(name);
        if (!isThere) {
            Log::Error("dep.all,从Pkg中获取失败");
            co_return std::nullopt;
        }
        path = pathResolver.PkgBundleCacheDir + "/" + name;
    } else if (EnvUtils::IsVantor_Editor()) {
        path = pathResolver.GetEditorSourceFile(name);
    } else {
        const std::string address = pathResolver.GetBundleSourceFile(name, true);
        // On Android this address points into the package archive, so the file is requested by
        // address and its bytes are returned directly, past the check for a file on disk below.
        co_return co_await content_files::Request(address);
    }
    co_return co_await ReadIfThere(path);
}

// The old reader goes first, so that a file that cannot be parsed leaves none rather than outdated
// entries. The callback runs in either case.
void AssetBundleManager::LoadDepInfo(const Bytes& file, const Action& onDone) {
    m_depInfoReader = nullptr;
    Guarded(kUnreadable, [&] { m_depInfoReader = AssetBundleDataReader::ReadEitherForm(file); });
    onDone();
}

// Reads on the calling thread and outside the guard, unlike Init, which reads through the pool.
void AssetBundleManager::LoadDepInfo(const std::string& path, const Action& onDone) {
    LoadDepInfo(files::ReadBytes(path), onDone);
}

Routine AssetBundleManager::LoadClientRes() {
    // Another component runs this, so the manager may be gone when the file comes.
    const Ref self(this);
    const std::string address = pathResolver.GetBundleSourceFile(pathResolver.ClientResName(), true);
    const std::optional<Bytes> file = co_await content_files::Request(address);
    auto& hashTexts = self->m_packAssets;
    try {
        // Items go straight into the manager's table, so when item 3 is malformed, items 0 to 2
        // stay listed.
        if (file) ReadShippedList(*file, hashTexts);
    } catch (const std::exception& error) {
        Log::Error("LoadClientRes Exception {}", error.what());
    }
    Log::Error("### clientres:{}", hashTexts.size());
}

// Fills the table from a list such as [{"fn": "a.ab", "md": "12"}, {"fn": "b.ab"}], which maps
// a.ab to 12 and b.ab to an empty text.
void AssetBundleManager::ReadShippedList(ByteView file,
                                         std::unordered_map<std::string, std::string>& hashTexts) {
    const Json list = ParseJson(text::Decode(file), "client.txt");
    if (!list.is_array()) throw FormatError("client.txt is not a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const auto name = item.find("fn");
        const auto hashText = item.find("md");
        // In the JSON library find gives end() for a value that is no object, so the two lookups
        // above may come before this test.
        if (!item.is_object() || name == item.end() || !name->is_string()) {
            throw FormatError("client.txt: item {} has no file name \"fn\"", i);
        }
        if (hashText != item.end() && !hashText->is_string()) {
            throw FormatError("client.txt: the hash text \"md\" of {} is no text",
                              name->get_ref<const std::string&>());
        }
        const std::string& fileName = name->get_ref<const std::string&>();
        // The function emplace leaves an existing entry alone and reports false, so the first of
        // two equal names stays and the second ends the reading.
        if (!hashTexts.emplace(fileName, hashText == item.end() ? "" : hashText->get<std::string>()).second)
            throw FormatError("{} is listed twice", fileName);
    }
}

// Name and hash text must both match. A bundle listed with another hash text does not count as
// shipped, so ChooseSource goes on to the updater's folder when UseQuillo is on.
bool AssetBundleManager::IsPackAsset(const std::string& name, const std::string& hashText) const {
    const auto listed = m_packAssets.find(name);
    return listed != m_packAssets.end() && listed->second == hashText;
}
