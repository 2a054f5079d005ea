/*
 * Turns the text assets of a loaded bundle into a map of tables, or its first asset into raw
 * bytes. Execute saves the loader, since `ABLoader` is emptied afterwards, and starts a routine
 * that reads the bundle, waits a frame and calls back. The routine holds a shared pointer to the
 * task, which keeps the task alive across the wait. Table tasks share a static loader and hook,
 * while each DllLoadTask has its own.
 */
#include "content/tasks/DataLoadTasks.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/bundle/Bundle.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "host/StartCoroutineManager.h"

using namespace vantor;

namespace {

Bundle& BundleOf(const SharedLoader& loader) {
    if (!loader || !loader->bundleInfo || !loader->bundleInfo->bundle)
        throw MissingObjectError("the task has no bundle to read");
    return *loader->bundleInfo->bundle;
}

}  // namespace

void TablesLoadTask::LoadWith(Hook hook, const std::string& path) {
    // Replaces the hook of a load still under way, too, as the routine looks the hook up only when
    // it delivers.
    _actExecute = std::move(hook);
    GfxLogicBrige::Instance().ABManager->AddLoadTask(std::make_shared<TablesLoadTask>(path));
}

void TablesLoadTask::UnloadAndClear() {
    GfxLogicBrige::Instance().ABManager->RemoveLoader(std::exchange(m_abLoader, nullptr), true);
    _actExecute = nullptr;
}

void TablesLoadTask::Execute() {
    m_abLoader = ABLoader;
    StartCoroutineManager::inst->ProcessFun(ReadAllTables());
}

Routine TablesLoadTask::Read(std::shared_ptr<TablesLoadTask> task) {
    const std::vector<Ref<Object>> assets = BundleOf(m_abLoader).LoadAll();
    for (size_t index = 0; index < assets.size(); ++index) {
        const auto table = assets[index].As<TextData>();
        if (!table) continue;
        const std::string key = table->Name() + ".txt";
        // The first asset of a name wins. A logged `True` means a duplicate, `False` an asset
        // without a name.
        if (const bool isKnown = task->m_texts.contains(key); isKnown || table->Name().empty()) {
            Log::Error("### index:{} name:{} HaveContainsKey:{}", index, table->Name(),
                       isKnown ? "True" : "False");
        } else {
            task->m_texts[key] = table->Text();
        }
    }
    co_await NextFrame();
    Required(_actExecute)(task);
}

// `Public/SceneClass.txt` has its slash at 6, so the key is the text from 7, `SceneClass.txt`.
// Only one folder goes: `A/B/C.txt` looks for `B/C.txt`.
LoadTask::OptionalText TablesLoadTask::ReadTxtTable(const std::string& path) const {
    // Without a slash this starts from 0.
    const auto found = m_texts.find(path.substr(path.find('/') + 1));
    // None means that there is no such table; a table without content gives an empty string.
    return found == m_texts.end() ? OptionalText() : found->second;
}

LoadTask::OptionalText TablesLoadTask::ReadTxtTable(const std::string& path,
                                                    const std::vector<std::string>& skipped) const {
    // Compares whole paths: skipping `Public/A.txt` does not skip `A.txt`, though both lead to the
    // same table.
    return std::ranges::count(skipped, path) > 0 ? std::nullopt : ReadTxtTable(path);
}

void DllLoadTask::Execute() {
    m_abLoader = ABLoader;
    StartCoroutineManager::inst->ProcessFun(ReadAlDlls());
}

Routine DllLoadTask::Read(std::shared_ptr<DllLoadTask> task) {
    const auto library = BundleOf(task->m_abLoader).LoadMain().As<TextData>();
    if (!library) throw Error("the first asset of {} is not plain data", task->m_abLoader->bundleName);
    const Bytes bytes = library->Data();
    co_await NextFrame();
    task->OnDllLoad(bytes);
}

void TablesLoadTask::Describe(Type<TablesLoadTask>& type) {
    using Path = const std::string&;
    type.Base<LoadTask>();
    type.Constructor<OptionalText>("path");
    VANTOR_MEMBERS(type, m_abLoader, _actExecute, ReadAllTables);
    // Both overloads go by one name, so each has to be picked out by its parameter types.
    type.Member("ReadTxtTable", Overload<Path>(&TablesLoadTask::ReadTxtTable), "path");
    type.Member("ReadTxtTable",
                Overload<Path, const std::vector<std::string>&>(&TablesLoadTask::ReadTxtTable),
                "path, skipped");
}

VANTOR_TYPE(TablesLoadTask);
VANTOR_TYPE(DllLoadTask, [](Type<DllLoadTask>& type) {
    type.Base<LoadTask>();
    VANTOR_MEMBERS(type, OnDllLoad, m_abLoader, ReadAlDlls);
});
