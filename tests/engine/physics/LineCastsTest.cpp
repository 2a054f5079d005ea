/*
 * Casts a batch of lines at randomly placed boxes and requires the same hit, or the same miss,
 * that CastLine gives for the same ends and mask.
 */
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

using LineCastsTest = EngineTest;

TEST_F(LineCastsTest, ManyLinesHitWhatEachWouldHitAlone) {
    // A fixed seed gives the same boxes and lines on each run.
    Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        const auto box = SceneObject::Create("Box");
        // Half the boxes lie on layer 4, which the mask leaves out, so a batch that ignored the
        // mask would report other hits.
        box->SetLayer(i % 2 ? 9 : 4);
        box->GetTransform()->SetPosition(
            {Random::Between(-10, 10), Random::Between(-10, 10), Random::Between(-10, 10)});
        box->GetTransform()->SetEuler({0, Random::Between(0, 90), 0});
        box->Add<BoxCollider>();
    }
    std::vector<LineCast> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back(
            {{Random::Between(-12, 12), Random::Between(-12, 12), -12}, {Random::Between(-12, 12), 0, 12}});
    lines.push_back({{1, 1, 1}, {1, 1, 1}});  // No length: no hit.

    const int mask = 1 << 9;
    Physics::CastLines(lines, mask);
    int hits = 0;
    for (const LineCast& line : lines) {
        const auto alone = Physics::CastLine(line.from, line.to, mask);
        ASSERT_EQ(line.hit.has_value(), alone.has_value());
        if (!alone) continue;
        ++hits;
        EXPECT_EQ(line.hit->collider, alone->collider);
        EXPECT_FLOAT_EQ(line.hit->distance, alone->distance);
    }
    // Keeps the comparison from passing on misses alone.
    EXPECT_GT(hits, 10);
}

}  // namespace
