#pragma once

#include "engine/scene/SceneObject.h"

class TablesLoadTask;
namespace vantor {
class Label;
}

/// The texts of interface templates in the current language. Main thread only.
namespace Language {

/// One label of a template. A name that is no value of its kind leaves that setting as it is.
struct LblInfo {
    LblInfo() = default;
    /// Records a live label, with each line break as "#r".
    explicit LblInfo(vantor::Ref<vantor::Label> label);

    /// All but the font size, and the text exactly as it is stored.
    void ApplyTo(vantor::Label& label) const;

    std::string name;
    std::string relativePath;  ///< From below the template's root.
    std::string text;
    int fontSize = 0;
    int depth = 0;
    int mTextID = 0;
    bool supportEncoding = false;
    std::string pivot;
    std::string alignment;
    std::string overflowMethod;
};

struct PrefabLangInfo {
    PrefabLangInfo() = default;
    PrefabLangInfo(std::string name, std::string assetPath)
        : name(std::move(name)), assetPath(std::move(assetPath)) {}

    void AddLbl(vantor::Ref<vantor::Label> label) { lblLst.push_back(std::make_shared<LblInfo>(label)); }

    std::string name;
    std::string assetPath;
    std::vector<std::shared_ptr<LblInfo>> lblLst;
};

class PrefabLangInfoMgr {
public:
    static PrefabLangInfoMgr& Inst();

    bool IsLoad = false;  ///< Some load has ended without an error.
    std::map<std::string, std::shared_ptr<PrefabLangInfo>> mPrefabInfoDict;  ///< By asset path.

    /// Loads the current language's file. It must not overlap another table load.
    void LoadPrefabLangInfo();
    void OnLoadTable(const std::shared_ptr<TablesLoadTask>& task);
    /// Replaces the texts. An error is logged, and the records before it stay.
    void Load(const std::optional<std::string>& file);
    /// A project file below "BundleData".
    std::optional<std::string> ReadTxtTable(const std::string& path) const;
    void Dispose() { mPrefabInfoDict.clear(); }

    /// Applies a template's texts to the labels that it still finds below `root`.
    void InitPrefabText(vantor::Ref<vantor::SceneObject> root, const std::string& assetPath) const;

private:
    void AddRecords(const std::string& file);
};

}  // namespace Language

/// Stands on the root of an interface template and translates its labels.
class LangMono : public vantor::Component {
public:
    std::string assetPath;   ///< The key of the template's texts.
    bool IsResetTxt = true;  ///< Whether to translate on waking.

    void ResetLblTxt();

private:
    void OnWake() override;
};
