/*
 * Turns JSON text into living objects and checks the result, for templates that are cloned and for
 * scenes that replace one another. The reflected Door has members of many kinds, and one text,
 * kDoors, serves both as a template and, wrapped in an object list, as the Hall scene. The
 * fixture's constructor puts these into the world's package, from which the tests load them by
 * name. Scenes::Load and LoadAsync take effect in a later frame, so their results are read after a
 * Step, whereas LoadNow has switched the scene when it returns.
 */
#include <fstream>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/meta/Type.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Swing { In, Out };
VANTOR_ENUM(Swing, In, Out);

struct Hinge {
    Ref<Transform> pivot;
};
VANTOR_TYPE(Hinge, [](auto& type) { VANTOR_MEMBERS(type, pivot); });

struct Door : Component {
    static void Describe(Type<Door>& type) {
        VANTOR_MEMBERS(type, swing, floor, color, curve, sign, twin, hinges);
        // Width goes through its getter and setter, so the key in the data is "Width";
        // twinsWidthAtWake is not described and so is no part of the data.
        VANTOR_STORED_PROPERTIES(type, Width);
    }
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    // The twin's width at this moment shows whether the data was complete before waking: 4 means
    // that reference and value were both in place, 0 that there was no twin yet, and -1 that
    // OnWake never ran.
    void OnWake() override { twinsWidthAtWake = twin ? twin->width : 0; }

    Swing swing = Swing::In;
    std::uint8_t floor = 0;
    Color color;
    Curve curve;
    Ref<TextData> sign;
    Ref<Door> twin;
    std::vector<std::shared_ptr<Hinge>> hinges;
    float width = 1;
    float twinsWidthAtWake = -1;
};
VANTOR_TYPE(Door);

// Left refers to "#right" before that id has appeared, so ids can be resolved only once the
// children are known. The same id fills a Door and a Transform field: the field's type decides
// which part of the object is meant.
constexpr const char* kDoors =
    R"({"name": "Left", "layer": "Water", "position": [1, 2, 3], "rotation": [0, 90, 0],
    "components": [{"type": "Door", "swing": "Out", "color": "#ff000080", "curve": {"keys": [[0, 5]]},
                    "sign": "@Signs/Exit", "twin": "#right", "hinges": [{"pivot": "#right"}]}],
    "children": [{"name": "Right", "id": "right", "components": [{"type": "Door", "Width": 4, "Enabled": false}]}]})";

class SceneDataTest : public EngineTest {
protected:
    SceneDataTest() {
        world.AddToPackage("Resources/Signs/Exit.txt", "Way out");
        world.AddToPackage("Resources/Doors.template", kDoors);
        // Doubled braces come out of fmt as single ones; those inside kDoors are untouched,
        // because it is an argument and not the format.
        world.AddToPackage("Scenes/Hall.scene", fmt::format(R"({{"objects": [{}]}})", kDoors));
    }
};

TEST_F(SceneDataTest, ACloneHasTheTemplatesValuesAndRefersToItsOwnParts) {
    const auto original = BuiltIn::Load<SceneObject>("Doors");
    const auto left = original->Clone()->Get<Door>();
    const auto right = left->GetTransform()->Find("Right")->Owner()->Get<Door>();

    EXPECT_EQ(original->Get<Door>()->twinsWidthAtWake, -1) << "a template never wakes";
    EXPECT_EQ(left->twinsWidthAtWake, 4);
    EXPECT_EQ(left->twin, right);
    EXPECT_EQ(left->hinges.at(0)->pivot, right->GetTransform());
    // The template's hinge must still point into the template. A clone that shared the Hinge
    // instead of copying it would change both when its pivot is redirected.
    EXPECT_TRUE(original->Get<Door>()->hinges.at(0)->pivot->Owner()->IsTemplate());
    EXPECT_EQ(left->swing, Swing::Out);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.5.
    EXPECT_EQ(left->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(left->curve.Evaluate(1), 5);
    EXPECT_EQ(left->sign->Text(), "Way out");
    // Turned by 90 degrees about y, Forward points along +x, so the position (1, 2, 3) gives (2,
    // 2, 3).
    EXPECT_THAT(left->GetTransform()->PointToWorld(Vector3::Forward), IsNear({2, 2, 3}));
    // Right names no layer itself; it takes the "Water" of its parent.
    EXPECT_EQ(right->Owner()->Layer(), 4);
    EXPECT_FALSE(right->IsRunning());
}

TEST_F(SceneDataTest, ADamagedSceneIsOneErrorThatNamesThePlaceAndChangesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": )", "parse error at line 1"},
        {R"({"colour": 1})", "objects[1]: unknown field \"colour\""},
        {R"({"layer": "Lava"})", "objects[1]: there is no layer \"Lava\""},
        {R"({"position": [1, "2"]})", "objects[1].position[1]: expected a number"},
        {R"({"components": [{"type": "Dor"}]})", "objects[1].components[0]: unknown type \"Dor\""},
        {R"({"components": [{"type": "Hinge"}]})", "Hinge is not a component"},
        {R"({"components": [{"type": "Door", "widht": 1}]})", "Door has no field \"widht\""},
        {R"({"components": [{"type": "Door", "floor": 256}]})",
         "components[0].floor: expected a number that fits"},
        {R"({"components": [{"type": "Door", "twin": "#none"}]})", "twin: nothing has the id \"none\""},
        {std::string(100'000, '['), "nested too deeply"},
    };
    // Gives the failing loads an active scene to leave alone, and must come before the count is
    // taken.
    Scenes::LoadNow("Hall");
    const size_t objects = Object::LiveCount();
    for (const auto& [object, message] : cases) {
        // A sound object comes first, so the damaged one has index 1, and a load given up halfway
        // would show in the live count.
        world.AddToPackage("Scenes/Bad.scene", R"({"objects": [{"name": "Sound"}, )" + object + "]}");
        log.Clear();
        Scenes::Load("Bad");
        world.Step();
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("Scenes/Bad.scene"), HasSubstr(message))));
        EXPECT_EQ(Object::LiveCount(), objects);
    }
    EXPECT_EQ(Scenes::ActiveName(), "Hall");
}

TEST_F(SceneDataTest, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
    world.AddToPackage("Scenes/Start.scene", "{}");
    Scenes::LoadNow("Start");
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    const auto passing = SceneObject::Create("Passing"), kept = SceneObject::Create("Kept");
    // The child is marked, yet its parent Kept must survive too.
    SceneObject::Create("Child", kept->GetTransform())->KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Hall");
    load->SetHeld(true);
    // A held load gets as far as 0.9 and stops there; the three further frames show that it does
    // not finish by itself.
    ASSERT_TRUE(world.StepUntil([&] { return load->Progress() >= 0.9f; }));
    world.Step(3);
    EXPECT_TRUE(passing && !load->IsDone() && !SceneObject::Find("Left"));

    load->SetHeld(false);
    world.Step();
    // The handles turn false once their objects are destroyed, which tells passing from kept.
    EXPECT_TRUE(load->IsDone() && kept && !passing && SceneObject::Find("Left"));
    EXPECT_EQ(Scenes::ActiveIndex(), -1);
    EXPECT_THAT([] { Scenes::Load("../settings"); }, FailsWith("there is no scene"));
}

/// Holds many small blocks, as a scene's objects do.
struct Clutter : Component {
    static void Describe(Type<Clutter>&) {}
    // About 40 MB, in strings too long to be stored inside the string objects, so each has a heap
    // block of its own.
    std::vector<std::string> blocks = std::vector<std::string>(40'000, std::string(1000, 'c'));
};
VANTOR_TYPE(Clutter);

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the value in kB; stod skips the blanks before the number and stops at
        // the unit.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

TEST_F(SceneDataTest, ASceneChangeGivesWhatTheLastSceneFreedBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its pages by rules of its own";
#endif
    world.AddToPackage("Scenes/Start.scene", "{}");
    SceneObject::Create("Cluttered")->Add<Clutter>();
    // Made after the clutter, so that the heap cannot simply shrink from its end.
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    kept->Add<Clutter>()->blocks.resize(1);
    const double before = ResidentMegabytes();

    Scenes::LoadNow("Start");
    world.Step();  // Destroyed objects are freed at the frame's end.
    // The margin of 20 MB is half of what the clutter held.
    EXPECT_LT(ResidentMegabytes(), before - 20);
}

}  // namespace
