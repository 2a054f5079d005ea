#include "WidgetTest.h"
#include "engine/app/Screen.h"
#include "engine/device/ScreenKeyboard.h"
#include "host/AttributeList.h"
#include "host/GfxLogicBrige.h"
#include "widgets/small/SmallWidgets.h"
#include "widgets/small/TextTweens.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

using SmallWidgetTest = WidgetTest;

TEST(CombatText, ShowsLargeNumbersInTenThousandsOrHundredsOfMillions) {
    const struct {
        std::int64_t number;
        const char *text, *unit;
    } cases[] = {{99'999, "99999", ""},
                 {100'000, "10.00", "mainui_wan"},
                 {123'456, "12.34", "mainui_wan"},
                 {99'999'999, "9,999.99", "mainui_wan"},
                 {123'456'789, "1.234", "mainui_yi"},
                 {98'765'432'100, "987.654", "mainui_yi"},
                 {-5, "-5", ""}};
    for (const auto& [number, text, unit] : cases) {
        EXPECT_EQ(TweenCombatText::GetCombatString(number), text) << number;
        EXPECT_EQ(TweenCombatText::m_curSpriteName, unit) << number;
    }
}

TEST_F(SmallWidgetTest, ACombatTweenCountsAndReadsItsUnitBack) {
    const auto label = ui->Add<Label>();
    const auto unit = ui->Add<Sprite>({}, label);
    unit->SetAtlas(ui->atlas);
    label->SetText("50");
    const auto tween = TweenCombatText::Begin(label, 1, 150'000);
    EXPECT_EQ(TweenCombatText::m_UnitOfMeasurement, unit);
    EXPECT_EQ(tween->from, 50);
    world.StepFor(0.8f);
    EXPECT_EQ(unit->SpriteName(), "mainui_wan");
    world.StepFor(0.3f);
    EXPECT_EQ(label->Text(), "15.00");
    EXPECT_FALSE(tween->Enabled());
    // Reading back drops the last character, as stored views expect: 15.0 ten-thousands.
    EXPECT_EQ(tween->value(), 150'000);

    // Without a duration the end shows at once and the tween stays still.
    TweenCombatText::Begin(label, 0, 42);
    EXPECT_EQ(label->Text(), "42");
    EXPECT_FALSE(tween->Enabled());
    world.Step();
    EXPECT_EQ(label->Text(), "42");

    label->SetText("many");
    EXPECT_THROW(tween->value(), FormatError);
    EXPECT_THROW(TweenCombatText::Begin(label, 1, 7), FormatError);
    world.Step();
    EXPECT_EQ(label->Text(), "many");
}

TEST_F(SmallWidgetTest, APlainTextTweenCountsInWholeNumbers) {
    const auto label = ui->Add<Label>();
    label->SetText("0");
    const auto tween = TweenText::Begin(label, 1, 1000);
    EXPECT_EQ(tween->from, 0);
    world.StepFor(0.25f);
    const std::int64_t shown = std::stoll(label->Text());
    EXPECT_NEAR(shown, 250, 17);  // One frame either way.

    TweenText::Begin(label, 0, 150'000);
    EXPECT_EQ(label->Text(), "150000");
    EXPECT_FALSE(tween->Enabled());

    label->SetText("x");
    EXPECT_THROW(tween->SetStartToCurrentValue(), FormatError);
    EXPECT_THROW(TweenText::Begin(label, 1, 7), FormatError);
}

TEST_F(SmallWidgetTest, TheChatInputReportsOnceAfterTheKeyboardHasGone) {
    int reports = 0;
    GfxLogicBrige::GfxEventManager().RegisterEvent(
        GfxEventType::Gfx_ResetChatWindow, GfxMyEventHandler<float, bool>([&](float, bool) { ++reports; }));
    ui->Add<Label>();
    const auto input = SceneObject::Create("Input", ui->root->GetTransform())->Add<ChatUIInput>();
    ui->Add<Label>({}, input);
    world.Step();
    input->SetIsSelected(true);
    world.Step(3);
    EXPECT_EQ(reports, 0);
    input->SetIsSelected(false);
    world.Step(3);
    EXPECT_EQ(reports, 1);
    input->SetIsSelected(true);
    input->SetIsSelected(false);
    world.Step(3);
    EXPECT_EQ(reports, 2);
}

TEST_F(SmallWidgetTest, AMissionRowGrowsWithItsTextsAndRefusesAShortList) {
    const auto row = ui->Add<Widget>();
    row->Owner()->SetActive(false);
    const auto list = row->Owner()->Add<AttributeList>();
    const auto description = ui->Add<Label>({}, row);
    const auto name = ui->Add<Label>({}, row);
    const auto background = ui->Add<Sprite>({}, row);
    const auto frame = ui->Add<Widget>({}, row);
    description->SetHeight(40);
    name->SetHeight(20);
    list->m_lstLabel = {description, name};
    list->m_lstSprite = {background};
    list->m_lstGameObj = {row->Owner(), frame->Owner()};
    row->Owner()->Add<MissionBgItem>();
    row->Owner()->SetActive(true);
    world.Step();
    EXPECT_EQ(std::tuple(background->Height(), frame->Height(), row->Height()), std::tuple(74, 74, 74));

    const auto bare = ui->Add<Widget>();
    bare->Owner()->Add<AttributeList>();
    bare->Owner()->Add<MissionBgItem>();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("needs an AttributeList of two labels")));
    log.Clear();
}

TEST_F(SmallWidgetTest, ScreenAdaptingScalesStretchFrom16By9) {
    const struct {
        int width, height;
        bool isOrthographic;
        Vector3 scale;
    } cases[] = {{1600, 900, true, {1, 1, 1}},
                 {1800, 900, true, {1.125f, 1, 1}},
                 {1200, 900, true, {1, 4.0f / 3, 1}},
                 {1200, 900, false, {0.75f, 1, 1}}};
    for (const auto& [width, height, isOrthographic, scale] : cases) {
        Screen::SetSize(width, height);
        const auto object = SceneObject::Create("Adapted");
        object->SetActive(false);
        object->Add<AdaptScreenSize>()->b_OrthographicCam = isOrthographic;
        object->SetActive(true);
        world.Step();
        const Vector3 got = object->GetTransform()->LocalScale();
        EXPECT_NEAR(got.x, scale.x, 1e-5) << width << "x" << height;
        EXPECT_NEAR(got.y, scale.y, 1e-5) << width << "x" << height;
    }
}

TEST_F(SmallWidgetTest, ClearingAContainerDestroysItsChildrenAtTheEndOfTheFrame) {
    const auto container = SceneObject::Create("Container");
    const auto child = SceneObject::Create("Child", container->GetTransform());
    UIHelper::ClearContainerChildren(container);
    EXPECT_TRUE(child);
    world.Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(container->GetTransform()->ChildCount(), 0);
}

}  // namespace
