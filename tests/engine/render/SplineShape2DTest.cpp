// A closed spline shape: its concave fill, its edge and its collider follow every change of its
// points.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/SplineShape2D.h"

using namespace eng;
using namespace eng::render;

namespace {

// The fixture's clear colour, blue 0.5, as bytes.
const Color32 kBackground{0, 0, 128, 255};
const Color32 kFill{0, 255, 0, 255};

// A U open at the top: the notch between x -2 and 2 above y -1 is outside.
std::vector<Vec2> cup() { return {{-4, -3}, {4, -3}, {4, 3}, {2, 3}, {2, -1}, {-2, -1}, {-2, 3}, {-4, 3}}; }

class SplineShape : public RenderTest {
protected:
    // The order matters: both installs use the engine, and camera is null until installRender has
    // run.
    void SetUp() override {
        RenderTest::SetUp();
        physics::install(*engine);
        installRender(RenderOptions::Backend::Software);
        camera->setOrthographicSize(5.f);
        shape = GameObject::Create("hill")->AddComponent<SplineShape2D>();
        shape->setFillColor(Color::green());
        // 0.05 units is 0.6 pixels, too thin for the edge to reach the sampled points.
        shape->setEdgeWidth(0.05f);
        shape->setPoints(cup());
    }
    // The frame's pixel at a world point (12 pixels a unit, the origin at the middle).
    Color32 pixel(Vec2 p) {
        // Each call draws a new frame, so it shows changes made just before. Image rows run
        // downwards, hence the minus for y: (-3, 1) reads pixel (44, 48).
        drawFrame();
        return frame.at(80 + static_cast<int>(p.x * 12.f), 60 - static_cast<int>(p.y * 12.f));
    }
    bool solid(Vec2 p) {
        // Brings the physics side up to date with the transforms before the query.
        Physics2D::SyncTransforms();
        return Physics2D::OverlapPoint(p) != nullptr;
    }

    SplineShape2D* shape = nullptr;
};

TEST_F(SplineShape, AConcaveLoopIsFilledAndCollidesOnlyInsideItsOutline) {
    // One point in each wall of the U and one in its base.
    for (Vec2 in : {Vec2{-3, 1}, Vec2{3, 2}, Vec2{0, -2}}) {
        EXPECT_EQ(pixel(in), kFill) << in.x << "," << in.y;
        EXPECT_TRUE(solid(in)) << in.x << "," << in.y;
    }
    // The first two lie in the notch, which a convex hull of the points would wrongly include.
    for (Vec2 out : {Vec2{0, 1}, Vec2{0, 2.5f}, Vec2{5, 0}}) {
        EXPECT_EQ(pixel(out), kBackground) << out.x << "," << out.y;
        EXPECT_FALSE(solid(out)) << out.x << "," << out.y;
    }
    // Eight positions for eight points: the loop flag closes the edge, with no repeated first
    // point.
    EXPECT_EQ(shape->edge()->positionCount(), 8);
    EXPECT_TRUE(shape->edge()->loop());
}

TEST_F(SplineShape, MovingInsertingAndRemovingPointsReshapesFillAndCollider) {
    const Vec2 beyondRight{4.5f, 2.5f};
    EXPECT_FALSE(solid(beyondRight));
    // Moves the corner at (4, 3), so the right side now runs from (4, -3) to (5, 3) and at y 2.5
    // reaches x 4.92, past the probe at 4.5.
    shape->setPosition(2, {5, 3});
    EXPECT_EQ(shape->getPosition(2), (Vec2{5, 3}));
    EXPECT_TRUE(solid(beyondRight));
    EXPECT_EQ(pixel(beyondRight), kFill);

    const Vec2 below{0, -4};
    // Goes between the two bottom corners and pulls the base down to y -5 at x 0, taking in the
    // probe at y -4.
    shape->insertPointAt(1, {0, -5});
    EXPECT_EQ(shape->pointCount(), 9);
    EXPECT_TRUE(solid(below));
    EXPECT_EQ(pixel(below), kFill);
    shape->removePointAt(1);
    EXPECT_EQ(shape->pointCount(), 8);
    EXPECT_FALSE(solid(below));
    EXPECT_EQ(pixel(below), kBackground);

    // Bad indices change nothing, and a loop keeps three points.
    shape->setPosition(8, {0, 0});
    shape->insertPointAt(-1, {0, 0});
    // With eight points the last valid index is 7.
    shape->removePointAt(8);
    EXPECT_EQ(shape->pointCount(), 8);
    while (shape->pointCount() > SplineShape2D::MinPoints) shape->removePointAt(0);
    // Index 0 is valid here, so it is the minimum that refuses the removal.
    shape->removePointAt(0);
    EXPECT_EQ(shape->pointCount(), SplineShape2D::MinPoints);
}

TEST_F(SplineShape, WithoutAFollowingColliderOrEnoughPointsNothingCollides) {
    shape->setColliderFollows(false);
    EXPECT_FALSE(solid({-3, 1}));
    EXPECT_EQ(pixel({-3, 1}), kFill);
    shape->setColliderFollows(true);
    // The collider follows again, so it is the lack of a third point that leaves no path and no
    // triangles.
    shape->setPoints({{0, 0}, {1, 0}});
    EXPECT_FALSE(solid({0.5f, 0.f}));
    EXPECT_TRUE(shape->mesh().triangles.empty());
    EXPECT_EQ(shape->collider()->pathCount(), 0);
}

}  // namespace
