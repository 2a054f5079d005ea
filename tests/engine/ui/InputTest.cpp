/*
 * Feeds touches, mouse moves, keys and text into the interface and checks what the widgets report.
 * TouchTest notes each notification as text in one shared list, so that a test can compare the
 * order across several objects; Heard() empties the list, which starts the next comparison afresh.
 * PhoneInputTest runs as an iOS device to bring in the screen keyboard, and the tween test
 * advances time in fixed steps. Injected input takes effect when the world steps.
 */
#include "engine/device/Input.h"

#include "InterfaceTest.h"
#include "engine/device/ScreenKeyboard.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/input/DragDropItem.h"
#include "engine/ui/input/EventListener.h"
#include "engine/ui/motion/Tween.h"
#include "host/GfxUtils.h"

using namespace vantor;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TouchTest : public InterfaceTest {
protected:
    /// A sprite of 40 x 40 whose notifications are noted in `heard`.
    Ref<Sprite> AddListening(std::string name, Vector2 position, Ref<Component> parent = nullptr) {
        const auto sprite = ui->AddSprite("white", position, {40, 40}, parent);
        sprite->Owner()->SetName(name);
        const auto note = [&](const char* what) {
            // The inner lambda outlives this call, so it holds `this` and the literal's pointer by
            // value and refers to no local. Its `auto...` swallows the extra arguments, which lets
            // one lambda serve notifications of different signatures.
            return [this, what](Ref<SceneObject> object, auto...) { heard.push_back(object->Name() + what); };
        };
        const auto listener = EventListener::Of(sprite->Owner());
        listener->onPress = [this](Ref<SceneObject> object, bool isDown) {
            heard.push_back(object->Name() + (isDown ? " down" : " up"));
        };
        listener->onClick = note(" click");
        listener->onDoubleClick = note(" double");
        listener->onDragStart = note(" start");
        listener->onDragOver = note(" over");
        listener->onDragOut = note(" out");
        listener->onDragEnd = note(" end");
        listener->onDrop = note(" drop");
        return sprite;
    }
    // Hands over the notes so far and leaves the list empty, so each check sees just what came
    // after the one before.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class PhoneInputTest : public InterfaceTest {
protected:
    // The device has to be chosen in the constructor, before SetUp builds the interface on this
    // world.
    PhoneInputTest() { world.options.device = DeviceProfile::Ios; }

    void Type(Key key) {
        Input::Inject(InputEvent::KeyDown(key));
        Input::Inject(InputEvent::KeyUp(key));
        world.Step(2);
    }
    void Type(const char* text) {
        Input::Inject(InputEvent::Text(text));
        world.Step();
    }
};

using TweenTest = InterfaceTest;

TEST_F(TouchTest, APressLandsOnTheTopmostVisibleWidget) {
    const auto low = AddListening("low", {});
    const auto high = AddListening("high", {});
    high->SetDepth(1);
    const auto panel = ui->AddClippingPanel({}, {10, 10});
    panel->SetDepth(2);
    const auto clipped = AddListening("clipped", {}, panel);
    clipped->SetDepth(-5);
    const auto top = [&](Vector2 point) {
        // The step lets changes of depth, alpha or parent take effect before the pick.
        world.Step();
        return InterfaceCamera::Pick(ui->ToScreen(point)).object;
    };

    // The panel's depth goes before the widget's: the clipped sprite wins with -5 because its
    // panel has 2.
    EXPECT_EQ(top({}), clipped->Owner());
    // The sprite in the panel reaches to x = 20 but its clip ends at 5, so at 15 the press falls
    // through to the next one below.
    EXPECT_EQ(top({15, 0}), high->Owner());
    // This equals 1000 times the panel's depth of 2, plus the -5 of the sprite in it.
    EXPECT_EQ(InterfaceCamera::RayDepth(panel->Owner()), 1995);
    high->SetAlpha(0);
    EXPECT_EQ(top({15, 0}), low->Owner());

    const Vector3 beside = ui->root->GetTransform()->PointToWorld({15, 0, 0});
    EXPECT_TRUE(GfxUtils::IsHitVisibal({}, clipped->Owner()));
    EXPECT_FALSE(GfxUtils::IsHitVisibal(beside, clipped->Owner()));
    // An alpha of 0 makes a widget as good as absent, here as in the pick above.
    EXPECT_FALSE(GfxUtils::IsHitVisibal({}, high->Owner()));
    // The panel object itself counts as visible even at 15, outside its own clip region; the clip
    // applies to the sprite within.
    EXPECT_TRUE(GfxUtils::IsHitVisibal(beside, panel->Owner()));
}

TEST_F(TouchTest, GesturesBecomeNotificationsInOrder) {
    const auto a = AddListening("a", {});
    AddListening("b", {60, 0});
    InterfaceCamera::onClickAfter = [&](Ref<SceneObject>) { heard.push_back("any"); };
    ui->Click({});
    ui->Click({});
    // The general onClickAfter callback comes between the release and the object's own click. The
    // second click in quick succession brings a double click in addition to its normal one.
    EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "any", "a click", "a down", "a up", "any", "a click",
                                     "a double"));

    ui->Press({});
    // Six moves of 10 end at the centre of "b". Since the press turned into a drag, "a" hears no
    // click; on release "b" first loses the pointer and gets the drop last.
    ui->Move({10, 0}, 6);
    ui->Release();
    EXPECT_THAT(Heard(),
                ElementsAre("a down", "a start", "a out", "b over", "b out", "a end", "a up", "b drop"));

    ui->Press({});
    Input::Inject(InputEvent::TouchDown(ui->ToScreen({60, 0}), 1));
    world.Step();
    // A cancelled touch still ends its press with an "up", but counts as no click.
    Input::Inject(InputEvent::TouchCancel(1));
    world.Step();
    // Destroying the pressed object in mid-press must not break the release: nothing more is heard
    // of "a".
    DestroyNow(a->Owner());
    ui->Release();
    EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "b up"));
}

TEST_F(TouchTest, AMouseHoversAndRestsForATooltip) {
    const auto listener = EventListener::Of(AddListening("a", {})->Owner());
    listener->onHover = [&](Ref<SceneObject>, bool isOver) { heard.push_back(isOver ? "in" : "out"); };
    listener->onTooltip = [&](Ref<SceneObject>, bool shows) { heard.push_back(shows ? "show" : "hide"); };
    Input::Inject(InputEvent::Hover(ui->ToScreen({})));
    // The pointer has to rest for a while before the tooltip shows, hence the long step.
    world.StepFor(1.5f);
    // This is a point in screen coordinates, the corner of the screen, and so far away from the
    // sprite in the middle.
    Input::Inject(InputEvent::Hover({}));
    world.Step();
    EXPECT_THAT(Heard(), ElementsAre("in", "show", "hide", "out"));
}

TEST_F(TouchTest, ButtonsShareAPauseAndWaitForTheirPressEffect) {
    int clicks = 0;
    const auto addButton = [&](Vector2 position) {
        const auto button = ui->AddSprite("white", position, {40, 40})->Owner()->Add<Button>();
        EventCallback::Add(button->onClick, [&] { ++clicks; });
        return button;
    };
    const auto plain = addButton({});
    plain->pressedSprite = "red";
    const auto scaled = addButton({60, 0});
    scaled->Owner()->Add<PressScale>();

    ui->Press({});
    EXPECT_EQ(plain->sprite->SpriteName(), "red");
    ui->Release();
    // This click follows the first button's so closely that it falls into the shared pause and is
    // dropped, which leaves the count at 1.
    ui->Click({60, 0});
    world.StepFor(0.3f);
    EXPECT_EQ(std::pair(clicks, plain->sprite->SpriteName()), std::pair(1, std::string("white")));

    for (const int expected : {2, 3}) {  // Through the tween, then through a routine.
        ui->Click({60, 0});
        // The callback is held back until the press effect has played, so the count can't have
        // changed yet.
        EXPECT_EQ(clicks, expected - 1);
        world.StepFor(0.3f);
        EXPECT_EQ(clicks, expected);
    }
    // Held without a release, the button stays at its pressed scale of 0.95 and doesn't click.
    ui->Press({60, 0});
    world.StepFor(0.3f);
    EXPECT_EQ(clicks, 3);
    EXPECT_THAT(scaled->GetTransform()->LocalScale(), IsNear(Vector3{0.95f, 0.95f, 1}));
}

TEST_F(TouchTest, ACallbackListSurvivesWhatItsEntriesDo) {
    CallbackList list;
    const EventCallback::Plain removed = [&] { heard.push_back("removed"); };
    EventCallback::Add(
        list,
        [&] {
            // The first entry changes the list while it is being run and then throws. The entry it
            // removes must not run any more, the one it adds waits for the next pass, and the
            // error is logged without stopping the rest.
            EventCallback::Remove(list, removed);
            EventCallback::Add(list, [&] { heard.push_back("added"); });
            throw Error("first failed");
        },
        true);
    EventCallback::Add(list, removed);
    const auto withObject = std::make_shared<EventCallback>(
        [&](Ref<SceneObject> object) { heard.push_back(object->Name()); }, ui->root->Owner());
    EventCallback::Add(list, withObject);
    // Adding the same callback again has no effect, as "Interface" is heard once in each pass.
    EventCallback::Add(list, withObject);
    // An entry may also name a target and a method instead of holding a function. The call then
    // reaches the target's listener, which notes "named click".
    const auto byName = list.emplace_back(std::make_shared<EventCallback>());
    byName->target = AddListening("named", {})->Owner();
    byName->method = "OnClick";

    EventCallback::ExecuteAll(list);
    EventCallback::ExecuteAll(list);
    EXPECT_THAT(Heard(), ElementsAre("Interface", "named click", "Interface", "named click", "added"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("first failed")));
    // The error was expected. The fixture's TearDown fails on errors left in the log, so they are
    // cleared here.
    log.Clear();
}

TEST_F(TouchTest, ADraggedItemStaysOnATargetAndReturnsFromElsewhere) {
    const auto item = ui->AddSprite("red", {}, {40, 40})->Owner()->Add<DragDropItem>();
    const auto target = AddListening("target", {100, 0})->Owner()->Add<DropTarget>();
    // Grabbing the item off its centre shows that it keeps its distance to the pointer: it moves
    // by exactly -50 and doesn't jump by 5.
    ui->Press({5, 5});
    ui->Move({-10, 0}, 5);
    EXPECT_THAT(item->GetTransform()->LocalPosition(), IsNear(Vector3{-50, 0, 0}, 0.01f));
    ui->Release();
    EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3::Zero);

    ui->Press({});
    // Five moves of 20 end at the target's centre, so the release finds it and the item becomes
    // its child.
    ui->Move({20, 0}, 5);
    ui->Release();
    EXPECT_EQ(item->GetTransform()->Parent(), target->GetTransform());
    EXPECT_THAT(Heard(), Contains("target drop"));
}

TEST_F(PhoneInputTest, TextIsEditedByCharactersWithinItsLimit) {
    const auto field = ui->AddSprite("white", {}, {100, 30});
    const auto label = ui->Add<Label>({}, field);
    label->SetText("Name");
    label->SetSize(80, 30);
    const auto input = field->Owner()->Add<TextInput>();
    input->characterLimit = 6;
    int submits = 0;
    EventCallback::Add(input->onSubmit, [&] { ++submits; });

    // The field isn't selected yet, so the typed text is ignored and the label keeps its
    // placeholder.
    Type("unheard");
    EXPECT_EQ(label->Text(), "Name");
    ui->Click({});
    EXPECT_TRUE(input->IsKeyboardVisible());
    // Seven characters against a limit of 6. The limit counts characters and not bytes, of which
    // each of these takes three in UTF-8.
    Type("一二三四五六七");
    EXPECT_EQ(input->Value(), "一二三四五六");
    // The label is too narrow for the whole value and shows its end, where the caret is.
    EXPECT_EQ(label->Text(), "四五六");
    // Left puts the caret before 六, Backspace removes 五 and "x" takes its place. Return then
    // submits once and gives up the selection.
    Type(Key::Left);
    Type(Key::Backspace);
    Type("x");
    Type(Key::Return);
    EXPECT_EQ(std::tuple(input->Value(), submits, input->IsSelected()), std::tuple("一二三四x六", 1, false));

    input->isPassword = true;
    input->SetValue("[b]");
    // One star for each character; the value isn't read as a markup tag, which would leave nothing
    // to show.
    EXPECT_EQ(label->Text(), "***");
    ui->Click({});
    field->Owner()->SetActive(false);
    EXPECT_FALSE(ScreenKeyboard::IsVisible());
}

TEST_F(TweenTest, PlaysAfterItsDelayAndReportsItsEndInOrder) {
    const auto object = SceneObject::Create("Object");
    const auto tween = ScaleTween::Begin(object, 1, {3, 1, 1});
    const auto scale = [&] { return object->GetTransform()->LocalScale().x; };
    tween->delay = 0.25f;
    std::string order;
    tween->SetOnFinished([&](Any parameter) { order += parameter.As<std::string>(); }, "extra");
    tween->SetOnFinished([&] { order += "list "; });
    world.Step(3, 0.25f);
    // Of the 0.75 seconds, 0.25 go to the delay. Half of the one second remains, so the scale is
    // halfway from 1 to 3.
    EXPECT_FLOAT_EQ(scale(), 2);
    world.Step(5, 0.25f);
    // The callback added to the list runs before the one with a parameter, although it was set
    // later.
    EXPECT_EQ(std::tuple(scale(), order, tween->Enabled()), std::tuple(3, "list extra", false));

    ScaleTween::Begin(object, 1, {7, 1, 1})->style = TweenStyle::PingPong;
    world.Step(5, 0.25f);
    // After 1.25 seconds the tween is on its way back at 0.75: 3 + 4 × 0.75 = 6. After 2.25 it is
    // on its way up again at 0.25, which gives 4.
    EXPECT_FLOAT_EQ(scale(), 6);
    world.Step(4, 0.25f);
    EXPECT_FLOAT_EQ(scale(), 4);

    // The first point is 7.5685 × 0.2² = 0.30274. The others, at 6/11, 9/11 and 10.5/11, are the
    // low points between bounces: 1 - 1/4, 1 - 1/16 and 1 - 1/64.
    const Vector2 bounces[] = {
        {0.2f, 0.30274f}, {0.545454f, 0.75f}, {0.818181f, 0.9375f}, {0.9545454f, 0.984375f}};
    for (const auto [t, eased] : bounces) EXPECT_NEAR(Tween::Ease(TweenEasing::BounceIn, t), eased, 1e-5);
}

}  // namespace
