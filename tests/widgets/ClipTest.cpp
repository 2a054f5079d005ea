#include "WidgetTest.h"
#include "engine/base/PropertyId.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/panels/DrawBatch.h"
#include "widgets/clipping/PanelClipping.h"

using namespace vantor;

namespace {

/// A panel of 100 x 100 in the middle of the screen that clips without soft edges.
class ClipTest : public WidgetTest {
protected:
    ClipTest() : WidgetTest(true) {}

    void SetUp() override {
        WidgetTest::SetUp();
        panel = ui->AddClippingPanel({}, {100, 100});
        panel->clipSoftness = {};
    }
    /// A quad of that size and colour below `parent`, drawn with the shader.
    static Ref<Renderer> AddQuad(Ref<SceneObject> parent, Vector2 size, Color color,
                                 std::string_view shader) {
        const auto quad = Primitives::Create(Primitive::Quad);
        quad->GetTransform()->SetParent(parent->GetTransform(), false);
        quad->GetTransform()->SetLocalScale({size.x, size.y, 1});
        const auto renderer = quad->Get<Renderer>();
        renderer->OwnMaterial()->SetShader(Shader::Find(shader));
        renderer->OwnMaterial()->SetMainColor(color);
        return renderer;
    }
    Ref<SceneObject> Holder(Ref<Component> parent) {
        return SceneObject::Create("Holder", parent->GetTransform());
    }

    Ref<Panel> panel;
};

TEST_F(ClipTest, AModelIsParkedAMomentThenCutToThePanelAndItsOwnRectangle) {
    const auto holder = Holder(panel);
    AddQuad(holder, {300, 50}, Color::Red, "Unlit/Clipped Model");
    const auto clip = holder->Add<UIModelClip>();
    clip->m_Limit = {-10, -10, 10, 10};
    world.Step();
    EXPECT_EQ(holder->GetTransform()->LocalPosition().x, 10000);
    world.StepFor(0.2f);
    EXPECT_EQ(holder->GetTransform()->LocalPosition(), Vector3::Zero);
    EXPECT_THAT(BoundsOfPixels(Draw(), Color::Red), Rect(150, 75, 100, 50));

    // The default rectangle is 0.17 of a world unit to each side, times the screen's aspect up to 16:9:
    // 30.2 pixels of 100 to a unit. It begins at the model's place.
    clip->m_Limit = {-0.17f, 0, 0.17f, 0.2f};
    EXPECT_THAT(BoundsOfPixels(Draw(), Color::Red), Rect(170, 100, 60, 25));
}

TEST_F(ClipTest, AModelUnderAPanelThatDoesNotClipGetsNoClipping) {
    panel->clipping = ClipMode::ConstrainOnly;
    const auto holder = Holder(panel);
    const auto quad = AddQuad(holder, {300, 50}, Color::Red, "Unlit/Clipped Model");
    holder->Add<UIModelClip>();
    world.StepFor(0.2f);
    EXPECT_FALSE(quad->Properties().Has(PropertyId("_Clip")));
    EXPECT_EQ(CountPixels(Draw(), Color::Red), 300 * 50);
}

TEST_F(ClipTest, ParticlesAreCutToThePanelAndFollowItsFading) {
    const auto holder = Holder(panel);
    holder->Add<UIParticleClip>();
    holder->Add<UIParticleAlpha>();
    const auto shown = AddQuad(holder, {300, 30}, Color::Green, "Particles/Clipped Alpha Blended");
    const auto hidden = AddQuad(holder, {30, 300}, Color::Blue, "Particles/Clipped Alpha Blended");
    hidden->Owner()->SetActive(false);
    world.StepFor(0.1f);
    EXPECT_THAT(BoundsOfPixels(Draw(), Color::Green), Rect(150, 85, 100, 30));

    panel->SetAlpha(0.5f);
    world.StepFor(0.1f);
    EXPECT_FALSE(shown->Owner()->IsActiveSelf());
    panel->SetAlpha(1);
    world.StepFor(0.1f);
    EXPECT_TRUE(shown->Owner()->IsActiveSelf());
    EXPECT_FALSE(hidden->Owner()->IsActiveSelf());

    // Without fading them out, the alpha reaches them.
    holder->Get<UIParticleClip>()->m_FaceOutAlpha = 0;
    panel->SetAlpha(0.6f);
    world.StepFor(0.1f);
    EXPECT_FLOAT_EQ(shown->Properties().GetFloat(PropertyId("_Alpha")), 0.6f);
    const Image faded = Draw();
    EXPECT_THAT(faded.At(200, 100), IsColor({0, 0.6f, 0, 1}));
}

TEST_F(ClipTest, AParticleSystemIsCutToThePanel) {
    const auto holder = Holder(panel);
    holder->Add<UIParticleClip>();
    const auto effect = SceneObject::Create("Sparks", holder->GetTransform());
    const auto system = effect->Add<ParticleSystem>();
    system->Stop(true);
    effect->Add<ParticleSystemRenderer>()->OwnMaterial()->SetShader(
        Shader::Find("Particles/Clipped Alpha Blended"));
    // A row of squares 20 pixels across (a size in world units) from 150 pixels left of the panel's centre
    // to 150 right of it.
    std::vector<Particle> row;
    for (int x = -150; x <= 150; x += 20)
        row.push_back({.position = {static_cast<float>(x), 0, 0},
                       .startSize = 0.2f,
                       .startLifetime = 100,
                       .remainingLifetime = 100,
                       .startColor = Color::Green});
    system->SetParticles(row);
    world.StepFor(0.1f);
    EXPECT_THAT(BoundsOfPixels(Draw(), Color::Green), Rect(150, 90, 100, 20));
}

TEST_F(ClipTest, AModelCanStandJustInFrontOfAWidget) {
    const auto sprite = ui->AddSprite("white", {}, {50, 50}, panel);
    const auto holder = Holder(panel);
    const auto quad = AddQuad(holder, {20, 20}, Color::Red, "Unlit/Clipped Model");
    const auto modifier = holder->Add<RenderQueueModifier>();
    modifier->m_target = sprite;
    world.StepFor(0.1f);
    ASSERT_TRUE(sprite->Batch());
    EXPECT_EQ(quad->OwnMaterial()->RenderQueue(), sprite->Batch()->RenderQueue() + 1);
    EXPECT_THAT(Draw().At(200, 100), IsColor(Color::Red));
}

TEST_F(ClipTest, ASliderGrowsByAtMostItsSpeedAFrame) {
    const auto slider = SceneObject::Create("Slider")->Add<ClipSlider>();
    slider->m_LoadingSliderPanel = panel;
    slider->m_clipStartPos = -100;
    slider->m_clipEndPos = 0;
    world.Step();
    slider->SetNextProgress(0.1f);
    std::vector<float> steps;
    for (int i = 0; i < 5; ++i) {
        world.Step();
        steps.push_back(slider->Progress());
    }
    EXPECT_THAT(steps,
                testing::Pointwise(testing::FloatNear(1e-6f), std::vector{0.03f, 0.06f, 0.09f, 0.1f, 0.1f}));
    EXPECT_NEAR(panel->BaseClipRegion().x, -90, 1e-4);
    slider->SetNextProgress(0.05f);
    world.Step();
    EXPECT_FLOAT_EQ(slider->Progress(), 0.1f);
}

}  // namespace
