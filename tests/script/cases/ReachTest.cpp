#include "diag/OutLog.h"
#include "engine/base/PropertyId.h"
#include "engine/base/Text.h"
#include "engine/script/ScriptDomain.h"
#include "engine/script/ScriptView.h"
#include "engine/ui/widgets/Label.h"
#include "host/GfxLogicBrige.h"
#include "scene/cutscene/StoryEvents.h"
#include "scene/objects/MissionObjects.h"
#include "script/GameLoadBase.h"
#include "script/cases/ScriptTest.h"
#include "support/content/TestContent.h"
#include "support/drawing/DrawingTest.h"
#include "support/interface/TestInterface.h"
#include "widgets/buttons/ProUIButton.h"
#include "widgets/lists/DynamicScrollBase.h"

using namespace vantor;

namespace {

class ScriptedViewTest : public DrawingTest {
protected:
    ScriptedViewTest() : DrawingTest(400, 100) { ScriptTest::UseProbeHost(world); }
};

TEST_F(ScriptedViewTest, AScriptShowsATablesTextInABundlesViewAndAnswersAClick) {
    BuildBundles(ShippedFolder(world),
                 {{"BundleData/Tables/Client/StrDictionary.txt", "#id\ttext\n7\tHello 世界 สวัสดี\n"},
                  {"BundleData/Greeting.template", R"({"layer": "UI", "components": [{"type": "BoxCollider"},
                      {"type": "Label", "FontSize": 40, "Width": 380, "Height": 80, "Color": "#FF0000", "FitsCollider": true}]})"}});
    TestInterface interface(world);
    const auto holder = SceneObject::Create("Holder", interface.root->GetTransform());
    GfxLogicBrige::Instance().ABManager = AddBundleManager(world);
    InitBundleManager(world, GfxLogicBrige::Instance().ABManager);
    OutLog::SetIsEnable(true);
    log.Clear();

    GameLoadBase::LoadInterpreter(ScriptTest::Built("View.dll"));
    ASSERT_TRUE(world.StepUntil([&] { return !OutLog::Lines().empty() || !log.Errors().empty(); }));
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(OutLog::Lines().front().text, testing::EndsWith("shown, 7"));
    EXPECT_EQ(holder->GetInChildren<Label>()->Text(), "Hello 世界 สวัสดี");
    EXPECT_GT(CountPixels(Draw(), Color::Red), 300);
    interface.Click({0, 0});
    EXPECT_GT(CountPixels(Draw(), Color::Green), 300);
}

TEST_F(ScriptedViewTest, AScriptFillsAListAndCountsOnAClick) {
    TestInterface interface(world);
    const auto panel = interface.AddClippingPanel({}, {400, 100});
    panel->Owner()->SetName("View");
    panel->Owner()->Add<UICustomScrollView>()->movement = Movement::Vertical;
    const auto row = SceneObject::CreateTemplate("Row");
    row->Add<UICustomDragScrollView>();
    row->Add<Label>();
    const auto holder = SceneObject::Create("List", panel->GetTransform());
    holder->SetActive(false);
    const auto list = holder->Add<UIList>();
    list->panel = panel;
    list->grid = interface.Add<Grid>({0, 30}, panel);
    list->grid->IsNeedAutoResetPos = false;
    list->prefab = row;
    holder->SetActive(true);
    const auto counter = interface.Add<Label>({0, -80});
    counter->Owner()->SetName("Counter");
    counter->SetText("0");
    const auto button = interface.AddSprite("white", {150, -80}, {50, 30});
    button->Owner()->SetName("Button");
    button->Owner()->Add<ProUIButton>()->mNormalSprite = "white";
    world.StepFor(1);

    GameLoadBase::LoadInterpreter(ScriptTest::Built("Widgets.dll"));
    ASSERT_TRUE(world.StepUntil([&] { return list->Rows()[0]->GetInChildren<Label>()->Text() == "Row 0"; }));
    EXPECT_EQ(list->Rows()[2]->GetInChildren<Label>()->Text(), "Row 2");
    interface.Click({150, -80});
    EXPECT_EQ(counter->Text(), "1.234");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ScriptedViewTest, AScriptReadsTheManagedHeapAndNamesBundles) {
    OutLog::SetIsEnable(true);
    GameLoadBase::LoadInterpreter(ScriptTest::Built("Diagnostics.dll"));
    ASSERT_TRUE(world.StepUntil([&] { return !OutLog::Lines().empty() || !log.Errors().empty(); }));
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    const std::string line = OutLog::Lines().front().text;
    EXPECT_THAT(line, testing::EndsWith(", bd_ui_main.ab, UI/Bag, ATLAS"));
    // The managed figures lead, and they hold the script's array; the native ones do not.
    const std::string joined = line.substr(line.find(' ') + 1);
    const auto figures = text::Split(joined, ',');
    const auto managed = text::Split(figures.at(0), '/');
    EXPECT_GE(text::Parse<int>(managed.at(0)), 64) << line;
    EXPECT_GE(text::Parse<int>(text::Split(managed.at(1), ' ').at(0)), text::Parse<int>(managed.at(0)));
    EXPECT_GE(text::Parse<int>(figures.at(1)), 64) << "the window adds both heaps";
}

// scripts/ReachContent.cs compiles only when every member it names is in the script's view.
TEST_F(ScriptTest, TheContentAndHostMembersAreThereAndEventFortyTwoReachesItsScriptForm) {
    GameLoadBase::LoadInterpreter(Built("ReachContent.dll"));
    ScriptDomain::Current()->InvokeStatic("ReachContent", "Run");
    ASSERT_THAT(log.Errors(), testing::IsEmpty());

    const auto mesh = SceneObject::Create("Mesh");
    mesh->SetActive(false);
    const auto control = mesh->Add<MeshControl>();
    control->SkinMeshTarget = SceneObject::Create("Skin");
    control->modifyDataGroup.push_back({.name = "Cheeks"});
    control->modifyDataGroup.push_back({.name = "Brows"});
    mesh->SetActive(true);
    EXPECT_EQ(mesh->Name(), "2 Cheeks Skin");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The rest of the script only has to compile: it names every member that the cameras, the effects, the
// widgets and the diagnostics open to the script.
TEST_F(ScriptedViewTest, AScriptReadsTheStaticTablesAndUsesTheSceneFreeMembers) {
    OutLog::SetIsEnable(true);
    GameLoadBase::LoadInterpreter(ScriptTest::Built("ReachSceneWidgets.dll"));
    ASSERT_TRUE(world.StepUntil([&] { return !OutLog::Lines().empty() || !log.Errors().empty(); }));
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    // Then 100 different property ids, no layer constant off its number, the artifact's id, and no touch.
    const std::string ids =
        fmt::format("reach, {}, {}, {}, {}, 100, 0, 7, 0", PropertyId("_Color"), PropertyId("_MainTex"),
                    PropertyId("WaveSpeed"), PropertyId("_node_11"));
    EXPECT_THAT(OutLog::Lines().front().text, testing::EndsWith(ids));
}

// The rest of the script only has to compile: it names every member of the cut-scene events, the story
// components and the scene objects' visual behaviours, and calls the operations by their arguments' names.
TEST_F(ScriptTest, TheStoryMembersAreThereAndTheScriptsAnswersReachTheStory) {
    GameLoadBase::LoadInterpreter(Built("ReachStory.dll"));
    ScriptDomain::Current()->InvokeStatic("ReachStory", "Run");
    ASSERT_THAT(log.Errors(), testing::IsEmpty());

    // The inheritance choice asks the script's delegate.
    ASSERT_TRUE(TheInheritEvent::GetMovState);
    EXPECT_TRUE(TheInheritEvent::GetMovState());
    // The closed dialogue of 5 s for 3 s left its story to move just before the dialogue's end.
    const Ref<StorySequence> story = SceneObject::Find("Story")->Get<StorySequence>();
    world.Step();
    EXPECT_FLOAT_EQ(story->RunningTime(), 7.9f);
    EXPECT_FLOAT_EQ(story->PendingSkipTime, -1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(ScriptView, LeavesNoMemberOut) {
    EXPECT_THAT(ScriptView::Get().leftOut, testing::IsEmpty());
}

}  // namespace
