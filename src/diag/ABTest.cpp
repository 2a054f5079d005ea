/*
 * Lists the views, scenes and atlases that can be loaded, loads them on request, and reports the
 * time each took and the memory it added. A button press reaches OnResSelect, which sets the path,
 * and then Load, which queues a task with the bundle manager. The task's callback or
 * WatchForFailure later calls Answer, which closes the PendingLoad that both share. AutoRun waits
 * on that same record before it takes the next row. The manager must be initialised and the tables
 * read before List can find a row.
 */
#include "diag/ABTest.h"

#include <cmath>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ContentFiles.h"
#include "content/format/AssetBundleData.h"
#include "content/format/HashUtil.h"
#include "content/tables/Tables.h"
#include "content/tasks/AssetLoadTasks.h"
#include "content/tasks/DataLoadTasks.h"
#include "content/tasks/InstanceLoadTasks.h"
#include "diag/Memory.h"
#include "engine/app/App.h"
#include "engine/app/ProcessMemory.h"
#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Waits.h"
#include "engine/ui/layout/InterfaceRoot.h"
#include "engine/ui/widgets/Atlas.h"
#include "engine/ui/widgets/Sprite.h"
#include "host/EnvUtils.h"
#include "host/GfxLogicBrige.h"
#include "host/PathConfig.h"
#include "host/StartCoroutineManager.h"

using namespace vantor;
using namespace Brindle;

namespace {

// A load of 0.25 s is thus recorded as 2,500,000 ticks.
constexpr double kTicksPerSecond = 10'000'000;
constexpr double kMebibyte = 1024 * 1024;
// ReadTables pairs these with its four Load calls by position, so a changed order would parse one
// table's text as another's.
constexpr const char* kTables[] = {"Public/SceneClass.txt", "Client/UIInfo.txt", "Client/UISubPanelPath.txt",
                                   "Client/Atlas.txt"};

// Indexed by the enumerator's value: the names must keep the order of ASSET_TYPE, and a new
// enumerator needs its name here, or the index runs past the array.
const char* NameOf(ABTest::ASSET_TYPE type) {
    constexpr const char* kNames[] = {"UI", "SubUI", "SCENE", "ATLAS", "TEXTURE"};
    return kNames[static_cast<int>(type)];
}

// True in the editor unless bundle mode is on. Tables and resources are then looked up as files
// under the package folder, not in the bundle index.
bool UsesProjectFiles() {
    return EnvUtils::IsVantor_Editor() && !EnvUtils::IsEDITOR_ABMOD();
}

// Turns each row of one loaded table into a Listed through `make`, so that the rest of the code
// need not know the row types.
template <class Row, class Make>
std::vector<ABTest::Listed> RowsOf(Make make) {
    std::vector<ABTest::Listed> rows;
    for (const auto& row : DataInstance<Row>::Instance().ListData) rows.push_back(make(*row));
    return rows;
}

std::vector<ABTest::Listed> TableOf(ABTest::ASSET_TYPE type) {
    using enum ABTest::ASSET_TYPE;
    switch (type) {
        case UI:
            return RowsOf<Tab_UIInfo>([](const Tab_UIInfo& row) {
                return ABTest::Listed{row.Name(), row.Path()};
            });
        case SubUI:
            return RowsOf<Tab_UISubPanelPath>([](const Tab_UISubPanelPath& row) {
                // The path serves as the button's caption too.
                return ABTest::Listed{row.Path(), row.Path()};
            });
        case SCENE:
            return RowsOf<Tab_SceneClass>([](const Tab_SceneClass& row) {
                return ABTest::Listed{row.Name(), row.Path(), row.ResName()};
            });
        case ATLAS:
            return RowsOf<Tab_Atlas>([](const Tab_Atlas& row) {
                return ABTest::Listed{row.Name(), row.Path()};
            });
        // TEXTURE has no table, so its list stays empty.
        default: return {};
    }
}

}  // namespace

// Needs mem1, which AddDeubInfo takes before the load. The difference is negative when more memory
// was freed than allocated meanwhile; a growth of 3,145,728 bytes gives 3.
void ABTest::LoadDebugInfo::EndDebugInfo(std::int64_t useTime) {
    mUseTime = useTime;
    mem2 = ProcessMemory::AllocatedBytes();
    memorySize = static_cast<float>((mem2 - mem1) / kMebibyte);
}

// "Login" becomes "UI/Login", while "UI/Login" stays as it is. The test heeds case: "ui/Login"
// becomes "UI/ui/Login".
std::string ABTest::RedirectPath(const std::string& path) {
    // Tables that name views from "BundleData", as the game's own do, already hold the folder.
    return path.starts_with("UI/") ? path : "UI/" + path;
}

// Does nothing for a null object or one already in the wanted state.
void ABTest::SetActive(const Ref<SceneObject>& object, bool isActive) {
    if (object && object->IsActiveSelf() != isActive) object->SetActive(isActive);
}

void ABTest::SetParent(const Ref<SceneObject>& child, const Ref<SceneObject>& parent) {
    const auto transform = child->GetTransform();
    transform->SetParent(parent ? parent->GetTransform() : nullptr, false);
    // Set after the change of parent, because local values are relative to the parent.
    transform->SetLocalPosition({});
    transform->SetLocalRotation({});
    transform->SetLocalScale({1, 1, 1});
    child->SetActive(true);
}

std::string ABTest::GetProjResPath(const Listed& row, ASSET_TYPE type) {
    switch (type) {
        case ASSET_TYPE::UI:
        case ASSET_TYPE::SubUI: return "Assets/BundleData/" + RedirectPath(row.path);
        // No slash is put after "Assets", so a scene's path must bring its own: "/Scene/City" with
        // the resource name "City" gives "Assets/Scene/City/City".
        case ASSET_TYPE::SCENE: return "Assets" + row.path + "/" + row.resName;
        case ASSET_TYPE::ATLAS: return "Assets/BundleData/" + row.path;
        default: return "";
    }
}

// Set-up.

void ABTest::OnWake() {
    Owner()->KeepAcrossScenes();
}

void ABTest::OnFirstFrame() {
    Owner()->GetOrAdd<StartCoroutineManager>();
    SetActive(mPrefabRoot, !InterfaceRoot::All().empty());
    ABManager = GfxLogicBrige::Instance().ABManager;
    // A manager that start-up has already published is shared as it stands; the set-up below is
    // only for one created here.
    if (ABManager) return;

    ABManager = Owner()->GetOrAdd<AssetBundleManager>();
    GfxLogicBrige::Instance().ABManager = ABManager;
    if (EnvUtils::IsVantor_Editor()) ABManager->IsABMod = EnvUtils::IsEDITOR_ABMOD();
    UseCacheFolder();
    if (UsesProjectFiles()) {
        ReadTables([](const std::string& table) {
            const std::string file = App::PackagePath() + "/BundleData/Tables/" + table;
            // A missing file yields no text, and ReadTables then leaves that table alone.
            return files::Exists(file) ? std::optional(files::ReadText(file)) : std::nullopt;
        });
    }
    InitManager();
}

// Needs ABManager to be set. The two parts are joined without a separator, so any slash between
// them must come from the parts themselves.
void ABTest::UseCacheFolder() const {
    const PathConfig& paths = PathConfig::Instance();
    ABManager->pathResolver.BundleCacheDir = paths.PersistenPath() + paths.ResFolderPath();
}

// Set-up goes on in OnInitComplete, which the manager calls back.
void ABTest::InitManager() {
    ABManager->Init(Action(this, &ABTest::OnInitComplete));
}

void ABTest::OnInitComplete() {
    IsABInit = true;
    // With project files the tables were already read in OnFirstFrame.
    if (UsesProjectFiles()) return;
    // The hook is static and does the task's work, so it is put in place before the task is
    // queued.
    TablesLoadTask::_actExecute =
        TablesLoadTask::Hook(this, [this](const std::shared_ptr<TablesLoadTask>& task) {
            ReadTables([&](const std::string& table) { return task->ReadTxtTable(table); });
            // The tables arrived after the list was made.
            m_isListed = false;
        });
    ABManager->AddLoadTask(std::make_shared<TablesLoadTask>("Tables/Pack"));
}

// All four texts are fetched before the first is parsed, so a reader that throws leaves the tables
// as they were. A table without text keeps its earlier content.
void ABTest::ReadTables(const std::function<std::optional<std::string>(const std::string&)>& read) {
    const std::optional<std::string> texts[] = {read(kTables[0]), read(kTables[1]), read(kTables[2]),
                                                read(kTables[3])};
    if (texts[0]) DataInstance<Tab_SceneClass>::Instance().Load(*texts[0]);
    if (texts[1]) DataInstance<Tab_UIInfo>::Instance().Load(*texts[1]);
    if (texts[2]) DataInstance<Tab_UISubPanelPath>::Instance().Load(*texts[2]);
    if (texts[3]) DataInstance<Tab_Atlas>::Instance().Load(*texts[3]);
}

// The list and its pages.

void ABTest::List(ASSET_TYPE type) {
    // Keeps just the rows whose resource can be found, so that a table entry with nothing behind
    // it gets no button.
    dataLst.clear();
    for (Listed& row : TableOf(type)) {
        const std::string path = GetProjResPath(row, type);
        if (path.empty()) continue;
        bool isThere = false;
        if (UsesProjectFiles()) {
            const char* extension = type == ASSET_TYPE::SCENE ? ".scene" : ".template";
            // "Assets/Scene/City/City" is looked up as "Scene/City/City.scene" under the package
            // folder.
            isThere = files::Exists(App::PackagePath() + "/" +
                                    path.substr(std::string_view("Assets/").size()) + extension);
        } else if (const auto& reader = ABManager ? ABManager->depInfoReader() : nullptr) {
            // The path is put in lower case before hashing, so the letter case used in a table
            // does not affect the look-up. Without a reader no row passes.
            isThere = reader->GetAssetBundleInfo(HashUtil::BundleFileName(text::ToLower(path))) != nullptr;
        }
        if (isThere) dataLst.push_back(std::move(row));
    }
    // Set even when nothing was found; otherwise OnOverlay would build the list again on each
    // draw.
    m_isListed = true;
    Refresh(1);
}

// Rounds the page count up and clamps the page into range. With 45 rows and 20 per page there are
// (45 + 19) / 20 = 3 pages, and page 3 holds rows 40 to 44. The page size is the divisor, so the
// row and column counts must both be above zero.
void ABTest::Refresh(int page) {
    const int size = static_cast<int>(dataLst.size());
    const int perPage = GetNumOfPage();
    numOfPage = (size + perPage - 1) / perPage;
    curPage = std::clamp(page, 1, std::max(numOfPage, 1));
    const int first = perPage * (curPage - 1);
    const int last = std::min(perPage * curPage - 1, size - 1);
    // For an empty list first is 0 and last is -1; the min and max then make both ends equal to
    // begin, which gives an empty page.
    tmpLst.assign(dataLst.begin() + std::min(first, size), dataLst.begin() + std::max(first, last + 1));
}

void ABTest::OnAssetTypeBtnClicked(ASSET_TYPE type) {
    // A run belongs to the list that it began in.
    StopRoutine(m_autoRun);
    logString.clear();
    ABManager->Recycle(std::exchange(curInstGo, nullptr));
    // The selection is an index into the list that is about to be replaced.
    CurSelectDataObj.reset();
    mResPath.clear();
    List(type);
    CurAssetType = type;
}

// The index counts through the whole list, not the page shown; DrawPage adds the page's offset.
// The path set here is the one the load tasks take, without the "Assets" prefix that
// GetProjResPath adds.
void ABTest::OnResSelect(int index) {
    if (index < 0 || index >= static_cast<int>(dataLst.size())) throw Error("there is no row {}", index);
    CurSelectDataObj = index;
    const Listed& row = dataLst[index];
    switch (CurAssetType) {
        case ASSET_TYPE::UI:
        case ASSET_TYPE::SubUI: mResPath = RedirectPath(row.path); break;
        case ASSET_TYPE::SCENE: mResPath = row.path + "/" + row.resName; break;
        default: mResPath = row.path; break;
    }
}

// Loading.

void ABTest::ReleaseLoaders() {
    // The member is emptied before Release runs, so a repeated call gives nothing back twice.
    if (const SharedLoader loader = std::exchange(m_sceneLoader, nullptr)) loader->Release();
}

void ABTest::OnReleaseBtnClick() {
    if (ABManager) ABManager->Recycle(std::exchange(curInstGo, nullptr));
    ReleaseLoaders();
    // The chosen row stays chosen, but with no path Load only reports that nothing is selected,
    // until a row is pressed again or a path is typed.
    mResPath.clear();
}

void ABTest::OnLoadBtnClick() {
    Load(std::nullopt);
}

// Starts loading mResPath and returns the record that the caller can wait on. `timed` is an index
// into loadDebugLst, or empty for a load by hand. The result comes later, through the task's
// callback or the watcher.
std::shared_ptr<ABTest::PendingLoad> ABTest::Load(std::optional<size_t> timed) {
    // The instance holds its bundle, so recycling it releases the prefab task's loader.
    ABManager->Recycle(std::exchange(curInstGo, nullptr));
    dogWatch = Clock::RealTime();
    // Each load carries its own record and start, so that its answer finishes what it began.
    const auto load = std::make_shared<PendingLoad>(
        PendingLoad{.record = timed, .run = m_runCount, .started = dogWatch, .path = mResPath});
    // Ended before it is returned, so an automatic run that waits on it goes straight on.
    if (mResPath.empty()) {
        Prepend("Nothing is selected\n");
        Answer(*load, false);
        return load;
    }
    Prepend(mResPath + "\n");
    if (CurAssetType == ASSET_TYPE::SCENE) {
        ReleaseLoaders();
        // The scene's name comes from the chosen row, even if the path was edited by hand.
        const std::string& resName = dataLst.at(CurSelectDataObj.value_or(0)).resName;
        auto task = std::make_shared<SceneLoadTask>(mResPath, nullptr, resName);
        // The task owns this callback, so a shared pointer captured in it would make the task keep
        // itself alive.
        const std::weak_ptr<SceneLoadTask> answering = task;
        task->OnLoadDel =
            SceneLoadTask::OnSceneLoad(this, [this, load, answering](const std::string& sceneName) {
                // Set before the handler runs, so that WatchForFailure stands down even if the
                // handler throws.
                load->isAnswered = true;
                CutShortOnThrow(*load, [&] {
                    // The task's reference, which Release gives back.
                    ReleaseLoaders();
                    if (const auto answered = answering.lock()) m_sceneLoader = answered->m_ABLoader;
                    OnSceneLoaded(sceneName, load);
                });
            });
        m_SceneLoadTask = task;
        ABManager->AddLoadTask(task);
        StartRoutine(WatchForFailure(std::move(task), load));
    } else {
        auto task = std::make_shared<PrefabLoadTask>(
            mResPath,
            PrefabLoadTask::OnPrefabLoadDelegate(
                this,
                [this, load](const auto& instance, const Any&, const Any&, const Any&) {
                    load->isAnswered = true;
                    // Here too the flag above comes first, and a throw marks the load so that
                    // AutoRun does not wait for an Answer that will not come.
                    CutShortOnThrow(*load, [&] { OnPrefabLoaded(instance, *load); });
                }),
            mPrefabRoot);
        vPrefabTask = task;
        ABManager->AddLoadTask(task);
        StartRoutine(WatchForFailure(std::move(task), load));
    }
    return load;
}

// The exception goes on to the caller; the mark is for AutoRun, which sees only the record and
// would otherwise wait without end.
template <class Handle>
void ABTest::CutShortOnThrow(PendingLoad& load, Handle handle) {
    try {
        handle();
    } catch (...) {
        load.isCutShort = true;
        throw;
    }
}

// Takes both pointers by value because the coroutine outlives the call that starts it. Holding the
// task also keeps its state readable after the manager has let go of it.
Routine ABTest::WatchForFailure(std::shared_ptr<LoadTask> task, std::shared_ptr<PendingLoad> load) {
    // The manager drops a task whose bundle failed, and a prefab task without a main object calls
    // nothing: either way no answer comes, and an automatic run must go on.
    for (;;) {
        const NextFrame next;
        co_await next;
        // Tested before the task's state, so a load that has been answered is not reported as
        // failed, whatever its task looks like by then.
        if (load->isAnswered) co_return;
        if (task->IsFailed() || !task->Path) break;
    }
    Log::Error("ABTest cannot load {}", load->path);
    Prepend(fmt::format("\n Failed:{} \n", Clock::RealTime() - load->started));
    // A failed load completes its record too, so its row still appears in the timing file.
    Answer(*load, false);
}

void ABTest::OnPrefabLoaded(Ref<SceneObject> instance, PendingLoad& load) {
    // Read before the instance is attached, so the time shown on screen leaves that work out.
    // Answer reads the clock again, and the recorded time includes it.
    const double seconds = Clock::RealTime() - load.started;
    if (CurAssetType == ASSET_TYPE::ATLAS) {
        const auto& roots = InterfaceRoot::All();
        SetParent(instance, roots.empty() ? nullptr : roots.front()->Owner());
        const auto sprite = instance->GetInChildren<Sprite>(true);
        const auto atlas = sprite ? sprite->GetAtlas() : nullptr;
        // One sprite is enough to show that the atlas works, so the first name in its map is
        // taken.
        if (atlas && mSprite && !atlas->sprites.empty()) {
            mSprite->SetAtlas(atlas);
            mSprite->SetSpriteName(atlas->sprites.begin()->first);
        }
    } else {
        SetParent(instance, mPrefabRoot);
        instance->SetLayerWithChildren(Layers::NumberOf("UI"));
    }
    // An earlier load may have answered after a later one began: its instance goes back with its bundle.
    ABManager->Recycle(std::exchange(curInstGo, instance));
    Prepend(fmt::format("\n UseTime:{} \n", seconds));
    Answer(load, true);
}

// At this point only the bundle is there. The load ends when LoadSceneFromBundle has opened the
// scene, so a scene's recorded time covers both parts.
void ABTest::OnSceneLoaded(std::string sceneName, std::shared_ptr<PendingLoad> load) {
    Prepend(fmt::format("\nLoadedAsset:{} \n", Clock::RealTime() - load->started));
    StartRoutine(LoadSceneFromBundle(std::move(sceneName), std::move(load)));
}

// Opens the scene in two steps: it loads while held back, then is let go and finishes. Both loops
// give way once per frame.
Routine ABTest::LoadSceneFromBundle(std::string sceneName, std::shared_ptr<PendingLoad> load) {
    // Runs also when the coroutine is stopped or throws before Answer. The mark then releases an
    // automatic run that waits on this load.
    const ScopeExit cut([&] {
        if (!load->hasEnded) load->isCutShort = true;
    });
    const std::shared_ptr<SceneLoad> loading = Scenes::LoadAsync(sceneName);
    loading->SetHeld(true);
    // While the load is held the loop waits for 0.9, not for 1. IsDone lets it out if loading ends
    // sooner.
    while (loading->Progress() < 0.9f && !loading->IsDone()) {
        const EndOfFrame end;
        co_await end;
    }
    loading->SetHeld(false);
    while (!loading->IsDone()) {
        const EndOfFrame end;
        co_await end;
    }
    if (loading->HasFailed()) Log::Error("ABTest cannot open the scene {}", sceneName);
    Prepend(fmt::format("ActiveScene:{}", Clock::RealTime() - load->started));
    Answer(*load, !loading->HasFailed());
}

// Automatic runs.

void ABTest::AutoLoad() {
    // One run at a time: a press during a run starts no second one.
    if (dataLst.empty() || IsAutoRunning()) return;
    // IsAutoRunning and the stop in OnAssetTypeBtnClicked both work on this handle.
    m_autoRun = StartRoutine(AutoRun());
}

// For each row it unloads what is unused, waits a second, opens a record, loads, and waits until
// the load ends or is cut short. The records are written once the last row is through.
Routine ABTest::AutoRun() {
    // A run that is cut short, by a stop or a handler that threw, leaves no file, and the next begins
    // at the first row.
    bool isFinished = false;
    // Runs on every way out, including a stop from outside, so iIndex is back at 0 before another
    // run starts.
    const ScopeExit ended([&] {
        iIndex = 0;
        if (isFinished) return;
        loadDebugLst.clear();
        Guarded("the end of a run", [] { Log::Error("ABTest's automatic run ends unfinished"); });
    });
    // An answer that belongs to an earlier run carries the old number, and Answer then leaves this
    // run's records alone.
    m_runCount += 1;
    Log::Error("自动加载开始 {0}", Clock::LocalNow().ToText());
    loadDebugLst.clear();
    for (;;) {
        // So that each row's figures hold only its own load, and not the bundles of the rows before it.
        ABManager->UnloadUnusedAssets();
        const Seconds second(1);
        co_await second;
        // The tables may have come again meanwhile: the run ends with what it has.
        if (iIndex >= static_cast<int>(dataLst.size())) break;
        OnResSelect(iIndex);
        // Moved on before the load, so the counter on screen reads 1/45 while the first of 45 rows
        // loads.
        iIndex += 1;
        AddDeubInfo(mResPath);
        // The record is named by index, since a pointer to it could dangle when the vector grows.
        const std::shared_ptr<PendingLoad> load = Load(loadDebugLst.size() - 1);
        const Until answered([load] { return load->hasEnded || load->isCutShort; });
        co_await answered;
        // isFinished is still false here, so the scope exit drops the records and no file is
        // written.
        if (load->isCutShort) co_return;
        if (iIndex >= static_cast<int>(dataLst.size())) break;
    }
    TryWriteLogToFile();
    // Set after the file is written, so a write that throws counts as an unfinished run.
    isFinished = true;
}

// Opens a record with the memory in use before the load; Answer completes it through EndDebugInfo.
void ABTest::AddDeubInfo(const std::string& path) {
    loadDebugLst.push_back({.mResPath = path, .mem1 = ProcessMemory::AllocatedBytes()});
}

void ABTest::Answer(PendingLoad& load, bool /*hasLoaded*/) {
    // Comes before the early return because AutoRun waits for it, whether or not there is a record
    // to finish.
    load.hasEnded = true;
    // An answer that comes after its run has ended has no record to finish.
    if (!load.record || load.run != m_runCount || !IsAutoRunning()) return;
    loadDebugLst.at(*load.record)
        .EndDebugInfo(std::llround((Clock::RealTime() - load.started) * kTicksPerSecond));
}

// Writes the records, longest load first, and empties them. Rows with equal times keep their list
// order. The file's name depends on the type alone, so a later run of the same type replaces the
// earlier result. With no records the text written is empty.
void ABTest::TryWriteLogToFile() {
    Log::Error("自动加载结束 {0}", Clock::LocalNow().ToText());
    std::ranges::stable_sort(loadDebugLst, std::greater{}, &LoadDebugInfo::mUseTime);
    const std::string file =
        EnvUtils::IsVantor_Editor()
            ? fmt::format("ABTest_{0}.txt", NameOf(CurAssetType))
            : fmt::format("{0}/ABTest_{1}.txt", App::PersistentFolder(), NameOf(CurAssetType));
    std::string lines;
    for (const LoadDebugInfo& info : loadDebugLst) {
        // Tab-separated: path, ticks, the same time in seconds, and mebibytes.
        lines += fmt::format("{}\t{}\t{}\t{}\n", info.mResPath, info.mUseTime,
                             text::ToText(static_cast<double>(info.mUseTime) / kTicksPerSecond),
                             text::ToText(info.memorySize));
    }
    files::Replace(file, lines);
    loadDebugLst.clear();
}

// Every frame.

void ABTest::OnFrame() {
    // Gathers frames until at least one second of unscaled time has passed, then builds the status
    // line. 61 frames in 1.02 s show as 59, since the fraction is dropped.
    nFramCount += 1;
    m_fDeltaTime += Clock::UnscaledDelta();
    if (m_fDeltaTime < 1) return;
    tipStr = fmt::format("<color=red>{0}-type:{1}-mem:{2}M/{3}M</color>",
                         static_cast<int>(static_cast<float>(nFramCount) / m_fDeltaTime),
                         NameOf(CurAssetType), text::ToText(ProcessMemory::AllocatedBytes() / kMebibyte),
                         text::ToText(ProcessMemory::ReservedBytes() / kMebibyte));
    nFramCount = 0;
    m_fDeltaTime = 0;
}

void ABTest::OnOverlay() {
    // The style is set on the first draw only.
    if (!std::exchange(m_isStyled, true)) SetButtonStyle(24, {1, 0.5f});
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());

    // Until the manager is ready, a single button to start it is all that is drawn. Project files
    // need no such wait.
    if (!IsABInit && !UsesProjectFiles()) {
        if (!Owner()->Get<AssetBundleManager>()) ABManager = Owner()->Add<AssetBundleManager>();
        UseCacheFolder();
        BeginArea({0, 0, width, height});
        if (Button("ABInit")) InitManager();
        EndArea();
        return;
    }
    // This draw only builds the list; the screen itself appears from the next one on.
    if (!m_isListed) {
        List(CurAssetType);
        return;
    }

    BeginArea({width * 0.7f, 0, width * 0.3f, height});
    TextArea(logString, {width * 0.3f - 8, height - 8});
    EndArea();
    BeginArea({0, 0, width * 0.7f, height});
    DrawLeft(width * 0.7f);
    EndArea();
}

void ABTest::DrawLeft(float width) {
    const TextStyle text{Color::White, 20};
    BeginRow();
    // The status line is marked up as red.
    constexpr std::string_view kRed = "<color=red>", kEnd = "</color>";
    // OnFrame's line carries both tags, which are cut off here and replaced by a red style. Until
    // the first second has passed the line is empty and takes the other branch.
    if (tipStr.starts_with(kRed) && tipStr.ends_with(kEnd)) {
        Label(std::string_view(tipStr).substr(kRed.size(), tipStr.size() - kRed.size() - kEnd.size()),
              {Color::Red, 20});
    } else {
        Label(tipStr, text);
    }
    Label(fmt::format("{0}/{1}", iIndex, dataLst.size()), text);
    EndRow();

    BeginRow();
    constexpr std::pair<const char*, ASSET_TYPE> kTypes[] = {{"UI", ASSET_TYPE::UI},
                                                             {"Sub", ASSET_TYPE::SubUI},
                                                             {"Scene", ASSET_TYPE::SCENE},
                                                             {"Atlas", ASSET_TYPE::ATLAS}};
    for (const auto& [caption, type] : kTypes) {
        if (Button(caption)) OnAssetTypeBtnClicked(type);
    }
    IsAuto = Toggle(IsAuto, "Auto");
    EndRow();

    BeginRow();
    TextField(mResPath, width * 0.45f);
    if (Button("Release", width / 5)) OnReleaseBtnClick();
    if (CurSelectDataObj) {
        // An automatic run also needs a chosen row for its button to show, yet it starts at the
        // first row, not at the chosen one.
        if (IsAuto ? Button("AutoLoad") : Button("Load")) IsAuto ? AutoLoad() : OnLoadBtnClick();
    }
    EndRow();

    DrawPage(width);
}

void ABTest::DrawPage(float width) {
    // On page 3 with 20 per page this is 40, so the button with index 4 selects row 44 of the
    // whole list.
    const int first = GetNumOfPage() * (curPage - 1);
    // The max keeps a column count of zero from dividing by zero.
    const float cell = width / static_cast<float>(std::max(NUM_OF_COL, 1)) - 12;
    std::optional<int> chosen;
    for (int row = 0; row < NUM_OF_ROW; ++row) {
        BeginRow();
        for (int column = 0; column < NUM_OF_COL; ++column) {
            const int index = row * NUM_OF_COL + column;
            // Leaves only the column loop: the remaining rows are still begun and ended, but
            // empty.
            if (index >= static_cast<int>(tmpLst.size())) break;
            if (Button(tmpLst[index].name, cell, index)) chosen = first + index;
        }
        EndRow();
    }
    // Acted on after the loops, so each BeginRow has met its EndRow before OnResSelect runs, which
    // may throw.
    if (chosen) OnResSelect(*chosen);

    BeginRow();
    if (Button("<<")) Refresh(std::max(curPage - 1, 1));
    Label(fmt::format("{0}/{1}", curPage, numOfPage), {Color::White, 20}, 120);
    // For an empty list numOfPage is 0; Refresh clamps the page asked for back to 1.
    if (Button(">>")) Refresh(std::min(curPage + 1, numOfPage));
    EndRow();
}

void ABTest::OnDestroy() {
    // The scene loader's reference is given back by hand, so this must also happen when Release
    // was never pressed.
    ReleaseLoaders();
}

void ABTest::Describe(Type<ABTest>& type) {
    type.Base<Overlay>();
    VANTOR_MEMBERS(type, mResPath, CurAssetType, NUM_OF_ROW, NUM_OF_COL, mPrefabRoot, mSprite, IsAuto,
                   GetNumOfPage, IsInGame, SetActive, SetParent, RedirectPath, Refresh, OnAssetTypeBtnClicked,
                   OnResSelect, OnLoadBtnClick, OnReleaseBtnClick, AutoLoad, TryWriteLogToFile);
}

VANTOR_TYPE(ABTest);
VANTOR_ENUM(ABTest::ASSET_TYPE, UI, SubUI, SCENE, ATLAS, TEXTURE);
