/*
 * Loads textures and views through bundles and checks what the widgets show and who still holds a
 * bundle afterwards. Add queues a task and Finish runs the world until it has been dealt with, so
 * results are looked at after Finish. The counts in Record(...) tell whether a replaced or
 * orphaned request gave its texture back. Translated texts come from the PrefabLangInfoMgr
 * singleton, which must be loaded before a view is opened, since the labels are filled while the
 * view wakes.
 */
#include "ContentTest.h"
#include "content/interface/PrefabLangInfo.h"
#include "content/interface/TexutrueLoadTask.h"
#include "content/language/LanguageMgr.h"
#include "content/language/UILabelStrDicDataProvider.h"
#include "content/tasks/AssetLoadTasks.h"
#include "content/tasks/InstanceLoadTasks.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"

using namespace vantor;
using Language::PrefabLangInfoMgr;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string Png() {
    return std::string(AsText(Image{1, 1, {255, 0, 0, 255}}.ToPng()));
}

class InterfaceContentTest : public ContentTest {
protected:
    // The callback writes into a local, so Finish has to run before the return. The result stays
    // empty if no instance is delivered.
    Ref<SceneObject> Open(const std::string& path) {
        Ref<SceneObject> view;
        Add<PrefabLoadTask>(
            path, [&](Ref<SceneObject> made, auto&&...) { view = made; }, owner);
        Finish();
        return view;
    }
    static Ref<Label> LabelAt(Ref<SceneObject> view, std::string_view path) {
        return view->GetTransform()->Find(path)->Owner()->Get<Label>();
    }

    PrefabLangInfoMgr& texts = PrefabLangInfoMgr::Inst();
};

TEST_F(InterfaceContentTest, AWidgetShowsItsNewestRequestAndGivesTheOthersBack) {
    Ship({{"a.png", Png()}, {"b.png", Png()}, {"c.png", Png()}});
    const auto widget = owner->Add<TextureWidget>();
    // With a loaded already, the first round has the older request end last.
    Load("a.png");
    Load("b.png");
    // Each letter is one request, and a round is queued whole before Finish runs it. In the round
    // aba there are three callbacks, a ends with a count of 1 although it was asked for twice, and
    // b ends with 0.
    for (const std::string_view requests : {"ca", "ab", "aba", "bc"}) {
        int calls = 0;
        for (const char name : requests)
            Add<TexutrueLoadTask>(std::string(1, name), widget, [&] { ++calls; });
        Finish();
        const std::string newest(1, requests.back());
        EXPECT_EQ(widget->MainTexture()->Name(), newest) << requests;
        EXPECT_EQ(calls, std::ssize(requests));
        for (const std::string name : {"a", "b", "c"})
            EXPECT_EQ(Record(name + ".png")->refCount, name == newest) << requests;
    }
    Add<TexutrueLoadTask>("a", nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("needs an owner")));
}

TEST_F(InterfaceContentTest, AWidgetThatIsGoneStillGivesBackItsOlderTextures) {
    Ship({{"a.png", Png()}, {"b.png", Png()}});
    const auto widget = owner->Add<TextureWidget>();
    Add<TexutrueLoadTask>("a", widget);
    Finish();
    int calls = 0;
    Add<TexutrueLoadTask>("b", widget, [&] { ++calls; });
    // The widget shows a and waits for b here. Its end must give back a, yet the callback for b
    // still has to come once and without an error.
    DestroyNow(widget);
    Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Record("a.png")->refCount, 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(InterfaceContentTest, AViewSharesItsTextureWithWhoeverElseLoadsIt) {
    Ship({{"View.template",
           R"({"components": [{"type": "TextureWidget", "MainTexture": "@Assets/BundleData/Icon/a.png"}]})"},
          {"Icon/a.png", Png()}});
    const Ref<Texture> shown = Open("View")->Get<TextureWidget>()->MainTexture();
    Ref<Texture> delivered;
    Add<TextureNotUITextureLoadTask>(
        "Icon/a.png", [&](Ref<Texture> texture, auto&&...) { delivered = texture; }, owner);
    Finish();
    // Without this check two empty references would pass as the same texture.
    EXPECT_TRUE(shown);
    EXPECT_EQ(delivered, shown);
}

TEST_F(InterfaceContentTest, AViewIsTranslatedAsItWakes) {
    // Gone names no object and Box has no label, so both entries have to be passed over. Own has
    // no entry and keeps its text, even with an mTextID.
    Ship({{"View.template", R"({"components": [{"type": "LangMono", "assetPath": "UI/View"}], "children": [
              {"name": "Box", "children": [{"name": "Title", "components": [{"type": "Label", "FontSize": 30}]}]},
              {"name": "ById", "components": [{"type": "Label"}]},
              {"name": "Own", "components": [{"type": "Label", "Text": "own", "mTextID": 6}]}]})"},
          {"Tables_english/PrefabLangInfo.txt", R"([{"assetPath": "UI/View", "lblLst": [
              {"relativePath": "Gone"}, {"relativePath": "Box"},
              {"relativePath": "Box/Title", "text": "Bag#r", "fontSize": 9, "depth": 4, "mTextID": -1,
               "supportEncoding": false, "pivot": "TopLeft", "alignment": "right", "overflowMethod": "ClampContent"},
              {"relativePath": "ById", "text": "stored", "mTextID": 5}]},
              {"assetPath": "UI/View", "lblLst": []}])"}});
    UILabelStrDicDataProvider::Load("5\tfrom the dictionary");
    // The language picks the folder the label texts are read from, here Tables_english, so it is
    // set before they are loaded.
    LanguageMgr::Inst().SetLanguage(LANGUAGE::English);
    texts.LoadPrefabLangInfo();
    Finish();
    EXPECT_TRUE(texts.IsLoad);
    EXPECT_EQ(manager->GetDebugMsg(), "0-0-0");
    // The second entry for UI/View is reported and must not replace the first, whose texts are
    // applied below.
    EXPECT_THAT(log.Errors(), ElementsAre("<color=green>UI/View Prefab名称重复了</color>"));

    const auto view = Open("View");
    // An id found in the dictionary wins over the stored text. Title has the id -1 and gets its
    // stored text.
    EXPECT_EQ(LabelAt(view, "ById")->Text(), "from the dictionary");
    EXPECT_EQ(LabelAt(view, "Own")->Text(), "own");
    const auto title = LabelAt(view, "Box/Title");
    EXPECT_EQ(title->Text(), "Bag#r");

    // Both characters of the line end become #r on their own, which gives a#r#rb. The font size is
    // still the template's 30, not the table's 9.
    title->SetText("a\r\nb");
    EXPECT_EQ(
        ToJsonText(Language::LblInfo(title)),
        R"({"name":"Title","relativePath":"Box/Title","text":"a#r#rb","fontSize":30,"depth":4,"mTextID":-1,)"
        R"("supportEncoding":false,"pivot":"TopLeft","alignment":"Automatic","overflowMethod":"ClampContent"})");
}

TEST_F(InterfaceContentTest, BadTemplateTextsAreLoggedAndWhatCameBeforeStays) {
    const std::optional<std::string> files[] = {std::nullopt, "", "{}",
                                                R"([{"assetPath": "a"}, {"lblLst": 3}])"};
    // The first three hold no list at all. The fourth fails at its second item, after a has been
    // entered, so a stays while IsLoad remains false.
    for (const auto& file : files) texts.Load(file);
    EXPECT_EQ(log.Count("PrefabLangInfoMgr.Load "), 4);
    EXPECT_FALSE(texts.IsLoad);
    EXPECT_TRUE(texts.mPrefabInfoDict.contains("a"));
}

}  // namespace
