#pragma once

#include "content/bundles/BundleHolders.h"
#include "engine/render/Overlay.h"

class AssetBundleManager;
class LoadTask;
class PrefabLoadTask;
class SceneLoadTask;
namespace vantor {
class Sprite;
}

/// The bundle test scene's component: it sets up a bundle manager of its own when start-up made none,
/// lists the views, sub-views, scenes and atlases that the tables name and the bundles hold, and loads
/// them one by one, or a whole list in turn, timing each load and the memory it took. An automatic run
/// ends with a timing file, "ABTest_TYPE.txt", longest load first. It draws its own screen and stays
/// across the scene changes that it makes. Main thread.
class ABTest : public vantor::Overlay {
public:
    enum class ASSET_TYPE { UI, SubUI, SCENE, ATLAS, TEXTURE };  ///< TEXTURE lists nothing.

    /// One timed load.
    struct LoadDebugInfo {
        std::string mResPath;
        std::int64_t mUseTime = 0;  ///< Stopwatch ticks of 100 ns.
        float memorySize = 0;       ///< Mebibytes allocated by the load.
        std::int64_t mem1 = 0;      ///< Bytes allocated before and after.
        std::int64_t mem2 = 0;

        void EndDebugInfo(std::int64_t useTime);
    };

    /// A row of the current type's table, as the screen needs it.
    struct Listed {
        std::string name;  ///< On its button.
        std::string path;
        std::string resName;  ///< Of a scene.
    };

    static void Describe(vantor::Type<ABTest>& type);

    std::string mResPath;  ///< The selected resource; the player may edit it.
    ASSET_TYPE CurAssetType = ASSET_TYPE::UI;
    int NUM_OF_ROW = 10;
    int NUM_OF_COL = 2;
    vantor::Ref<vantor::SceneObject> mPrefabRoot;  ///< The parent of loaded views.
    vantor::Ref<vantor::Sprite> mSprite;           ///< Shows a loaded atlas.
    bool IsAuto = false;                           ///< Load the whole list in turn.

    int GetNumOfPage() const { return NUM_OF_ROW * NUM_OF_COL; }
    bool IsInGame() const { return static_cast<bool>(mPrefabRoot); }
    static void SetActive(const vantor::Ref<vantor::SceneObject>& object, bool isActive);
    /// Under the parent with no offset, turn or scale, and active.
    static void SetParent(const vantor::Ref<vantor::SceneObject>& child,
                          const vantor::Ref<vantor::SceneObject>& parent);
    /// "UI/" + path, for a path that does not begin so.
    static std::string RedirectPath(const std::string& path);
    /// "Assets/BundleData/UI/Login" of a view; empty for a texture.
    static std::string GetProjResPath(const Listed& row, ASSET_TYPE type);

    /// Shows page `page` of the list, from 1.
    void Refresh(int page);
    void OnAssetTypeBtnClicked(ASSET_TYPE type);
    void OnResSelect(int index);
    void OnLoadBtnClick();
    void OnReleaseBtnClick();
    void AutoLoad();
    void TryWriteLogToFile();

    const std::vector<Listed>& DataList() const { return dataLst; }
    const std::vector<Listed>& PageList() const { return tmpLst; }
    int CurrentPage() const { return curPage; }
    int PageCount() const { return numOfPage; }
    int NextIndex() const { return iIndex; }
    const std::string& LogText() const { return logString; }
    vantor::Ref<AssetBundleManager> Manager() const { return ABManager; }

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOverlay() override;
    void OnDestroy() override;

    void UseCacheFolder() const;
    void InitManager();
    void OnInitComplete();
    void ReadTables(const std::function<std::optional<std::string>(const std::string&)>& read);
    void List(ASSET_TYPE type);
    void DrawLeft(float width);
    void DrawPage(float width);

    /// One load under way, which its answer or its failure ends.
    struct PendingLoad {
        std::optional<size_t> record;  ///< Of an automatic run.
        int run = 0;                   ///< The automatic run that it belongs to.
        double started = 0;            ///< In real seconds.
        std::string path;
        bool isAnswered = false;
        bool hasEnded = false;
        bool isCutShort = false;  ///< Its answer's handler threw, or stopped before the end.
    };

    std::shared_ptr<PendingLoad> Load(std::optional<size_t> timed);
    /// Marks the load as cut short when `handle` throws.
    template <class Handle>
    static void CutShortOnThrow(PendingLoad& load, Handle handle);
    void OnPrefabLoaded(vantor::Ref<vantor::SceneObject> instance, PendingLoad& load);
    void OnSceneLoaded(std::string sceneName, std::shared_ptr<PendingLoad> load);
    vantor::Routine LoadSceneFromBundle(std::string sceneName, std::shared_ptr<PendingLoad> load);
    vantor::Routine WatchForFailure(std::shared_ptr<LoadTask> task, std::shared_ptr<PendingLoad> load);
    vantor::Routine AutoRun();
    void AddDeubInfo(const std::string& path);
    /// Ends the load, and finishes its record if its run still goes on.
    void Answer(PendingLoad& load, bool hasLoaded);
    bool IsAutoRunning() const { return m_autoRun && m_autoRun->IsRunning(); }
    void Prepend(const std::string& text) { logString = text + logString; }
    void ReleaseLoaders();

    std::vector<Listed> dataLst;
    std::vector<Listed> tmpLst;
    bool m_isListed = false;
    int curPage = 1;
    int numOfPage = 1;
    vantor::Ref<AssetBundleManager> ABManager;
    bool IsABInit = false;
    int nFramCount = 0;
    float m_fDeltaTime = 0;
    std::string tipStr;
    vantor::Ref<vantor::SceneObject> curInstGo;
    std::string logString;
    bool m_isStyled = false;
    std::vector<LoadDebugInfo> loadDebugLst;
    int iIndex = 0;
    double dogWatch = 0;  ///< When the stopwatch was restarted, in real seconds.
    std::optional<size_t> CurSelectDataObj;
    std::shared_ptr<SceneLoadTask> m_SceneLoadTask;
    std::shared_ptr<PrefabLoadTask> vPrefabTask;
    SharedLoader m_sceneLoader;
    vantor::RoutineHandle m_autoRun;
    int m_runCount = 0;
};
