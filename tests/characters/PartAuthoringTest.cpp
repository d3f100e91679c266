// The authoring aids of the body-part pictures: the scene visualizer moving one vertex by the
// arrow keys, the atlas visualizer's snapping grid and the test shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "characters/parts/AtlasCharacterBuilder.h"
#include "characters/parts/AtlasVisualizer.h"
#include "characters/parts/SceneVisualizer.h"
#include "characters/parts/TestShapeGenerator.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using eng::Key;
using eng::Vec2;

constexpr float kFrame = 1.f / 50.f;

// Builds a w by h rectangle whose vertex 2 is the far corner (w, h), the one the arrow test moves.
// Its only sub-shape is a triangle, so vertex index 3 exists in the outline but not in the
// sub-shape.
PartDefinition box(PartId id, float w, float h) {
    PartDefinition def;
    def.partId = id;
    def.vertices = {{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}};
    def.outlineThickness = 2;
    def.shadeWidth = 1;
    def.pixelsPerUnit = 20;
    def.subShapes.push_back({"dot", true, eng::Color::black(), {{4.f, 4.f}, {8.f, 4.f}, {8.f, 8.f}}});
    return def;
}

// Each call returns a new atlas with equal contents, so a test can draw one copy, edit a second
// and compare against a third that nobody touched.
std::shared_ptr<AtlasDefinition> twoParts() {
    auto atlas = std::make_shared<AtlasDefinition>();
    atlas->address = "atlases/authoring";
    atlas->parts = {box(PartId::Tank_Body, 40.f, 20.f), box(PartId::Tank_Head, 20.f, 20.f)};
    return atlas;
}

// Adds keyboard input to the engine fixture, so that tests can press keys by hand and let the
// visualizer read them as frames run.
class PartAuthoring : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because the input module is installed on its engine.
        EngineTest::SetUp();
        input = &eng::input::install(*engine, true).system();
    }
    eng::InputSystem* input = nullptr;
};

TEST_F(PartAuthoring, TheArrowsMoveOnlyTheChosenVertexByAxisTimesSpeedTimesFrameTime) {
    struct Case {
        std::vector<Key> held;
        int part;
        Vec2 axes;  // what the held keys read as
    };
    const Case cases[] = {
        {{Key::RightArrow}, 1, {1.f, 0.f}}, {{Key::LeftArrow, Key::UpArrow}, 1, {-1.f, 1.f}},
        {{Key::DownArrow}, 0, {0.f, -1.f}}, {{Key::RightArrow, Key::LeftArrow}, 1, {0.f, 0.f}},  // opposite keys cancel
        {{Key::UpArrow}, 5, {0.f, 0.f}},  // no such part: nothing moves
    };
    constexpr int kFrames = 10;
    constexpr float kSpeed = 30.f;
    for (const Case& c : cases) {
        auto shown = twoParts();
        eng::GameObject* root = characters::parts::AtlasCharacterBuilder::Build(*shown);
        auto* visualizer = root->AddComponent<characters::parts::SceneVisualizer>();
        // The visualizer gets its own copy rather than the drawn atlas, which lets the end of the
        // loop check that the drawn one kept its vertex.
        visualizer->atlas = twoParts();
        visualizer->partIndexToEdit = c.part;
        visualizer->vertexIndexToEdit = 2;
        visualizer->moveSpeed = kSpeed;
        for (Key k : c.held) input->keyboard().setKey(k, true);
        engine->runFrames(kFrames, kFrame);
        // The keys are released before one more frame runs. That frame must add nothing: with a
        // key still read as held, the vertex would be 0.6 too far. It also keeps keys from leaking
        // into the next case.
        for (Key k : c.held) input->keyboard().setKey(k, false);
        engine->runFrames(1, kFrame);

        const auto original = twoParts();
        for (size_t p = 0; p < original->parts.size(); ++p)
            for (size_t v = 0; v < original->parts[p].vertices.size(); ++v) {
                // For part 5 this is never true, so every vertex of both parts must stay where it
                // was.
                const bool chosen = static_cast<int>(p) == c.part && v == 2;
                // The axes are not normalised: Left and Up together take vertex 2 of part 1 from
                // (20, 20) to (14, 26), the full 6 units on each axis.
                const Vec2 want =
                    original->parts[p].vertices[v] + (chosen ? c.axes * (kSpeed * kFrame * kFrames) : Vec2{});
                const Vec2 got = visualizer->atlas->parts[p].vertices[v];
                EXPECT_NEAR(got.x, want.x, 1e-3f) << "part " << c.part << " checking " << p << "/" << v;
                EXPECT_NEAR(got.y, want.y, 1e-3f) << "part " << c.part << " checking " << p << "/" << v;
            }
        // The atlas the pictures were drawn from is not the one edited.
        EXPECT_EQ(shown->parts[1].vertices[2], (Vec2{20.f, 20.f}));
        eng::Destroy(root);
    }
}

TEST_F(PartAuthoring, EditedVerticesSnapToTheGridOfTheChosenPartOrSubShape) {
    struct Case {
        float snapValue;
        Vec2 in, out;
    };
    // Each coordinate is rounded to the nearest multiple of the grid on its own: with a grid of 5,
    // 12.4 is 2.48 steps and becomes 10, while -7.6 is -1.52 steps and becomes -10. A zero or
    // negative grid returns the input unchanged.
    const Case cases[] = {
        {5.f, {12.4f, -7.6f}, {10.f, -10.f}},   {5.f, {2.5f, 7.49f}, {5.f, 5.f}},  // half way rounds away from zero
        {0.5f, {1.26f, -0.74f}, {1.5f, -0.5f}}, {0.f, {1.26f, -0.74f}, {1.26f, -0.74f}},  // no grid
        {-2.f, {3.3f, 0.1f}, {3.3f, 0.1f}},
    };
    eng::GameObject* go = eng::GameObject::Create("layout");
    auto* v = go->AddComponent<characters::parts::AtlasVisualizer>();
    v->atlasToVisualize = twoParts();
    for (const Case& c : cases) {
        v->snapValue = c.snapValue;
        const Vec2 s = v->snap(c.in);
        EXPECT_FLOAT_EQ(s.x, c.out.x) << c.snapValue;
        EXPECT_FLOAT_EQ(s.y, c.out.y) << c.snapValue;
    }

    // The edit lands in the chosen part's outline, or in its chosen sub-shape.
    v->snapValue = 4.f;
    v->partIndexToEdit = 1;
    // With a grid of 4, 21 is 5.25 steps and lands on 20, and 2.1 is 0.525 steps and lands on 4.
    ASSERT_TRUE(v->setVertex(1, {21.f, 2.1f}));
    EXPECT_EQ(v->atlasToVisualize->parts[1].vertices[1], (Vec2{20.f, 4.f}));
    // With a sub-shape chosen, the same call edits the triangle instead: (9.9, 10.1) snaps to (8,
    // 12). The part's own vertex 2 and the other part's triangle must not move.
    v->subShapeIndexToEdit = 0;
    ASSERT_TRUE(v->setVertex(2, {9.9f, 10.1f}));
    EXPECT_EQ(v->atlasToVisualize->parts[1].subShapes[0].vertices[2], (Vec2{8.f, 12.f}));
    EXPECT_EQ(v->atlasToVisualize->parts[1].vertices[2], (Vec2{20.f, 20.f}));
    EXPECT_EQ(v->atlasToVisualize->parts[0].subShapes[0].vertices[2], (Vec2{8.f, 8.f}));
    // Nothing to edit: no vertex that far, no such sub-shape, no such part.
    EXPECT_FALSE(v->setVertex(3, {0.f, 0.f}));
    v->subShapeIndexToEdit = 1;
    EXPECT_FALSE(v->setVertex(0, {0.f, 0.f}));
    // Back to no chosen sub-shape, so the refusal that follows can only come from the part index,
    // which is one past the last of the two parts.
    v->subShapeIndexToEdit = -1;
    v->partIndexToEdit = 2;
    EXPECT_FALSE(v->setVertex(0, {0.f, 0.f}));
}

TEST_F(PartAuthoring, TheTestShapeGeneratorMakesItsTintedPolygonSprites) {
    eng::GameObject* go = eng::GameObject::Create("shapes");
    auto* gen = go->AddComponent<characters::parts::TestShapeGenerator>();
    // The settings are written before the first frame, since the shapes are read after that single
    // frame.
    gen->margin = 3;
    gen->shapeSize = 40.f;
    gen->pixelsPerUnit = 20.f;
    engine->runFrames(1, kFrame);
    ASSERT_EQ(gen->shapes().size(), 4u);
    std::vector<eng::Color> tints;
    // Starts below zero so that a first shape at x = 0 passes; from then on each shape must lie
    // strictly to the right of the one before.
    float lastX = -1.f;
    for (eng::GameObject* shape : gen->shapes()) {
        ASSERT_EQ(&shape->transform().parent()->gameObject(), go);
        const auto* r = shape->GetComponent<eng::render::SpriteRenderer>();
        ASSERT_TRUE(r && r->sprite()) << shape->name();
        // At most the shape's size across plus the margin on both sides, at 20 pixels a unit.
        const Vec2 size = r->sprite()->size();
        EXPECT_GT(size.x, 1.f) << shape->name();
        // The upper bound is (40 + 2 * 3) / 20 = 2.3 units. It is a limit and not an exact size,
        // as a polygon need not fill its whole square.
        EXPECT_LE(size.x, (40.f + 6.f) / 20.f + 1e-4f) << shape->name();
        EXPECT_LE(size.y, (40.f + 6.f) / 20.f + 1e-4f) << shape->name();
        // Comparing with every tint collected so far makes all the colours differ pairwise, not
        // just between neighbours.
        for (const eng::Color& t : tints) EXPECT_FALSE(t == r->color()) << shape->name();
        tints.push_back(r->color());
        EXPECT_GT(shape->transform().position().x, lastX);
        lastX = shape->transform().position().x;
    }
}

}  // namespace
