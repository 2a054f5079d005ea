#include "WidgetTest.h"
#include "engine/base/Clock.h"
#include "engine/physics/Collider.h"
#include "widgets/buttons/ProUIButton.h"

using namespace vantor;

namespace {

class ButtonTest : public WidgetTest {
protected:
    /// A button of 100 x 50 whose sprite is "white" at rest, with a label as its first child.
    Ref<ProUIButton> AddButton(Vector2 position) {
        const auto sprite = ui->AddSprite("white", position, {100, 50});
        ui->Add<Label>({}, sprite);
        // Its settings are in place before it wakes, as they are when a view is loaded.
        sprite->Owner()->SetActive(false);
        const auto button = sprite->Owner()->Add<ProUIButton>();
        button->mNormalSprite = "white";
        button->pressedSprite = "red";
        button->disabledSprite = "blue";
        button->controlLabelColor = true;
        button->mNormalLabel = Color::White;
        button->pressedLabel = Color::Red;
        button->disabledLabel = Color::Blue;
        return button;
    }
    static Ref<ProUIButton> Woken(Ref<ProUIButton> button) {
        button->Owner()->SetActive(true);
        return button;
    }
    static std::string Shown(const Ref<ProUIButton>& button) {
        return button->Owner()->Get<Sprite>()->SpriteName();
    }
    static Color LabelColor(const Ref<ProUIButton>& button) {
        return button->Owner()->GetInChildren<Label>()->GetColor();
    }
};

TEST_F(ButtonTest, ClicksOfAllButtonsAreSpacedAtLeastAThirdOfASecond) {
    const auto left = Woken(AddButton({-100, 0}));
    const auto right = Woken(AddButton({100, 0}));
    std::string heard;
    left->onClickObj = [&](Ref<ProUIButton>) { heard += "left "; };
    right->onClickObj = [&](Ref<ProUIButton>) { heard += "right "; };

    // The spacing is real time, which runs on while the script stops the game's.
    for (const float scale : {1.0f, 0.0f}) {
        Clock::SetScale(scale);
        heard.clear();
        ui->Click({-100, 0});
        world.StepFor(0.15f);
        ui->Click({100, 0});
        world.StepFor(0.3f);
        ui->Click({100, 0});
        EXPECT_EQ(heard, "left right ") << "at time scale " << scale;
        world.StepFor(1);
    }
}

TEST_F(ButtonTest, PressShowsThePressedLookAndReleaseTheNormalOne) {
    const auto button = Woken(AddButton({}));
    bool pressed = false;
    button->onPressObj = [&](Ref<ProUIButton>, bool isPressed) { pressed = isPressed; };
    ui->Press({});
    EXPECT_EQ(std::tuple(Shown(button), LabelColor(button), pressed), std::tuple("red", Color::Red, true));
    ui->Release();
    EXPECT_EQ(std::tuple(Shown(button), LabelColor(button), pressed),
              std::tuple("white", Color::White, false));
}

TEST_F(ButtonTest, WithoutAColliderItIsDisabledAndIgnoresClicks) {
    const auto button = Woken(AddButton({}));
    DestroyNow(button->Owner()->Get<BoxCollider>());
    int clicks = 0;
    button->onClickObj = [&](Ref<ProUIButton>) { ++clicks; };
    world.Step();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(Shown(button), "blue");
    button->OnClick();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, SwitchingOffShowsItsOwnDisabledLookOnEveryButtonOfTheObject) {
    const auto first = AddButton({});
    const auto second = first->Owner()->Add<ProUIButton>();
    second->mNormalSprite = "white";
    second->disabledSprite = "green";
    Woken(first);
    world.Step();
    first->SetIsEnabled(true);  // As it is: nothing changes.
    EXPECT_EQ(Shown(first), "white");
    first->SetIsEnabled(false);
    EXPECT_FALSE(first->Owner()->Get<BoxCollider>()->Enabled());
    EXPECT_EQ(Shown(first), "blue");
    EXPECT_EQ(second->state(), ProUIButton::State::Disabled);
}

TEST_F(ButtonTest, HoverFallsBackToTheNormalSpriteAndColour) {
    const auto button = AddButton({});
    const auto extra = ui->AddSprite("white", {0, 60}, {10, 10})->Owner()->Add<EChangeSprite>();
    extra->mNormalSprite = "green";
    extra->hoverSprite = "red";
    button->AddSprite(extra);
    button->isDisabledHover = false;
    Woken(button);
    world.Step();

    button->hoverSprite = "";
    button->hoverLabel = Color::Clear;
    button->OnHover(true);
    EXPECT_EQ(std::tuple(Shown(button), LabelColor(button)), std::tuple("white", Color::White));
    EXPECT_EQ(extra->Owner()->Get<Sprite>()->SpriteName(), "green");

    button->hoverSprite = "green";
    button->hoverLabel = Color::Green;
    button->OnHover(true);
    EXPECT_EQ(std::tuple(Shown(button), LabelColor(button)), std::tuple("green", Color::Green));
    EXPECT_EQ(extra->Owner()->Get<Sprite>()->SpriteName(), "red");
}

TEST_F(ButtonTest, ASelectingButtonStaysSelectedUntilItsImageChanges) {
    const auto button = AddButton({});
    button->selectedSprite = "green";
    Woken(button);
    world.Step();
    ASSERT_TRUE(button->enabledSelected);

    ui->Click({});
    EXPECT_EQ(std::tuple(Shown(button), button->isOnSelected), std::tuple("green", true));
    world.StepFor(0.3f);
    ui->Press({});
    ui->Move({200, 0});
    button->OnDragOut();
    ui->Release();
    EXPECT_EQ(Shown(button), "green");

    // Once something else changes its sprite, a press shows again.
    button->Owner()->Get<Sprite>()->SetSpriteName("white");
    ui->Press({});
    EXPECT_EQ(std::tuple(Shown(button), button->isOnSelected), std::tuple("red", false));
}

TEST_F(ButtonTest, ALabelTargetIsNotTinted) {
    const auto label = ui->Add<Label>();
    const auto child = ui->Add<Label>({}, label);
    label->SetColor(Color::Green);
    label->Owner()->Add<BoxCollider>();
    label->SetFitsCollider(true);
    label->Owner()->SetActive(false);
    const auto button = label->Owner()->Add<ProUIButton>();
    button->mNormalSprite = "white";
    button->controlLabelColor = true;
    button->pressedLabel = Color::Red;
    Woken(button);
    ui->Press({});
    EXPECT_EQ(std::pair(label->GetColor(), child->GetColor()), std::pair(Color::Green, Color::White));
}

TEST_F(ButtonTest, ACallbackThatThrowsOrClicksAnotherLeavesEveryButtonWorking) {
    const auto button = Woken(AddButton({}));
    const auto other = Woken(AddButton({150, 0}));
    int otherPresses = 0;
    other->onPressObj = [&](Ref<ProUIButton>, bool) { ++otherPresses; };
    button->onPressObj = [&](Ref<ProUIButton>, bool) { other->OnPress(true); };
    button->onClickObj = [](Ref<ProUIButton>) { throw Error("broken"); };
    ui->Click({});
    EXPECT_EQ(otherPresses, 0);
    EXPECT_EQ(ProUIButton::current, nullptr);
    EXPECT_EQ(ProUIButton::currentPress, nullptr);
    log.Clear();

    int clicks = 0;
    button->onClickObj = [&](Ref<ProUIButton>) { ++clicks; };
    world.StepFor(0.3f);
    ui->Click({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DropsTooltipsAndDoubleClicksArriveByTheirMessages) {
    const auto button = Woken(AddButton({}));
    const auto dragged = SceneObject::Create("Dragged");
    std::string heard;
    button->onDropObj = [&](Ref<ProUIButton>, Ref<SceneObject> object) {
        heard += "drop:" + object->Name() + " ";
    };
    button->onTooltipObj = [&](Ref<ProUIButton>, bool show) { heard += show ? "tip " : "untip "; };
    button->onDoubleClickObj = [&](Ref<ProUIButton>) { heard += "double "; };
    EventCallback::Add(button->onDoubleClick, [&] { heard += "list "; });
    button->Owner()->Send("OnDrop", {dragged});
    button->Owner()->Send("OnTooltip", {true});
    button->Owner()->Send("OnDoubleClick");
    EXPECT_EQ(heard, "drop:Dragged tip double list ");

    // A button without its normal image keeps its look, yet still calls back.
    const auto plain = AddButton({150, 0});
    plain->mNormalSprite = "";
    int presses = 0;
    plain->onPressObj = [&](Ref<ProUIButton>, bool) { ++presses; };
    Woken(plain);
    ui->Press({150, 0});
    EXPECT_EQ(std::pair(Shown(plain), presses), std::pair(std::string("white"), 1));
    EXPECT_TRUE(plain->isTempNormal);
}

}  // namespace
