/*
 * Queues scene loads and changes from one scene to the next. A load settles where its JSON comes
 * from when it is made, builds the objects in Prepare, and only then lets ChangeTo destroy the old
 * scene and bring the new one to life, so a load that fails while reading or building leaves the
 * old scene alone. LoadNow takes the same steps without the queue. The queue, the offered scene
 * data, the active name and the root list share one State; the root list is tidied late, so read
 * it through Roots().
 */
#include "engine/scene/Scenes.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/ProcessMemory.h"
#include "engine/app/Settings.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/PoolWork.h"
#include "engine/scene/SceneBuilder.h"

namespace vantor {
namespace {

using SharedJson = std::shared_ptr<const Json>;

const Setting<std::vector<std::string>> kScenes("scenes");

struct State {
    std::string activeName;
    std::vector<Ref<SceneObject>> roots;  // May still list objects that are roots no longer.
    std::vector<Ref<SceneData>> offered;
    std::deque<std::shared_ptr<SceneLoad>> loads;
};

SharedJson Parse(ByteView bytes, std::string_view path) {
    return std::make_shared<Json>(ParseJson(text::Decode(bytes), path));
}

const AssetKind kScene({".scene"}, [](AssetFile file) -> AssetMaker {
    return [json = Parse(file.bytes, file.path), path = file.path](const auto& source) {
        return LoadedAsset{Make<SceneData>(json, path, source)};
    };
});

}  // namespace

SceneData::SceneData(SharedJson json, std::string path, std::shared_ptr<AssetSource> assets)
    : m_json(std::move(json)), m_path(std::move(path)), m_assets(std::move(assets)) {
    Forever<State>().offered.push_back(this);
}

void SceneData::Dispose() {
    std::erase(Forever<State>().offered, Self());
    m_assets = nullptr;
}

// Shares the JSON and the assets, so a load still works after its SceneData has been disposed of.
struct SceneLoad::Reading {
    SharedJson Read() const { return json ? json : Parse(files::ReadBytes(location), path); }

    std::string path;
    std::shared_ptr<AssetSource> assets;
    SharedJson json;       // Of a loaded SceneData,
    std::string location;  // or else the file to read.
    std::optional<PoolWork<SharedJson>> work;
};

SceneLoad::SceneLoad(std::string name) : m_name(std::move(name)) {
    // Loaded data goes before the package, and the first match wins. The load takes over the
    // data's spelling: asking for "menu" when "Menu" is offered makes the active name "Menu".
    for (const Ref<SceneData> data : Forever<State>().offered) {
        if (!text::EqualsIgnoringCase(data->Name(), m_name)) continue;
        m_name = data->Name();
        m_reading.reset(new Reading{data->m_path, data->m_assets, data->m_json});
        return;
    }
    const std::string path = "Scenes/" + m_name + ".scene";
    if (!files::StaysInside(path) || !files::Exists(App::PackageFile(path))) {
        throw Error("there is no scene \"{}\"", m_name);
    }
    m_reading.reset(new Reading{path, BuiltIn::Source(), nullptr, App::PackageFile(path)});
}

// Defined here because the unique_ptr needs the complete Reading to delete it.
SceneLoad::~SceneLoad() = default;

float SceneLoad::Progress() const {
    return IsDone() ? 1 : m_roots ? 0.9f : 0;
}

// Returns false only while pool work is unfinished. Without pool work it reads and parses on the
// spot. Repeated calls are cheap once the roots exist, which is how a held load waits.
bool SceneLoad::Prepare() {
    if (m_roots) return true;
    const auto& work = m_reading->work;
    if (work && !work->IsDone()) return false;
    const SharedJson json = work ? work->Take() : m_reading->Read();
    m_roots = SceneBuilder::BuildScene(*json, m_reading->path, *m_reading->assets);
    m_reading = nullptr;
    return true;
}

void SceneLoad::Advance() {
    bool isReady = false;
    m_hasFailed = !Guarded("cannot load a scene", [&] { isReady = Prepare(); });
    // A held load has its objects built by now but stays in the queue. A failed one falls through
    // to Finish even when held, or it would block the loads behind it.
    if (!m_hasFailed && (!isReady || m_isHeld)) return;
    if (!m_hasFailed) Scenes::ChangeTo(m_name, *m_roots);
    Finish();
}

void Scenes::Load(std::string_view name) {
    Forever<State>().loads.push_back(std::make_shared<SceneLoad>(std::string(name)));
}

void Scenes::LoadByIndex(int index) {
    Load(NameOfIndex(index));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    Load(name);
    // Load has just put this one at the back. JSON from a loaded SceneData needs no pool work, and
    // Prepare takes it directly.
    const auto& load = Forever<State>().loads.back();
    SceneLoad::Reading& reading = *load->m_reading;
    if (!reading.json) {
        // The strings are copied because the pool must not depend on the Reading, which Prepare
        // drops.
        reading.work = OnPool([location = reading.location, path = reading.path] {
            return Parse(files::ReadBytes(location), path);
        });
    }
    return load;
}

void Scenes::LoadNow(std::string_view name) {
    SceneLoad load{std::string(name)};
    // No pool work was started, so this returns with the roots set or throws before the current
    // scene is touched.
    load.Prepare();
    ChangeTo(load.m_name, *load.m_roots);
}

void Scenes::AdvanceLoads() {
    auto& loads = Forever<State>().loads;
    // In order, and none that the new scene itself asks for: each scene gets at least one frame.
    for (size_t left = loads.size(); left > 0; --left) {
        // With two loads queued, a third added while the first changes the scene stays for the
        // next call, as left began at 2. An unfinished load also stops the ones behind it.
        const auto load = loads.front();
        load->Advance();
        if (!load->IsDone()) return;
        loads.pop_front();
    }
}

void Scenes::ChangeTo(std::string name, const std::vector<Ref<SceneObject>>& roots) {
    // Roots() gives a copy, so destroying objects cannot disturb the loop; the test skips a root
    // that has gone since.
    for (const Ref<SceneObject> root : Roots()) {
        if (root && root->m_standing != SceneObject::Standing::KeptAcrossScenes) DestroyNow(root);
    }
    ProcessMemory::TrimAtFrameEnd();  // What the last scene held.
    // Set before the objects come to life, so that code they run already sees the new name.
    Forever<State>().activeName = std::move(name);
    SceneBuilder::BringToLife(roots);
}

const std::string& Scenes::ActiveName() {
    return Forever<State>().activeName;
}

int Scenes::ActiveIndex() {
    // Compares exactly, unlike the search for loaded data, which ignores case.
    const auto found = std::ranges::find(*kScenes, ActiveName());
    return found == kScenes->end() ? -1 : static_cast<int>(found - kScenes->begin());
}

std::string Scenes::NameOfIndex(int index) {
    if (index < 0 || index >= std::ssize(*kScenes))
        throw Error("the setting \"scenes\" has no scene {}", index);
    return (*kScenes)[index];
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    ForgetFormerRoots();
    return Forever<State>().roots;
}

void Scenes::NoteRoot(SceneObject& root) {
    auto& roots = Forever<State>().roots;
    // Tidying only when the list would grow keeps making and destroying objects linear.
    if (roots.size() == roots.capacity()) {
        // With 4 entries and room for 4, losing one leaves 3 and reserves 6; losing none reserves
        // 8. The next sweep comes only when that room is used up.
        ForgetFormerRoots();
        roots.reserve(roots.size() * 2);
    }
    roots.push_back(&root);
}

void Scenes::ForgetFormerRoots() {
    std::erase_if(Forever<State>().roots, [](Ref<SceneObject> object) {
        // Clearing the flag records that the object has left the list. Erasing keeps the order of
        // the rest, so Roots() stays oldest first.
        if (object && object->GetTransform()->Parent()) object->m_isListedAsRoot = false;
        return !object || !object->m_isListedAsRoot;
    });
}

void SceneData::Describe(Type<SceneData>&) {}

void SceneLoad::Describe(Type<SceneLoad>& type) {
    type.Base<Operation>();
    VANTOR_PROPERTIES(type, Held);
    VANTOR_GETTERS(type, HasFailed);
}

VANTOR_TYPE(SceneData);
VANTOR_TYPE(SceneLoad);
// LoadNow is not described here, so loads asked for through this type go through the queue.
VANTOR_TYPE(Scenes, [](Type<Scenes>& type) {
    VANTOR_MEMBERS(type, Load, LoadByIndex, LoadAsync, Roots);
    VANTOR_GETTERS(type, ActiveName, ActiveIndex);
});

}  // namespace vantor
