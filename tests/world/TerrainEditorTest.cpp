// The terrain editor driven by the mouse on the manual clock: a press away from the points adds a
// snapped point into the segment that spans it, a press and release on a point removes it (never
// below a triangle), a drag moves a point and the drop lines it up with its neighbours, the pick
// radius follows the match camera's zoom, and the shape's collider follows every edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dev/TerrainEditor.h"
#include "core/cam.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SplineShape2D.h"
#include "engine/render/TextMesh.h"
#include "support/EngineFixture.h"
#include "world/mapTerrain.h"

using eng::Vec2;

namespace {

constexpr float kFrame = 1.f / 60.f;
// The shape's object stands here, so shape and world positions differ.
constexpr Vec2 kShapeAt{-2.f, -1.f};
// A 4 x 4 square in the shape's space.
std::vector<Vec2> square() { return {{0, 0}, {4, 0}, {4, 4}, {0, 4}}; }

// SetUp() makes the engine modules and the camera, and build() the map with its shape and editor.
// Each test calls build() before it touches shape or editor; tests that run a table call clear()
// between cases.
class TerrainEditor : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        eng::render::RenderOptions o;
        o.backend = eng::render::RenderOptions::Backend::Null;
        o.size = {800, 600};
        eng::render::install(*engine, o);
        eng::GameObject* camObject = eng::GameObject::Create("Main Camera");
        camObject->setTag("MainCamera");
        camera = camObject->AddComponent<eng::render::Camera>();
        camera->setOrthographicSize(10.f);
        auto* match = camObject->AddComponent<core::cam>();
        // The component is switched off so that its own updates do not run while the tests place
        // and zoom the view; only its camera1 field is needed here.
        match->setEnabled(false);
        match->camera1 = camera;
    }

    void build(std::vector<Vec2> loop) {
        mapRoot = eng::GameObject::Create("map");
        eng::GameObject* hill = eng::GameObject::Create("hill", &mapRoot->transform());
        hill->transform().setLocalPosition(kShapeAt);
        shape = hill->AddComponent<eng::render::SplineShape2D>();
        shape->setPoints(std::move(loop));
        // The editor is attached through the map's root, but the component lands on the child that
        // carries the spline, which is why it is fetched from hill next.
        ASSERT_TRUE(content::attachTerrainEditor(mapRoot, 0));
        editor = hill->GetComponent<world::mapTerrain>();
        // One frame lets the editor start, so labels, marker and collider exist before the test
        // looks at them.
        engine->runFrames(1, kFrame);
    }

    // Window pixels (y down) of a point in the shape's space.
    Vec2 window(Vec2 local) const {
        const Vec2 screen = camera->WorldToScreenPoint(local + kShapeAt);
        // Screen y counts up from the bottom and window y down from the top: in a view 600 pixels
        // high, screen y 100 becomes window y 500.
        return {screen.x, static_cast<float>(camera->pixelHeight()) - screen.y};
    }
    // Each pointer helper runs one frame after its event, so the editor sees press, move and
    // release in separate frames. Events sent without a frame between them would not test the same
    // path.
    void press(Vec2 local) {
        eng::Input::pointers().mouseButton(eng::MouseButton::Left, true, window(local));
        engine->runFrames(1, kFrame);
    }
    void moveTo(Vec2 local) {
        eng::Input::pointers().mouseMoved(window(local));
        engine->runFrames(1, kFrame);
    }
    void release(Vec2 local) {
        eng::Input::pointers().mouseButton(eng::MouseButton::Left, false, window(local));
        engine->runFrames(1, kFrame);
    }
    // The move comes first so that the pointer already rests on the spot for a frame before the
    // button goes down.
    void click(Vec2 local) {
        moveTo(local);
        press(local);
        release(local);
    }
    void drag(Vec2 from, Vec2 to) {
        moveTo(from);
        press(from);
        // The way is split into four moves, as a real drag would be: from y 6 to 7.4 the stops are
        // 6.35, 6.7, 7.05 and 7.4. The release then happens where the last move ended.
        for (int k = 1; k <= 4; ++k) moveTo(from + (to - from) * (k / 4.f));
        release(to);
    }

    std::vector<std::string> labelTexts() const {
        std::vector<std::string> out;
        // A label whose object was destroyed gives a marker text instead of being skipped, so the
        // indices still match those of the points.
        for (const auto& label : editor->texPoint) out.push_back(label ? label->text() : "<gone>");
        return out;
    }
    // Counts the label objects under the shape rather than the editor's list, which shows up a
    // label that was dropped from the list but left in the scene.
    int labelObjects() const {
        return static_cast<int>(shape->gameObject().GetComponentsInChildren<eng::render::TextMesh>(true).size());
    }

    // Ends the shape of the last build, for a table's next case.
    void clear() {
        // Destroying the root takes the shape and the editor with it, and the frame lets that
        // finish before the next build().
        eng::Destroy(mapRoot);
        engine->runFrames(1, kFrame);
    }

    // None of these pointers owns its object. After clear() mapRoot, shape and editor are stale
    // until the next build(); camera lives for the whole test.
    eng::GameObject* mapRoot = nullptr;
    eng::render::Camera* camera = nullptr;
    eng::render::SplineShape2D* shape = nullptr;
    world::mapTerrain* editor = nullptr;
};

// Grid results such as 1.2 come from float arithmetic, so points are compared with a small
// tolerance.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(TerrainEditor, StartLabelsEveryPointWithItsIndexAndCoordinatesAboveIt) {
    build(square());
    ASSERT_EQ(labelTexts(), (std::vector<std::string>{"0: (0.00, 0.00)", "1: (4.00, 0.00)", "2: (4.00, 4.00)",
                                                       "3: (0.00, 4.00)"}));
    EXPECT_EQ(editor->texPoint[0].get(), editor->textPointBase.get()) << "the template is label 0";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(editor->texPoint[i]->sortingOrder(), world::mapTerrain::LabelOrder);
        expectNear(editor->texPoint[i]->transform().localPosition(), shape->getPosition(i) + Vec2{0.f, 0.1f});
    }
    EXPECT_TRUE(shape->colliderFollows());
}

TEST_F(TerrainEditor, APressAwayFromThePointsAddsASnappedPointIntoTheSegmentThatSpansIt) {
    build(square());
    // The press is 1.13 from the left side, 1.73 from the top, 2.27 from the bottom and 2.87 from
    // the right. On the grid of 0.2, 1.13 is 5.65 lines and goes to 6, giving 1.2; 2.27 is 11.35
    // lines and goes to 11, giving 2.2.
    click({1.13f, 2.27f});
    ASSERT_EQ(shape->pointCount(), 5);
    // Nearest to the left side, which runs from point 3 back to point 0: the new point is point 0.
    expectNear(shape->getPosition(0), {1.2f, 2.2f});
    expectNear(shape->getPosition(1), {0.f, 0.f});
    EXPECT_EQ(labelTexts().size(), 5u);
    EXPECT_EQ(labelTexts()[0], "0: (1.20, 2.20)");
    // The old point 3 has moved up by one, and its label must show the new index.
    EXPECT_EQ(labelTexts()[4], "4: (0.00, 4.00)");

    // Outside every segment's span: nothing.
    click({9.f, 8.f});
    // The press at (9, 8) lies beyond 4 on both axes, so no side has it within its x or y range.
    EXPECT_EQ(shape->pointCount(), 5);
}

TEST_F(TerrainEditor, APressAndReleaseOnAPointRemovesItAndTheLaterLabelsRenumber) {
    build({{0, 0}, {2, -1}, {4, 0}, {4, 4}, {0, 4}});
    // About 0.14 from point 1, well inside the pick radius, so the press picks that point instead
    // of adding one.
    click({2.1f, -0.9f});
    ASSERT_EQ(shape->pointCount(), 4);
    expectNear(shape->getPosition(1), {4.f, 0.f});
    EXPECT_EQ(labelTexts(), (std::vector<std::string>{"0: (0.00, 0.00)", "1: (4.00, 0.00)", "2: (4.00, 4.00)",
                                                       "3: (0.00, 4.00)"}));
    // The list of texts is already right; the extra frame lets the removed label's object go
    // before the objects are counted.
    engine->runFrames(1, kFrame);
    EXPECT_EQ(labelObjects(), 4) << "the removed point's label goes";
}

TEST_F(TerrainEditor, ATriangleKeepsItsThreePoints) {
    build({{0, 0}, {4, 0}, {2, 4}});
    // The press hits the top point exactly, so only the minimum of three points can keep it from
    // being removed.
    click({2.f, 4.f});
    EXPECT_EQ(shape->pointCount(), 3);
    EXPECT_EQ(labelTexts().size(), 3u);
}

TEST_F(TerrainEditor, ADragMovesThePointOnTheGridAndTheDropLinesItUpWithANeighbour) {
    struct Case {
        float neighbourX;
        Vec2 dropped;
    };
    // The dragged point 3 sits between (x, 8) and (0, 6); it is dragged to (3.0, 5.2).
    for (const Case& c : {Case{3.3f, {3.3f, 5.2f}}, Case{3.5f, {3.f, 5.2f}}}) {
        SCOPED_TRACE(c.neighbourX);
        // The drop at (3.04, 5.23) snaps to (3.0, 5.2). A neighbour at x 3.3 is 0.3 away and gives
        // its exact x, although 3.3 is not on the grid; one at 3.5 is 0.5 away and is ignored. The
        // neighbour at y 6 is 0.8 away, too far to line up.
        build({{0, 0}, {6, 0}, {c.neighbourX, 8.f}, {1.5f, 7.f}, {0, 6}});
        moveTo({1.5f, 7.f});
        press({1.5f, 7.f});
        moveTo({2.23f, 6.13f});
        expectNear(shape->getPosition(3), {2.2f, 6.2f});  // follows the pointer on the grid
        // Lining up waits for the drop: y stays at 6.2 here, although the next point's y of 6 is
        // only 0.2 away.
        EXPECT_EQ(labelTexts()[3], "3: (2.20, 6.20)");
        moveTo({3.04f, 5.23f});
        release({3.04f, 5.23f});
        // The button went down and up on a point, but the drag between them keeps this from
        // counting as a removal.
        EXPECT_EQ(shape->pointCount(), 5);
        expectNear(shape->getPosition(3), c.dropped);
        EXPECT_EQ(labelTexts().size(), 5u);
        clear();
    }
}

TEST_F(TerrainEditor, TheDropTakesTheNeighboursXAndYTheNextPointWinning) {
    struct Case {
        const char* what;
        std::vector<Vec2> loop;
        int index;
        Vec2 snapped;
        Vec2 dropped;
    };
    // The y of 5.1 in the first two cases is not a multiple of 0.2 and must come out unchanged:
    // the drop lines the given point up but does not snap it again. In the last case the
    // neighbours at 4.1 and 3.9 are both close enough to 3.8, and 3.9 is taken.
    const Case cases[] = {
        {"beside (3.3, 8.0)", {{0, 0}, {6, 0}, {3.3f, 8.f}, {1.5f, 7.f}, {0, 6}}, 3, {3.f, 5.1f}, {3.3f, 5.1f}},
        {"beside (3.5, 8.0)", {{0, 0}, {6, 0}, {3.5f, 8.f}, {1.5f, 7.f}, {0, 6}}, 3, {3.f, 5.1f}, {3.f, 5.1f}},
        // The last point: against the one before it (its x) and point 0 (its y).
        {"the last point", {{0, 2.1f}, {4, 0}, {4.1f, 6}, {2, 3}}, 3, {3.8f, 2.f}, {4.1f, 2.1f}},
        // Both neighbours close in x: the next one wins.
        {"next wins", {{3.9f, 0}, {8, 0}, {4.1f, 6}, {2, 3}}, 3, {3.8f, 3.f}, {3.9f, 3.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.loop);
        // These two fields are what a drag leaves behind for the drop; setting them directly tests
        // the lining up without any pointer events.
        editor->index = c.index;
        editor->snappedPoint = c.snapped;
        editor->endSetPosition();
        expectNear(shape->getPosition(c.index), c.dropped);
        EXPECT_EQ(editor->texPoint[c.index]->text().substr(0, 2), std::to_string(c.index) + ":");
        expectNear(editor->texPoint[c.index]->transform().localPosition(), c.dropped + Vec2{0.f, 0.1f});
        clear();
    }
    // No point picked, or one removed since: the drop does nothing.
    build(square());
    // -1 is the value for no point, and 7 is past the end of the four points. Both must be turned
    // away before the index is used, and the loop is compared exactly because nothing may have
    // been written.
    for (int index : {-1, 7}) {
        editor->index = index;
        editor->snappedPoint = {1.f, 1.f};
        editor->endSetPosition();
        EXPECT_EQ(shape->points(), square());
    }
}

TEST_F(TerrainEditor, ThePickRadiusFollowsTheMatchCamerasZoom) {
    build(square());
    struct Case {
        float size, inside, outside;
    };
    // Each case brackets the radius from both sides: about 1 at size 13, and between 0.70 and 0.72
    // at size 6.5. Half the view size therefore does not mean half the radius. The second probe
    // goes down from point 2 and stays nearly 3 or more from point 1, so -1 really means nothing
    // in reach.
    for (const Case& c : {Case{13.f, 0.99f, 1.01f}, Case{6.5f, 0.70f, 0.72f}}) {
        SCOPED_TRACE(c.size);
        camera->setOrthographicSize(c.size);
        EXPECT_EQ(editor->detectNearPoint({4.f + c.inside, 4.f}), 2);
        EXPECT_EQ(editor->detectNearPoint({4.f, 4.f - c.outside}), -1);
    }
    // Halfway between two points the earlier one is picked.
    camera->setOrthographicSize(1000.f);
    // At this view size the radius reaches well past the 2 units to points 0 and 1, which are
    // equally far away.
    EXPECT_EQ(editor->detectNearPoint({2.f, 0.f}), 0);
}

TEST_F(TerrainEditor, SnappingRoundsToTheNearestGridLineHalvesToTheEvenOne) {
    expectNear(world::mapTerrain::snap({1.13f, 2.27f}), {1.2f, 2.2f});
    expectNear(world::mapTerrain::snap({0.1f, -0.1f}), {0.f, 0.f});
    expectNear(world::mapTerrain::snap({0.29f, -0.31f}), {0.2f, -0.4f});
}

TEST_F(TerrainEditor, TheColliderFollowsAnAddedPeakAndADraggedPoint) {
    build(square());
    // Works in world space: the ray starts at y 30 and ends at -30, and -100 is a height it cannot
    // return from a hit, so a miss is easy to tell.
    auto groundAt = [](float x) {
        const eng::RaycastHit2D hit = eng::Physics2D::Raycast({x, 30.f}, {0.f, -1.f}, 60.f);
        return hit ? hit.point.y : -100.f;
    };
    EXPECT_NEAR(groundAt(kShapeAt.x + 2.f), kShapeAt.y + 4.f, 1e-3f);
    // The spot is above the square. Only the top and bottom sides span its x, and the top one is
    // nearer, so the new point goes between points 2 and 3 and becomes point 3.
    click({2.f, 6.f});
    ASSERT_EQ(shape->pointCount(), 5);
    expectNear(shape->getPosition(3), {2.f, 6.f});
    EXPECT_NEAR(groundAt(kShapeAt.x + 2.f), kShapeAt.y + 6.f, 1e-3f) << "a cast down at the new peak hits it";

    drag({2.f, 6.f}, {2.f, 7.4f});
    EXPECT_NEAR(groundAt(kShapeAt.x + 2.f), kShapeAt.y + 7.4f, 1e-3f);
}

TEST_F(TerrainEditor, TheMarkerShowsOnThePointUnderThePointer) {
    build(square());
    ASSERT_TRUE(editor->point);
    EXPECT_FALSE(editor->point->activeSelf());
    // The pointer is about 0.22 from point 1; the marker must sit on the point itself, not under
    // the pointer.
    moveTo({4.2f, 0.1f});
    EXPECT_TRUE(editor->point->activeSelf());
    expectNear(editor->point->transform().localPosition(), {4.f, 0.f});
    // The middle of the square is about 2.83 from every corner, out of reach of the pick radius.
    moveTo({2.f, 2.f});
    EXPECT_FALSE(editor->point->activeSelf());
}

TEST_F(TerrainEditor, ProceduralAddsInsertOnTheGrid) {
    build(square());
    // -0.5 is -2.5 grid lines, a half, and goes to the even -2, which gives -0.4; 2.03 goes to 2.
    // The bottom side is nearest, so the point lands between points 0 and 1.
    editor->addPointProcedural({2.03f, -0.5f});
    ASSERT_EQ(shape->pointCount(), 5);
    expectNear(shape->getPosition(1), {2.f, -0.4f});
    // A world position, added even beside a point.
    editor->setPointProcedural(kShapeAt + Vec2{4.27f, 2.13f});
    // The shape's offset is taken off first, leaving (4.27, 2.13), which snaps to (4.2, 2.2). The
    // right side now runs from point 2 to point 3 because of the earlier insert, so the new point
    // is point 3.
    ASSERT_EQ(shape->pointCount(), 6);
    expectNear(shape->getPosition(3), {4.2f, 2.2f});
    EXPECT_EQ(labelTexts().size(), 6u);
}

TEST_F(TerrainEditor, TheLoopIsWrittenAsAnOutlineAMapBuilderTakes) {
    build({{0, 0}, {4.5f, 0}, {2, -3.25f}});
    // Only the added point is snapped, from (2.63, 0.13) to (2.6, 0.2); the -3.25 given to build()
    // stays off the grid. The text must also show 2.6f in its short form, without the digits of
    // float rounding.
    editor->setPointProcedural(kShapeAt + Vec2{2.63f, 0.13f});
    EXPECT_EQ(editor->loopText(), "{{0.f, 0.f}, {2.6f, 0.2f}, {4.5f, 0.f}, {2.f, -3.25f}}");
}

}  // namespace
