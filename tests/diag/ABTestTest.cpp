/*
 * Drives the ABTest screen through its on-screen controls and its own handlers, on content that is
 * written afresh for each test. WriteContent lays out views, a scene, an atlas and the tables that
 * list them. One fixture packs these into bundles with the bundle tool and removes one bundle,
 * while the other sets the editor flag and lets the screen read the plain files. Lists and loads
 * arrive over several frames, so the tests step the world until a condition holds before they look
 * at the result. A list must have arrived and been drawn before one of its rows can be clicked.
 */
#include <filesystem>

#include "content/bundles/AssetBundleManager.h"
#include "diag/ABTest.h"
#include "engine/app/App.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Sprite.h"
#include "host/GfxLogicBrige.h"
#include "support/core/Process.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A row of the sample's table with its first columns replaced.
std::string RowLike(const std::string& table, std::vector<std::pair<size_t, std::string>> columns) {
    const std::string content = files::ReadText(SourcePath("sample/content/BundleData/Tables/" + table));
    // Index 1 is the line after the header. It serves as a pattern, so columns that a test does
    // not name keep real values that parse. The cells are copied because the line is only a view
    // into the file's text.
    const std::string_view line = text::Split(content, '\n').at(1);
    std::vector<std::string> cells;
    for (std::string_view cell : text::Split(line, '\t')) cells.emplace_back(text::Trim(cell));
    for (auto& [column, value] : columns) cells.at(column) = std::move(value);
    return text::Join(cells, "\t") + "\n";
}

/// 45 views, three sub-views (one of whose bundles goes missing), a scene and an atlas, with their tables.
void WriteContent(const TempFolder& folder, const std::string& root) {
    std::string views = "#id\tname\tpath\n";
    for (int i = 0; i < 45; ++i) {
        const std::string name = fmt::format("V{:02}", i);
        folder.Write(root + "/BundleData/UI/" + name + ".template", R"({"name": ")" + name + "\"}");
        // Ids start at 1 but names at V00, so id 8 belongs to V07, which is also index 7 in the
        // screen's list.
        views += RowLike("Client/UIInfo.txt", {{0, std::to_string(i + 1)}, {1, name}, {2, "UI/" + name}});
    }
    // No template is written for this row. The tests still wait for exactly 45 views, so the
    // screen must leave out a row that has nothing to load.
    views += RowLike("Client/UIInfo.txt", {{0, "99"}, {1, "Ghost"}, {2, "UI/Ghost"}});
    folder.Write(root + "/BundleData/Tables/Client/UIInfo.txt", views);

    for (const char* name : {"Bag", "Mail", "Broken"})
        folder.Write(root + "/BundleData/UI/Sub/" + name + ".template",
                     fmt::format(R"({{"name": "{}"}})", name));
    folder.Write(root + "/BundleData/Tables/Client/UISubPanelPath.txt",
                 "#id\tpath\n1\tSub/Bag\n2\tSub/Mail\n3\tSub/Broken\n");

    folder.Write(root + "/Scene/Lake.scene", R"({"objects": [{"name": "Shore"}]})");
    folder.Write(root + "/BundleData/Tables/Public/SceneClass.txt",
                 "#id\tname\n" +
                     RowLike("Public/SceneClass.txt", {{0, "7"}, {1, "Lake"}, {2, "Lake"}, {6, "/Scene"}}));

    files::Copy(SourcePath("sample/content/BundleData/UI/Art/Shapes.png"),
                folder / (root + "/BundleData/UI/Art/Shapes.png"));
    folder.Write(root + "/BundleData/UI/Art/Icons.atlas",
                 R"({"texture": "@Assets/BundleData/UI/Art/Shapes.png",
        "sprites": {"rounded": {"rect": [0, 0, 16, 16]}, "dot": {"rect": [32, 0, 32, 32]}}})");
    folder.Write(
        root + "/BundleData/UI/Art/IconsAtlas.template",
        R"({"name": "Icons", "components": [{"type": "Sprite", "Atlas": "@Assets/BundleData/UI/Art/Icons"}]})");
    folder.Write(root + "/BundleData/Tables/Client/Atlas.txt",
                 "#id\tname\tpath\ttype\tindex\n1\tIcons\tUI/Art/IconsAtlas\t0\t0\n");
}

/// The test scene of the sample, on bundles that the real tool built.
class BundleTestSceneTest : public DrawingTest {
protected:
    BundleTestSceneTest() : DrawingTest(1280, 720) {
        WriteContent(world.folder, "content");
        // The tool runs with the temporary folder as its working folder, so both relative paths
        // point into it. The content must be complete by now, since the bundles are built from it
        // here.
        const auto [exitCode, output] = Process::Run(
            {BuildPath("bin/orvalen-bundle"), "build", "content", "app/StreamingAssets/AssetBundles"},
            world.folder.Path());
        EXPECT_EQ(exitCode, 0) << output;
        // Removed only after the build, so the row "Sub/Broken" is still listed but its load
        // fails. The automatic run needs such a row to show that it goes on past a failure.
        files::Remove(world.folder / "app/StreamingAssets/AssetBundles/bd_ui_sub_broken.ab");
        files::Copy(SourcePath("sample/abtest/Scenes/ABTest.scene"),
                    world.folder / "app/Scenes/ABTest.scene");
    }

    void SetUp() override {
        DrawingTest::SetUp();
        Scenes::LoadNow("ABTest");
    }

    // Looks the screen up afresh on each call, and throws if no scene in use holds one.
    Ref<ABTest> Screen() const { return Scenes::FindAll<ABTest>().at(0); }

    /// Presses and lifts the pointer on the control that shows `text`.
    void Click(std::string_view text) {
        const std::optional<Vector2> at = Overlay::ControlAt(text);
        ASSERT_TRUE(at) << "no control shows " << text;
        // Hover, press and lift each get a frame of their own, so that the control sees them one
        // after another. The second frame after the lift lets the changed controls be drawn before
        // the next click searches for its text.
        Input::Inject(InputEvent::Hover(*at));
        Draw();
        Input::Inject(InputEvent::TouchDown(*at));
        Draw();
        Input::Inject(InputEvent::TouchUp(*at));
        Draw();
        Draw();
    }

    std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        for (const auto& row : Screen()->PageList()) names.push_back(row.name);
        return names;
    }

    void WaitForList(size_t size) {
        ASSERT_TRUE(world.StepUntil([&] { return Screen()->DataList().size() == size; }, 0.05f)) << size;
        // The new rows can be clicked only once they have been drawn.
        Draw();
    }

    /// Starts an automatic run over the three rows of "Sub".
    void StartAutomaticRunOfSub() {
        // The order matters: the type is chosen and its list awaited before the automatic mode is
        // switched on, a row is picked, and "AutoLoad" then starts the run.
        WaitForList(45);
        Click("Sub");
        WaitForList(3);
        Click("Auto");
        Click("Sub/Bag");
        Click("AutoLoad");
    }
};

TEST_F(BundleTestSceneTest, ListsPagesAndLoadsEachTypeOnClicks) {
    WaitForList(45);
    // A page holds 20 rows, so 45 views make pages of 20, 20 and 5. The last page therefore begins
    // at V40.
    EXPECT_EQ(Screen()->PageCount(), 3);
    EXPECT_GT(Overlay::ControlAt(">>")->x - Overlay::ControlAt("<<")->x, 120)
        << "the page's label is 120 wide";
    Click(">>");
    Click(">>");
    // The third click finds the last page already open and must leave it there. The three clicks
    // back likewise stop at page 1.
    Click(">>");
    EXPECT_EQ(Screen()->CurrentPage(), 3);
    EXPECT_THAT(PageNames(), ElementsAre("V40", "V41", "V42", "V43", "V44"));
    for (int i = 0; i < 3; ++i) Click("<<");
    EXPECT_EQ(Screen()->CurrentPage(), 1);

    const auto root = Screen()->mPrefabRoot;
    Click("V07");
    EXPECT_EQ(Screen()->mResPath, "UI/V07");
    Click("Load");
    ASSERT_TRUE(world.StepUntil([&] { return root->GetTransform()->ChildCount() == 1; }, 0.05f));
    EXPECT_EQ(root->GetTransform()->Child(0)->Owner()->Name(), "V07");
    EXPECT_THAT(Screen()->LogText(), HasSubstr("UseTime:"));

    Click("Sub");
    WaitForList(3);
    Click("Sub/Mail");
    Click("Load");
    ASSERT_TRUE(world.StepUntil(
        [&] {
            // The count alone would not do, because V07 already makes it 1 before the mail
            // arrives. The name shows that the new view has taken the old one's place.
            return root->GetTransform()->ChildCount() == 1 &&
                   root->GetTransform()->Child(0)->Owner()->Name() == "Mail";
        },
        0.05f));

    Click("Atlas");
    WaitForList(1);
    Click("Icons");
    Click("Load");
    const auto sprite = Screen()->mSprite;
    ASSERT_TRUE(world.StepUntil([&] { return sprite->GetAtlas() != nullptr; }, 0.05f));
    EXPECT_EQ(sprite->SpriteName(), "dot");

    Click("Scene");
    WaitForList(1);
    Click("Lake");
    EXPECT_EQ(Screen()->mResPath, "/Scene/Lake");
    Click("Load");
    ASSERT_TRUE(world.StepUntil([&] { return Screen()->LogText().starts_with("ActiveScene:"); }, 0.05f));
    EXPECT_EQ(Scenes::ActiveName(), "Lake");
    EXPECT_THAT(Screen()->LogText(), HasSubstr("LoadedAsset:"));

    Click("Release");
    EXPECT_EQ(Screen()->mResPath, "");
    Draw();
    EXPECT_GT(CountPixels(Draw(), Color::White, 0.1f), 500);
}

TEST_F(BundleTestSceneTest, AnAutomaticRunTimesEveryRowAndGoesOnPastAFailure) {
    StartAutomaticRunOfSub();
    const std::string file = App::PersistentFolder() + "/ABTest_SubUI.txt";
    // The file serves as the sign that the run is over, and by then the next index is back at the
    // first row.
    ASSERT_TRUE(world.StepUntil([&] { return files::Exists(file); }, 0.05f));
    EXPECT_EQ(Screen()->NextIndex(), 0);

    std::vector<std::string> paths;
    // Starts at the largest value so that the first line passes. Each later line may not exceed
    // the one before it.
    std::int64_t longest = std::numeric_limits<std::int64_t>::max();
    const std::string timings = files::ReadText(file);
    // Trimming removes the final line break, which would otherwise give an empty last line without
    // its four cells.
    for (std::string_view line : text::Split(text::Trim(timings), '\n')) {
        const auto cells = text::Split(line, '\t');
        ASSERT_EQ(cells.size(), 4u) << line;
        paths.emplace_back(cells[0]);
        const auto ticks = text::Parse<std::int64_t>(cells[1]);
        EXPECT_LE(ticks, longest) << "longest first";
        // The second cell counts ticks of 100 nanoseconds and the third gives the same time in
        // seconds: 12500000 ticks are 1.25 seconds.
        EXPECT_NEAR(text::Parse<double>(cells[2]), ticks / 1e7, 1e-6);
        longest = ticks;
    }
    // The file is ordered by time taken, which differs from run to run, so the paths are sorted
    // before they are compared. The failed row is among them.
    std::ranges::sort(paths);
    EXPECT_THAT(paths, ElementsAre("UI/Sub/Bag", "UI/Sub/Broken", "UI/Sub/Mail"));
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("ABTest cannot load UI/Sub/Broken")));
}

TEST_F(BundleTestSceneTest, AnAutomaticRunBeginsEachRowWithoutTheBundlesThatNothingUses) {
    // The run takes the rows in table order, Bag, Mail, Broken, so the path of Broken marks the
    // start of the third row.
    StartAutomaticRunOfSub();
    // The second row's load sent the bag back, and only the mail is in view when the third begins, well
    // within the bag bundle's life time: the third row's figures must not count the bag.
    ASSERT_TRUE(world.StepUntil([&] { return Screen()->mResPath == "UI/Sub/Broken"; }, 0.05f));
    const Ref<AssetBundleManager> manager = Screen()->Manager();
    EXPECT_FALSE(manager->GetBundleInfo("bd_ui_sub_bag")) << "nothing uses it";
    EXPECT_TRUE(manager->GetBundleInfo("bd_ui_sub_mail")) << "its view is still shown";
}

TEST_F(BundleTestSceneTest, EachAnswerEndsItsOwnLoadAndAutoLoadDuringARunStartsNoOther) {
    WaitForList(45);
    // Two loads under way at once: the second view to arrive sends the first back.
    const auto root = Screen()->mPrefabRoot;
    // The handlers are called directly so that no frame passes between the two loads. Clicks would
    // draw several frames and might let the first load finish.
    Screen()->OnResSelect(7);
    Screen()->OnLoadBtnClick();
    Screen()->OnResSelect(8);
    Screen()->OnLoadBtnClick();
    const auto answers = [&] {
        const std::string& text = Screen()->LogText();
        int count = 0;
        // Searching again from one character past the last match finds each further answer and
        // brings the loop to its end.
        for (size_t at = text.find("UseTime:"); at != std::string::npos; at = text.find("UseTime:", at + 1))
            ++count;
        return count;
    };
    ASSERT_TRUE(world.StepUntil([&] { return answers() == 2; }, 0.05f));
    // One more step lets the removal of the first view take effect before the children are
    // counted.
    world.Step();
    ASSERT_EQ(root->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(root->GetTransform()->Child(0)->Owner()->Name(), "V08");

    Click("Sub");
    WaitForList(3);
    Click("Auto");
    Click("Sub/Bag");
    Click("AutoLoad");
    world.StepFor(0.5f, 0.05f);
    // This second click falls half a second into the run and must be ignored, not queued or
    // started beside it.
    Click("AutoLoad");
    const std::string file = App::PersistentFolder() + "/ABTest_SubUI.txt";
    ASSERT_TRUE(world.StepUntil([&] { return files::Exists(file); }, 0.05f));
    world.StepFor(4, 0.05f);  // Long enough for a second run to begin and end.
    // The two messages say that automatic loading begins and that it ends. One of each shows that
    // the second click started nothing.
    EXPECT_EQ(log.Count("自动加载开始"), 1);
    EXPECT_EQ(log.Count("自动加载结束"), 1);
    EXPECT_EQ(text::Split(text::Trim(files::ReadText(file)), '\n').size(), 3u);
}

TEST_F(BundleTestSceneTest, ARunCutShortOrLeftForAnotherTypeEndsAndTheNextBeginsAtTheFirstRow) {
    StartAutomaticRunOfSub();
    world.StepFor(1.5f, 0.05f);
    const Ref<ABTest> screen = Screen();
    screen->Owner()->SetActive(false);
    screen->Owner()->SetActive(true);
    // Switching the object off must end the run at once, as no step comes between that and this
    // check.
    EXPECT_EQ(screen->NextIndex(), 0);

    Click("AutoLoad");
    world.StepFor(1.5f, 0.05f);
    ASSERT_EQ(log.Count("自动加载开始"), 2) << "the switched-off run refused a new one";
    Click("UI");
    WaitForList(45);
    world.StepFor(2, 0.05f);
    EXPECT_EQ(Screen()->NextIndex(), 0);
    // Changing the type clears the selected path. A run that was still going would have set it
    // again within these two seconds.
    EXPECT_EQ(Screen()->mResPath, "") << "the run went on in the new list";

    Click("V00");
    Click("AutoLoad");
    world.StepFor(1.5f, 0.05f);
    EXPECT_EQ(Screen()->mResPath, "UI/V00");
    // Neither run that was cut short reports an end, and the third is still at its first row, so
    // the message has not appeared at all.
    EXPECT_EQ(log.Count("自动加载结束"), 0);
}

TEST_F(BundleTestSceneTest, SetActiveSwitchesAnObjectUnderAHiddenParent) {
    const auto parent = SceneObject::Create("Hidden");
    const auto child = SceneObject::Create("Child", parent->GetTransform());
    parent->SetActive(false);
    // Under a hidden parent the child already counts as inactive. A helper that compared with that
    // combined state would do nothing, so the test reads the child's own flag.
    ABTest::SetActive(child, false);
    EXPECT_FALSE(child->IsActiveSelf());
}

TEST_F(BundleTestSceneTest, TakesTheSharedManagerAndWaitsForABInit) {
    const auto shared = SceneObject::Create("Manager")->Add<AssetBundleManager>();
    // Set before the world takes its first step, so the screen finds the shared manager when it
    // starts. It then offers "ABInit" and lists nothing until that is clicked.
    GfxLogicBrige::Instance().ABManager = shared;
    world.Step(20, 0.05f);
    Draw();
    EXPECT_TRUE(Overlay::ControlAt("ABInit"));
    EXPECT_FALSE(Overlay::ControlAt("UI"));
    EXPECT_TRUE(Screen()->DataList().empty());

    Click("ABInit");
    WaitForList(45);
    EXPECT_EQ(GfxLogicBrige::Instance().ABManager, shared);
    // The click gives the screen a manager of its own and leaves the shared one where it was.
    EXPECT_NE(Screen()->Manager(), shared);
}

/// The same scene in the editor, on the project's own files.
class ProjectTestSceneTest : public DrawingTest {
protected:
    ProjectTestSceneTest() : DrawingTest(1280, 720) {
        // The flag is set before the scene is loaded in SetUp. The content goes straight into
        // "app" and no bundles are built, so the screen has only the project files to read.
        TestBuildFlags().IsVantor_Editor = true;
        WriteContent(world.folder, "app");
        files::Copy(SourcePath("sample/abtest/Scenes/ABTest.scene"),
                    world.folder / "app/Scenes/ABTest.scene");
    }

    void SetUp() override {
        DrawingTest::SetUp();
        Scenes::LoadNow("ABTest");
    }
};

TEST_F(ProjectTestSceneTest, ListsAndLoadsProjectFiles) {
    const auto screen = [] { return Scenes::FindAll<ABTest>().at(0); };
    ASSERT_TRUE(world.StepUntil([&] { return screen()->DataList().size() == 45; }, 0.05f));
    screen()->OnResSelect(3);
    screen()->OnLoadBtnClick();
    const auto root = screen()->mPrefabRoot;
    ASSERT_TRUE(world.StepUntil([&] { return root->GetTransform()->ChildCount() == 1; }, 0.05f));
    EXPECT_EQ(root->GetTransform()->Child(0)->Owner()->Name(), "V03");
}

}  // namespace
