#include "diag/OutLog.h"
#include "engine/script/ScriptView.h"
#include "engine/ui/widgets/Label.h"
#include "host/GfxLogicBrige.h"
#include "script/GameLoadBase.h"
#include "script/cases/ScriptTest.h"
#include "support/content/TestContent.h"
#include "support/drawing/DrawingTest.h"
#include "support/interface/TestInterface.h"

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

TEST(ScriptView, LeavesOutOnlyMembersWhoseTypesDoNotExistYet) {
    std::set<std::string> members;
    for (const std::string& line : ScriptView::Get().leftOut) members.insert(line.substr(0, line.find(' ')));
    EXPECT_THAT(members, testing::IsSubsetOf({"AnimationLoadTask.", "AnimationLoadTask.OnLoadDel",
                                              "SoundClip.Audioclip", "AttributeList.m_AnimaControl",
                                              "GfxLogicBrige.NavAgent"}));
}

}  // namespace
