#include "content/interface/PrefabLangInfo.h"

#include <nlohmann/json.hpp>

#include "content/bundles/ContentFiles.h"
#include "content/language/LanguageMgr.h"
#include "content/tasks/DataLoadTasks.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Json.h"
#include "engine/meta/Type.h"
#include "engine/ui/widgets/Label.h"
#include "host/EnvUtils.h"

using namespace vantor;

namespace Language {
namespace {

template <class Enum>
std::string NameOf(Enum value) {
    const auto& all = TypeOf<Enum>().enumerators;
    const auto found = std::ranges::find(all, static_cast<std::int64_t>(value), &TypeInfo::Enumerator::value);
    return found == all.end() ? "" : std::string(found->name);
}

template <class Enum>
std::optional<Enum> Named(std::string_view name) {
    const auto& all = TypeOf<Enum>().enumerators;
    const auto found = std::ranges::find(all, name, &TypeInfo::Enumerator::name);
    return found == all.end() ? std::nullopt : std::optional(static_cast<Enum>(found->value));
}

std::string PathBelowRoot(const Transform& node) {
    std::string path = node.Name();
    for (auto above = node.Parent(); above && above->Parent(); above = above->Parent())
        path = above->Name() + "/" + path;
    return text::Replace(path, "\\", "/");
}

}  // namespace

LblInfo::LblInfo(Ref<Label> label)
    : name(label->Name()),
      relativePath(PathBelowRoot(*label->GetTransform())),
      text(text::Replace(text::Replace(label->Text(), "\n", "#r"), "\r", "#r")),
      fontSize(label->FontSize()),
      depth(label->Depth()),
      mTextID(label->mTextID),
      supportEncoding(label->SupportEncoding()),
      pivot(NameOf(label->GetPivot())),
      alignment(NameOf(label->GetAlignment())),
      overflowMethod(NameOf(label->OverflowMethod())) {}

void LblInfo::ApplyTo(Label& label) const {
    label.SetText(text);
    label.mTextID = mTextID;
    label.SetDepth(depth);
    label.SetSupportEncoding(supportEncoding);
    if (const auto value = Named<TextAlignment>(alignment)) label.SetAlignment(*value);
    if (const auto value = Named<TextOverflow>(overflowMethod)) label.SetOverflowMethod(*value);
    // A record has no position, so the label must stay where its template put it.
    if (const auto value = Named<Pivot>(pivot)) label.SetPivotInPlace(*value);
}

PrefabLangInfoMgr& PrefabLangInfoMgr::Inst() {
    return Forever<PrefabLangInfoMgr>();
}

void PrefabLangInfoMgr::LoadPrefabLangInfo() {
    const LanguageMgr& languages = LanguageMgr::Inst();
    if (content_files::UsesProjectFiles()) return Load(ReadTxtTable(languages.GetPrefabLangPath()));
    TablesLoadTask::LoadWith({this, &PrefabLangInfoMgr::OnLoadTable}, languages.GetDataTbABPath());
}

void PrefabLangInfoMgr::OnLoadTable(const std::shared_ptr<TablesLoadTask>& task) {
    if (!task) throw MissingObjectError("the table task is missing");
    Load(task->ReadTxtTable(LanguageMgr::Inst().GetPrefabLangPath()));
    TablesLoadTask::UnloadAndClear();
}

void PrefabLangInfoMgr::Load(const std::optional<std::string>& file) {
    mPrefabInfoDict.clear();
    try {
        if (!file) throw Error("the template texts are missing");
        AddRecords(*file);
        IsLoad = true;
    } catch (const std::exception& error) {
        Log::Error("PrefabLangInfoMgr.Load {}", error.what());
    }
}

void PrefabLangInfoMgr::AddRecords(const std::string& file) {
    constexpr std::string_view kSource = "PrefabLangInfo.txt";
    const Json records = ParseJson(file, kSource);
    JsonReader reader(kSource, JsonReader::Unknown::Ignore);
    if (!records.is_array()) reader.Fail("it is not a list");

    for (size_t index = 0; index < records.size(); ++index) {
        const JsonReader::Place place(reader, index);
        const auto record = std::make_shared<PrefabLangInfo>();
        reader.Read(records[index], *record);
        if (!mPrefabInfoDict.emplace(record->assetPath, record).second) {
            Log::Error("<color=green>{} Prefab名称重复了</color>", record->assetPath);
        }
    }
}

std::optional<std::string> PrefabLangInfoMgr::ReadTxtTable(const std::string& path) const {
    return content_files::ReadProjectText("/BundleData/" + path);
}

void PrefabLangInfoMgr::InitPrefabText(Ref<SceneObject> root, const std::string& assetPath) const {
    if (!root) return Log::Error("PrefabLangInfoMgr.InitPrefabText Go Is Null, {}", assetPath);
    const auto found = mPrefabInfoDict.find(assetPath);
    if (found == mPrefabInfoDict.end() || !found->second) return;

    // A copy, since a label that changes its size tells the script.
    for (const auto& info : std::vector(found->second->lblLst)) {
        const auto node = info ? root->GetTransform()->Find(info->relativePath) : nullptr;
        if (const auto label = node ? node->Owner()->Get<Label>() : nullptr) info->ApplyTo(*label);
    }
}

VANTOR_TYPE(LblInfo, [](Type<LblInfo>& type) {
    type.Constructor<>();
    type.Constructor<Ref<Label>>("label");
    VANTOR_MEMBERS(type, name, relativePath, text, fontSize, depth, mTextID, supportEncoding, pivot,
                   alignment, overflowMethod);
});
VANTOR_TYPE(PrefabLangInfo, [](Type<PrefabLangInfo>& type) {
    type.Constructor<>();
    type.Constructor<std::string, std::string>("name, assetPath");
    VANTOR_MEMBERS(type, name, assetPath, lblLst, AddLbl);
});
VANTOR_TYPE(PrefabLangInfoMgr, [](Type<PrefabLangInfoMgr>& type) {
    VANTOR_GETTERS(type, Inst);
    VANTOR_MEMBERS(type, IsLoad, mPrefabInfoDict, LoadPrefabLangInfo, OnLoadTable, Load, ReadTxtTable,
                   Dispose);
    type.Member("InitPrefabText", &PrefabLangInfoMgr::InitPrefabText, "root, assetPath");
});

}  // namespace Language

void LangMono::OnWake() {
    if (IsResetTxt) ResetLblTxt();
}

void LangMono::ResetLblTxt() {
    if (!assetPath.empty()) return Language::PrefabLangInfoMgr::Inst().InitPrefabText(Owner(), assetPath);
    if (EnvUtils::IsVantor_Editor())
        Log::Info("<color=red>{} 该prefab未缓存资源路径，多语言版本无法翻译</color>", Name());
}

VANTOR_TYPE(LangMono, [](auto& type) { VANTOR_MEMBERS(type, assetPath, IsResetTxt, ResetLblTxt); });
