/*
 * Checks the small visual behaviours by their state alone, without drawing. Each test builds a few
 * objects, attaches one kind of behaviour, advances the world by frames of 1/60 s or by seconds,
 * and reads back fields, materials and transforms. A theme running through the tests is material
 * sharing: a behaviour that alters a material must do so on its renderer's own copy, so several
 * tests keep the shared material or a second user of it to see that it stayed as it was.
 */
#include "engine/base/PropertyId.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "scene/objects/Ghost.h"
#include "scene/objects/VisualBehaviours.h"
#include "support/EngineTest.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

using VisualBehavioursTest = EngineTest;

// Uses the material as shared, without copying it, so that cubes given the same one reveal a
// behaviour that writes to it.
Ref<MeshRenderer> AddCube(std::string name, Ref<Material> material, Ref<Transform> parent = nullptr) {
    const auto renderer = SceneObject::Create(std::move(name), parent)->Add<MeshRenderer>();
    renderer->shape = Primitive::Cube;
    renderer->SetSharedMaterial(material);
    return renderer;
}

// The trail material numbers its copies in the property names: copy 2 reads _Alpha2. The copies
// run from 0, the oldest, to 3.
float Alpha(const Ref<Material>& trail, int copy) {
    return trail->GetFloat(PropertyId(fmt::format("_Alpha{}", copy)));
}

TEST_F(VisualBehavioursTest, ATrailSamplesOnlyMovementKeepsFourAndFadesInAThirdOfASecond) {
    const auto texture = Make<Texture>(1, 1);
    const auto skin = Make<Material>(Shader::Find("Unlit/Color"));
    skin->SetMainTexture(texture);
    const auto figure = AddCube("Figure", skin);
    const auto bystander = AddCube("Bystander", skin);
    const auto still = AddCube("Still", Make<Material>(Shader::Find("Unlit/Color")));
    // Away from the origin on purpose: a Ghost that took the origin for its last place would leave
    // a sample here in its first frame, though nothing has moved.
    still->GetTransform()->SetPosition({7, 0, 0});
    const auto standing = still->Owner()->Add<Ghost>();
    const auto ghost = figure->Owner()->Add<Ghost>();
    world.Step(3);
    EXPECT_THAT(ghost->offsets, testing::IsEmpty()) << "standing at the origin, where the last sample is";
    EXPECT_THAT(standing->offsets, testing::IsEmpty()) << "standing still away from the origin";
    Destroy(standing);
    ASSERT_EQ(ghost->mats.size(), 1u);
    const Ref<Material> trail = ghost->mats[0];
    EXPECT_THAT(figure->SharedMaterials(), ElementsAre(testing::Ne(skin), trail)) << "copies of its own";
    EXPECT_EQ(trail->GetShader()->Name(), "Effects/GhostTrail");
    EXPECT_EQ(trail->MainTexture(), texture);
    // The bystander shares the skin with the figure, so it would show a trail too if Ghost added
    // it to more than its own renderer.
    EXPECT_THAT(bystander->SharedMaterials(), ElementsAre(skin));

    // A unit a frame: each frame leaves a sample, and each loses 3 / 60 of its life.
    for (int x = 1; x <= 6; ++x) {
        figure->GetTransform()->SetPosition({static_cast<float>(x), 0, 0});
        world.Step();
    }
    std::vector<float> places;
    for (const Ghost::OffSet& sample : ghost->offsets) places.push_back(sample.pos.x);
    // Six samples were taken and four are kept; the oldest, 1 and 2, were dropped to make room.
    EXPECT_THAT(places, ElementsAre(3, 4, 5, 6));
    // A sample starts with a life of 1 and already ages in the frame that takes it: 1 - 3/60 =
    // 0.95.
    EXPECT_NEAR(ghost->offsets.back().delay, 0.95f, 1e-5f);
    // The copies were placed before this frame's sample: those of 2 to 5, seen from 6.
    EXPECT_EQ(trail->GetVector(PropertyId("_Offset0")), (Vector4{-4, 0, 0, 0}));
    // The sample taken at 2 had aged four times before it was placed: 1 - 4 * 0.05 = 0.8, and a
    // copy shows half of that.
    EXPECT_NEAR(Alpha(trail, 0), 0.4f, 1e-5f);
    EXPECT_EQ(trail->GetVector(PropertyId("_Offset3")), (Vector4{-1, 0, 0, 0}));
    EXPECT_NEAR(Alpha(trail, 3), 0.475f, 1e-5f);

    // The youngest sample has 0.95 left and needs 19 more frames to run out. One further frame
    // passes the empty list on to the material, because copies are placed before samples age; the
    // remaining two are slack for rounding.
    world.Step(22);
    EXPECT_THAT(ghost->offsets, testing::IsEmpty());
    for (int copy = 0; copy < 4; ++copy) EXPECT_EQ(Alpha(trail, copy), 0) << copy;
}

TEST_F(VisualBehavioursTest, TrailMaterialsStopAtTheFirstOtherRendererAndAreFoundAgain) {
    const auto skin = Make<Material>(Shader::Find("Unlit/Color"));
    const auto AddSparks = [](Ref<Transform> parent) {
        const auto sparks = SceneObject::Create("Sparks", parent);
        sparks->Add<ParticleSystem>();
        sparks->Add<ParticleSystemRenderer>();
        return sparks->GetTransform();
    };
    const auto swarm = AddSparks(nullptr);
    // The body could carry a trail, but the search starts with the particle renderer of its parent
    // and ends there.
    AddCube("Body", skin, swarm);
    const auto swarmTrail = swarm->Owner()->Add<Ghost>();

    // The engine's order: the object's own renderers, then its children's, depth first.
    const auto figure = AddCube("Figure", skin);
    // The order is Figure, Sparks, Hand. The search stops at the sparks, so the hand gets no trail
    // although it is a mesh, and one material is found.
    AddCube("Hand", skin, AddSparks(figure->GetTransform()));
    auto ghost = figure->Owner()->Add<Ghost>();
    world.Step();
    EXPECT_THAT(swarmTrail->mats, testing::IsEmpty()) << "a particle renderer comes first";
    ASSERT_EQ(ghost->mats.size(), 1u);
    const Ref<Material> trail = ghost->mats[0];

    figure->GetTransform()->SetPosition({2, 0, 0});
    // The first frame takes the sample and the second places it, with a life of 0.95 and thus an
    // alpha of 0.475.
    world.Step(2);
    EXPECT_NEAR(Alpha(trail, 0), 0.475f, 1e-5f);
    // Once the component is gone no frame would fade the copies any more, so its destruction has
    // to clear their alpha itself.
    DestroyNow(ghost);
    EXPECT_EQ(Alpha(trail, 0), 0);
    EXPECT_EQ(figure->SharedMaterials().back(), trail) << "the trail material stays";

    ghost = figure->Owner()->Add<Ghost>();
    world.Step();
    EXPECT_THAT(ghost->mats, ElementsAre(trail)) << "and the next trail takes it";
    // The count stays at the figure's own material and one trail. Adding another trail each time
    // would make the list grow with every Ghost that comes and goes.
    EXPECT_EQ(figure->SharedMaterials().size(), 2u);
}

TEST_F(VisualBehavioursTest, AScrollingTextureMovesOnTheRenderersOwnCopyWhileTheRendererIsOn) {
    const auto shared = Make<Material>(Shader::Find("Unlit/Color"));
    const auto water = AddCube("Water", shared);
    // Both slots hold the same material, so a write to slot 1 that missed the renderer's own copy
    // would show in the shared one.
    water->SetSharedMaterials({shared, shared});
    const auto scroll = water->Owner()->Add<uvAnimation>();
    scroll->materialIndex = 1;
    scroll->uvAnimationRate = {0.5f, -0.25f};
    world.StepFor(1);
    EXPECT_THAT(WithZ(scroll->uvOffset), IsNear(Vector3{0.5f, -0.25f, 0}, 1e-4f));
    EXPECT_THAT(WithZ(water->SharedMaterials()[1]->TextureOffset("_MainTex")),
                IsNear(WithZ(scroll->uvOffset)));
    EXPECT_EQ(shared->TextureOffset("_MainTex"), Vector2{}) << "nothing else that shares it moves";

    // Counting and writing are separate: while the renderer is off, uvOffset goes on to (1, -0.5)
    // but the material keeps the last offset written, (0.5, -0.25). Switched on again, the texture
    // jumps to where it would have been.
    water->SetEnabled(false);
    world.StepFor(1);
    EXPECT_THAT(WithZ(scroll->uvOffset), IsNear(Vector3{1, -0.5f, 0}, 1e-4f)) << "it goes on counting";
    EXPECT_THAT(WithZ(water->SharedMaterials()[1]->TextureOffset("_MainTex")),
                IsNear(Vector3{0.5f, -0.25f, 0}, 1e-4f));

    water->SetEnabled(true);
    scroll->textureName = "_Ripples";
    // With two materials the last valid index is 1. The new texture name has no offset yet, so any
    // write to it would be seen.
    scroll->materialIndex = 2;
    world.Step();
    EXPECT_EQ(water->SharedMaterials()[1]->TextureOffset("_Ripples"), Vector2{}) << "past the last material";
    scroll->materialIndex = 0;
    world.Step();
    EXPECT_EQ(water->SharedMaterials()[0]->TextureOffset("_Ripples"), scroll->uvOffset);
    // The offset can also be read as a vector named after the texture with _Offset added, and the
    // two must agree.
    EXPECT_EQ(water->SharedMaterials()[0]->GetVector(PropertyId("_Ripples_Offset")).x, scroll->uvOffset.x);
}

TEST_F(VisualBehavioursTest, AShownEffectStartsAfreshAndReportsItsEndOnce) {
    const auto hero = SceneObject::Create("Hero");
    const auto effect = hero->Add<PlayerEffect>();
    effect->duration = 0.5f;
    const auto burst = SceneObject::Create("EffectOffset", hero->GetTransform());
    const auto particles = burst->Add<ParticleSystem>();
    std::vector<std::pair<Any, size_t>> reports;
    effect->EffectOver += EventHandler(
        [&](Any sender, std::vector<Any> arguments) { reports.emplace_back(sender, arguments.size()); });
    // The effect looks up its child named EffectOffset during its first frame, so Show has to wait
    // until after it.
    world.Step();
    ASSERT_EQ(effect->effectOffset, burst);

    // Lets the particles run for a while, since a time of 0 after Show proves a restart only if it
    // was above 0 before.
    world.StepFor(0.3f);
    effect->Show();
    EXPECT_TRUE(burst->IsActive());
    EXPECT_EQ(particles->Time(), 0) << "its particles start again";
    world.StepFor(0.3f);
    effect->Show();
    // This is 0.7 s after the first of the two calls but 0.4 s after the second. If the first
    // timer were still running, it would have hidden the effect and reported at 0.5 s.
    world.StepFor(0.4f);
    EXPECT_TRUE(burst->IsActive()) << "0.5 s from the latest Show";
    EXPECT_THAT(reports, testing::IsEmpty());
    world.StepFor(0.2f);
    EXPECT_FALSE(burst->IsActive());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first.As<Ref<PlayerEffect>>(), effect);
    EXPECT_EQ(reports[0].second, 0u);

    const auto bare = SceneObject::Create("Bare")->Add<PlayerEffect>();
    // The handler empties the list, so the one report left over from the hero proves that this
    // event was never raised.
    bare->EffectOver += EventHandler([&](Any, std::vector<Any>) { reports.clear(); });
    world.Step();
    bare->Show();
    world.StepFor(1);
    EXPECT_EQ(reports.size(), 1u) << "without the child nothing happens";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(VisualBehavioursTest, AMoverWithOnePointKeepsReAimingAtItAndArrives) {
    const auto object = SceneObject::Create("Boat");
    // The object is inactive while the mover is set up, so that it starts with its points and
    // speed in place.
    object->SetActive(false);
    const auto mover = object->Add<SceneFreeMotioinController>();
    mover->mPoints = {{0, 0, 10}};
    mover->mSpeed = 5;
    object->SetActive(true);
    world.StepFor(1);
    // The tolerance of 0.1 covers a frame's way, 5/60 or about 0.083.
    EXPECT_THAT(object->GetTransform()->Position(), IsNear(Vector3{0, 0, 5}, 0.1f)) << "five units a second";
    EXPECT_THAT(object->GetTransform()->Forward(), IsNear(Vector3{0, 0, 1}, 1e-3f));
    // Two more seconds would reach 15 at this speed; the mover must stop at its point, and with a
    // single point the index has nowhere to go.
    world.StepFor(2);
    EXPECT_THAT(object->GetTransform()->Position(), IsNear(Vector3{0, 0, 10}));
    EXPECT_EQ(mover->mCurrentTargetPointIndex, 0);
}

TEST_F(VisualBehavioursTest, AMoverWalksOnToTheNextPointOnceWithinTwoUnits) {
    const auto object = SceneObject::Create("Boat");
    object->SetActive(false);
    const auto mover = object->Add<SceneFreeMotioinController>();
    mover->mPoints = {{0, 0, 1}, {10, 0, 0}};
    object->SetActive(true);
    world.Step();
    // The start is one unit from the first point, already inside the limit, so the very first
    // frame turns to the second point and moves towards it.
    EXPECT_EQ(mover->mCurrentTargetPointIndex, 1);
    EXPECT_GT(object->GetTransform()->Position().x, 0);
}

TEST_F(VisualBehavioursTest, AMaterialChangePushesOnlyAChangedValueToTheOwnMaterial) {
    const auto object = SceneObject::Create("Fade");
    const Ref<Renderer> renderer = object->Add<MeshRenderer>();
    const auto shared = Make<Material>(Shader::Find("Unlit/Color"));
    renderer->SetSharedMaterial(shared);
    const auto change = object->Add<MaterialChange>();
    change->_Value = 0.3f;
    world.Step();
    // The first frame only records the starting value. Pushing it would give the renderer a
    // material of its own although nothing had changed.
    EXPECT_EQ(change->_TempValue, 0.3f);
    EXPECT_EQ(renderer->SharedMaterial(), shared) << "nothing changed yet";
    change->_Value = 0.7f;
    world.Step();
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat(PropertyId("_Alpha")), 0.7f);
    EXPECT_FALSE(shared->Has(PropertyId("_Alpha")));

    SceneObject::Create("Bare")->Add<MaterialChange>()->_Value = 1;
    world.Step(2);
}

TEST_F(VisualBehavioursTest, AGroundEffectIsGoneAfterItsTime) {
    const auto object = SceneObject::Create("Crater");
    object->Add<DestoryGroundEffect>()->time = 1;
    world.StepFor(0.9f);
    EXPECT_TRUE(object);
    world.StepFor(0.2f);
    // A Ref to a destroyed object tests as false, even though the variable still holds it.
    EXPECT_FALSE(object);
}

TEST_F(VisualBehavioursTest, AGlowCardSitsAtItsOffsetAndFacesTheMainCamera) {
    const auto lantern = SceneObject::Create("Lantern");
    lantern->GetTransform()->SetPosition({0, 0, 10});
    const auto card = SceneObject::Create("Glow");
    // The card keeps its place in the world when it gets a parent, so it stands at the origin and
    // not at the lantern. Without a main camera it stays there.
    card->GetTransform()->SetParent(lantern->GetTransform());
    const auto glow = card->Add<DengLongGlow>();
    glow->OffsetY = 3;
    world.Step();
    EXPECT_THAT(card->GetTransform()->Position(), IsNear(Vector3{}, 1e-4f)) << "no main camera yet";

    const auto eye = SceneObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->Add<Camera>();
    // The eye is at the height the card will take, 0 + 3, so the direction from the card to the
    // eye is level: (0, 0, -10), or (0, 0, -1) at unit length.
    eye->GetTransform()->SetPosition({0, 3, 0});
    world.Step();
    EXPECT_THAT(card->GetTransform()->Position(), IsNear(Vector3{0, 3, 10}));
    EXPECT_THAT(card->GetTransform()->Forward(), IsNear(Vector3{0, 0, -1}));
    EXPECT_THAT(card->GetTransform()->LocalScale(), IsNear(Vector3{2, 2, 2}));
}

}  // namespace
