// The template texts of a language, PrefabLangInfo.txt, as they come in the table bundle (docs/tables.md):
// read, then each template's texts applied to a view with labels where the records may find them, and
// the view drawn for a frame.

#include <nlohmann/json.hpp>

#include "content/interface/PrefabLangInfo.h"
#include "engine/meta/Json.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/SceneBuilder.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzWorld.h"

using namespace vantor;
using Language::PrefabLangInfoMgr;

namespace {

constexpr std::string_view kView = R"({"name": "View", "layer": "UI", "children": [
    {"name": "Box", "children": [{"name": "Title", "components": [{"type": "Label", "FontSize": 30}]}]},
    {"name": "Text", "components": [{"type": "Label", "Width": 120, "Height": 40}]},
    {"name": "Own", "components": [{"type": "Label", "Text": "own", "mTextID": 6}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    TestWorld& world = fuzz::StartedWorld();
    static const Ref<SceneObject> view =
        SceneBuilder::BuildTemplate(ParseJson(kView, "the view"), "the view", *BuiltIn::Source());

    PrefabLangInfoMgr& texts = PrefabLangInfoMgr::Inst();
    texts.Load(std::string(fuzz::Text(data, size)));
    const Ref<SceneObject> shown = view->Clone();
    for (const auto& [assetPath, info] : texts.mPrefabInfoDict) texts.InitPrefabText(shown, assetPath);
    world.Step();
    DestroyNow(shown);
    world.Step();
    return 0;
}
