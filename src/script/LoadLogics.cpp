#include "script/LoadLogics.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/tasks/DataLoadTasks.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"
#include "host/GfxLogicBrige.h"
#include "host/StartCoroutineManager.h"

using vantor::Bytes;
using vantor::EndOfFrame;
using vantor::Log;
using vantor::Routine;
using vantor::files::ReadBytes;

namespace {

enum class ScriptSource { Bundle, HotFixEditor, Editor };
VANTOR_ENUM(ScriptSource, Bundle, HotFixEditor, Editor);

const vantor::Setting<ScriptSource> kEditorSource("script.load", ScriptSource::Bundle);

constexpr const char* kLibraryPath = "dll/hotfix.dll";

/// A bundle that cannot be loaded is dropped in silence; this says why, and tells the load logic's owner.
Routine ReportAFailure(std::shared_ptr<DllLoadTask> task, vantor::Action onFailed) {
    while (!task->IsFailed()) {
        if (task->IsPrepared()) co_return;
        co_await EndOfFrame();
    }
    const std::string bundle =
        task->ABLoader->bundleName.empty() ? "" : " (" + task->ABLoader->bundleName + ")";
    Log::Error("### The bundle of the script {}{} cannot be loaded, so the game cannot start", kLibraryPath,
               bundle);
    if (onFailed) onFailed();
}

void RequestLibrary(DllLoadTask::OnDllLoadDelegate onLoad, vantor::Action onFailed) {
    const auto task = std::make_shared<DllLoadTask>(kLibraryPath, std::move(onLoad));
    GfxLogicBrige::Instance().ABManager->AddLoadTask(task);
    StartCoroutineManager::inst->ProcessFun(ReportAFailure(task, std::move(onFailed)));
}

}  // namespace

std::shared_ptr<GameLoadBase> GameLoadBase::CreateLoadLogic() {
    // A player's build runs only the library that the updater has verified.
    if (EnvUtils::IsVantor_Editor()) {
        if (*kEditorSource == ScriptSource::HotFixEditor) return std::make_shared<HotFixEditorGameLoad>();
        if (*kEditorSource == ScriptSource::Editor) return std::make_shared<EditorGameLoad>();
    }
    if (GfxLogicBrige::Instance().UseAsemblyRelect) return std::make_shared<AndroidGameLoad>();
    return std::make_shared<iOSGameLoad>();
}

Routine iOSGameLoad::LoadDll() {
    Log::Info("### iOSGameLoad.LoadDll");
    const auto self = std::static_pointer_cast<iOSGameLoad>(shared_from_this());
    RequestLibrary([self](const Bytes& bytes) { self->OnDllLoad(bytes); }, onLoadFailed);
    co_await EndOfFrame();
}

void iOSGameLoad::OnDllLoad(const Bytes& bytes) {
    Log::Info("### iOSGameLoad.OnDllLoad");
    _dllBytes = bytes;
}

Routine iOSGameLoad::LoadAssembly() {
    while (!_dllBytes) co_await EndOfFrame();
    Log::Info("### iOSGameLoad.LoadAssembly");
    LoadInterpreter(*_dllBytes, _pdbBytes);
}

Routine AndroidGameLoad::LoadDll() {
    Log::Info("### AndroidGameLoad.LoadDll");
    RequestLibrary(OnDllLoad, onLoadFailed);
    co_await EndOfFrame();
}

void AndroidGameLoad::OnDllLoad(const Bytes& bytes) {
    Log::Info("### AndroidGameLoad.OnDllLoad");
    LoadByReflection(bytes);
}

Routine HotFixEditorGameLoad::LoadAssembly() {
    Log::Info("### HotFixEditorGameLoad.LoadAssembly");
    co_await EndOfFrame();
    const Bytes library = ReadBytes(_hotfixdllPath);
    LoadInterpreter(library, ReadBytes(_hotfixpdbPath));
}

Routine EditorGameLoad::LoadAssembly() {
    Log::Info("### EditorGameLoad。LoadAssembly");
    co_await EndOfFrame();
    LoadByReflection(ReadBytes(_hotfixdllPath));
}
