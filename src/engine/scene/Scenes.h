#pragma once

#include "engine/meta/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Operation.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

class AssetSource;

/// A scene as a loaded asset. While it exists, Scenes can load it by its name.
class SceneData : public Asset {
public:
    static void Describe(Type<SceneData>& type);

    SceneData(std::shared_ptr<const Json> json, std::string path, std::shared_ptr<AssetSource> assets);

private:
    friend class SceneLoad;

    void Dispose() override;

    std::shared_ptr<const Json> m_json;
    std::string m_path;
    std::shared_ptr<AssetSource> m_assets;
};

/// A scene on its way in. When it fails, the error is logged and the current scene stays.
class SceneLoad : public Operation {
public:
    static void Describe(Type<SceneLoad>& type);

    explicit SceneLoad(std::string name);
    ~SceneLoad() override;

    /// 0.9 when the scene is ready and only Held keeps it back.
    float Progress() const override;
    bool Held() const { return m_isHeld; }
    void SetHeld(bool isHeld) { m_isHeld = isHeld; }
    bool HasFailed() const { return m_hasFailed; }

private:
    friend class Scenes;
    struct Reading;

    void Advance();
    /// True once the scene's objects are built.
    bool Prepare();

    std::string m_name;
    std::unique_ptr<Reading> m_reading;
    std::optional<std::vector<Ref<SceneObject>>> m_roots;
    bool m_isHeld = false;
    bool m_hasFailed = false;
};

/// The one scene that is loaded, and the change to the next, which destroys every object that is not
/// kept across scenes. A scene is found among the loaded SceneData, or else as "Scenes/NAME.scene" in
/// the app package. The setting "scenes" numbers the app's own. Main thread only.
class Scenes {
public:
    /// Changes the scene at the start of the next frame. An unknown scene is an Error.
    static void Load(std::string_view name);
    static void LoadByIndex(int index);
    /// Reads the scene off the main thread, and changes to it at the start of a later frame.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// Changes the scene at once; for a program's first. A damaged scene is an exception too.
    static void LoadNow(std::string_view name);

    static const std::string& ActiveName();
    /// -1 for a scene that the setting does not list.
    static int ActiveIndex();
    static std::string NameOfIndex(int index);

    /// The objects without a parent, active or not, oldest first.
    static std::vector<Ref<SceneObject>> Roots();
    /// The components of a type on all active objects. It walks the whole scene.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject> root : Roots()) {
            if (!root->IsActive()) continue;
            const auto found = root->GetAllInChildren<T>();
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

private:
    friend class FrameLoop;
    friend class SceneLoad;
    friend class SceneObject;

    static void AdvanceLoads();
    static void ChangeTo(std::string name, const std::vector<Ref<SceneObject>>& roots);
    static void NoteRoot(SceneObject& root);
    static void ForgetFormerRoots();
};

}  // namespace vantor
