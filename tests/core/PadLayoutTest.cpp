// Where the on-screen pads go: the default places for one to four players after the clamps, saved
// layouts per number of players, the pause screen's drag within the clamps, the preset sizes
// around pause and resume, the handedness switch, and the base following a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "support/PadFixture.h"

using eng::Vec2;

namespace {

void expectNear(Vec2 v, Vec2 want, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(v.x, want.x, tol) << what;
    EXPECT_NEAR(v.y, want.y, tol) << what;
}

}  // namespace

class PadLayoutTest : public PadTest {
protected:
    eng::ui::EventSystem& events() { return ui->eventSystem(); }
    Vec2 at(int pad) const { return pads[pad]->anchoredPosition(); }
    void place(int humans) {
        state().numPlayer = humans;
        layout->placePads();
    }
    void expectInsideClamp(int pad, const std::string& what) {
        Vec2 lo, hi;
        layout->clampBounds(pad, lo, hi);
        EXPECT_GE(at(pad).x, lo.x - 1e-3f) << what;
        EXPECT_LE(at(pad).x, hi.x + 1e-3f) << what;
        EXPECT_GE(at(pad).y, lo.y - 1e-3f) << what;
        EXPECT_LE(at(pad).y, hi.y + 1e-3f) << what;
    }
};

// The scene's pads (518.8 units) sit where the default table puts them: centres 150 units from
// the side edges and 100 from the top or bottom. Smaller pads (300) start where the clamp puts
// them, since some default places lie outside the clamp for that size.
TEST_F(PadLayoutTest, DefaultPlacesForOneToFourPlayersAfterTheClamp) {
    struct Row { int humans; std::vector<Vec2> anchored; std::vector<Vec2> centres; };
    struct Size { float size; std::vector<Row> rows; };
    const Size sizes[] = {
        {518.8f,
         {{1, {{2029.4f, -159.4f}}, {{1770.f, 100.f}}},
          {2, {{409.4f, -159.4f}, {109.4f, -159.4f}}, {{150.f, 100.f}, {1770.f, 100.f}}},
          {3, {{409.4f, -159.4f}, {109.4f, -159.4f}, {409.4f, -359.32f}}, {{150.f, 100.f}, {1770.f, 100.f}, {150.f, 980.08f}}},
          {4,
           {{409.4f, -159.4f}, {109.4f, -159.4f}, {409.4f, -359.32f}, {109.4f, -359.32f}},
           {{150.f, 100.f}, {1770.f, 100.f}, {150.f, 980.08f}, {1770.f, 980.08f}}}}},
        {300.f,
         {{1, {{1920.f, -70.f}}, {{1770.f, 80.f}}},
          {2, {{409.4f, -70.f}, {70.f, -70.f}}, {{259.4f, 80.f}, {1840.f, 80.f}}},
          {4,
           {{409.4f, -70.f}, {70.f, -70.f}, {409.4f, -359.32f}, {70.f, -359.32f}},
           {{259.4f, 80.f}, {1840.f, 80.f}, {259.4f, 870.68f}, {1840.f, 870.68f}}}}},
    };
    for (const Size& s : sizes) {
        build(4, 0, s.size);
        for (const Row& r : s.rows) {
            place(r.humans);
            for (size_t i = 0; i < r.anchored.size(); ++i) {
                const std::string what = "size " + std::to_string(s.size) + ", " + std::to_string(r.humans) +
                                         " players, pad " + std::to_string(i + 1);
                expectNear(at(static_cast<int>(i)), r.anchored[i], what);
                expectNear(centre(static_cast<int>(i)), r.centres[i], what);
            }
        }
    }
}

// With three players the pause button and menu go to the right edge, with four they are
// centred and the home button moves right.
TEST_F(PadLayoutTest, ThreeAndFourPlayersMoveThePauseButtons) {
    build(4);
    auto button = [&](const char* name, Vec2 anchor, Vec2 atPos) {
        eng::GameObject* go = eng::GameObject::Create(name, &layout->canv->transform(), true);
        auto* rt = eng::ui::RectTransform::Of(go);
        rt->setSizeDelta({110.f, 90.f});
        rt->setAnchors(anchor, anchor);
        rt->setAnchoredPosition(atPos);
        return rt;
    };
    auto* pause = button("pause", {0.5f, 1.f}, {0.f, -70.f});
    auto* menu = button("menu", {0.5f, 0.5f}, {0.f, 60.f});
    auto* home = button("home", {0.5f, 0.5f}, {0.f, -90.f});
    layout->pauseG = &pause->gameObject();
    layout->pauseM = &menu->gameObject();
    layout->homeH = &home->gameObject();
    place(3);
    EXPECT_EQ(pause->anchorMin(), Vec2(1.f, 1.f));
    EXPECT_EQ(pause->anchoredPosition(), Vec2(-30.f, -70.f));
    EXPECT_EQ(menu->anchorMax(), Vec2(1.f, 0.5f));
    EXPECT_EQ(menu->anchoredPosition(), Vec2(-30.f, 60.f));
    EXPECT_LE(pause->worldRect().x + pause->worldRect().width, 1920.f) << "whole on the screen";
    place(4);
    EXPECT_EQ(pause->anchorMin(), Vec2(0.5f, 1.f));
    EXPECT_EQ(pause->anchoredPosition(), Vec2(0.f, -70.f));
    EXPECT_EQ(home->anchoredPosition(), Vec2(90.f, -90.f));
}

// A saved layout is read back for its own number of players only, coordinate by coordinate over
// the defaults.
TEST_F(PadLayoutTest, ASavedLayoutIsRestoredPerNumberOfPlayers) {
    build(4);
    place(2);
    pads[0]->setAnchoredPosition({600.f, 200.f});
    pads[1]->setAnchoredPosition({-300.f, 150.f});
    layout->saveLayout();
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(core::JoystickLayout::layoutKey(2, 0, true)), 600.f);

    place(3);
    expectNear(at(0), {409.4f, -159.4f}, "three players use their own layout");
    expectNear(at(1), {109.4f, -159.4f}, "three players use their own layout");
    place(2);
    expectNear(at(0), {600.f, 200.f}, "two players' layout");
    expectNear(at(1), {-300.f, 150.f}, "two players' layout");

    // One saved coordinate: the other keeps its default; a saved place beyond the clamp is
    // clamped.
    eng::PlayerPrefs::SetFloat(core::JoystickLayout::layoutKey(4, 3, true), -700.f);
    eng::PlayerPrefs::SetFloat(core::JoystickLayout::layoutKey(4, 2, false), 50.f);
    place(4);
    expectNear(at(3), {-700.f, -359.32f}, "x saved, y default");
    Vec2 lo, hi;
    layout->clampBounds(2, lo, hi);
    expectNear(at(2), {409.4f, hi.y}, "clamped");
}

// In the pause screen a pad follows the pointer within its clamp; pushed against an edge it
// stops there instead of sliding along it; it does not steer; resuming saves the place.
TEST_F(PadLayoutTest, EditModeMovesAPadWithinItsClamp) {
    build(2);
    place(2);
    layout->enterEditMode();
    EXPECT_FALSE(pads[0]->enabled());
    EXPECT_TRUE(layout->joysticksIndicMove[0]->activeSelf());
    Vec2 start = at(0);
    Vec2 p = centre(0);
    events().pointerDown(0, p);
    frame();
    p += Vec2{50.f, 30.f};
    events().pointerMove(0, p);
    frame();
    expectNear(at(0), start + Vec2{50.f, 30.f}, "dragged");
    EXPECT_EQ(pads[0]->GetInputDirection(), Vec2{}) << "the pad does not steer while paused";
    EXPECT_EQ(fighter[0]->dir, Vec2{});

    Vec2 lo, hi;
    layout->clampBounds(0, lo, hi);
    p += Vec2{0.f, -2000.f};
    events().pointerMove(0, p);
    frame();
    expectNear(at(0), {start.x + 50.f, lo.y}, "pinned to the bottom bound");
    const float x = at(0).x;
    p += Vec2{150.f, -40.f};
    events().pointerMove(0, p);
    frame();
    expectNear(at(0), {x, lo.y}, "pushed into the edge and sideways: no sliding");
    const Vec2 moves[] = {{5000.f, 600.f}, {-9000.f, 0.f}, {0.f, 9000.f}, {300.f, -100.f}};
    for (Vec2 m : moves) {
        p += m;
        events().pointerMove(0, p);
        frame();
        expectInsideClamp(0, "after a move");
    }
    events().pointerUp(0, p);
    frame();
    const Vec2 placed = at(0);

    layout->leaveEditMode();
    EXPECT_TRUE(pads[0]->enabled());
    EXPECT_FALSE(layout->joysticksIndicMove[0]->activeSelf());
    EXPECT_EQ(layout->eventTrig[0]->count(eng::ui::EventTriggerType::Drag), 0u);
    // The start size is centred where the resized pad was: the saved place is that of the resumed pad.
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(core::JoystickLayout::layoutKey(2, 0, true)), at(0).x);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(core::JoystickLayout::layoutKey(2, 0, false)), at(0).y);
    EXPECT_NE(at(0), placed) << "resized back around the same centre";
}

// The two preset sizes around pause and resume, by the numbers of players and opponents; the
// pad's centre stays where it was.
TEST_F(PadLayoutTest, PresetSizesAroundPauseAndResume) {
    const float scene = 518.8f, big = 518.8f * 1.2f;
    struct Row { int humans, bots; float atStart, paused, resumed; };
    const Row rows[] = {
        {1, 1, scene, big, scene},
        {2, 0, scene, big, scene},
        {2, 1, scene, big, big},
        {3, 0, big, big, big},
        {4, 0, big, big, big},
    };
    for (const Row& r : rows) {
        const std::string what = std::to_string(r.humans) + " players, " + std::to_string(r.bots) + " opponents";
        build(r.humans, r.bots);
        place(r.humans);
        const Vec2 c = centre(0);
        if (state().numPlayer >= 3) layout->resizeHumanPads();  // the match manager's step
        EXPECT_NEAR(pads[0]->size().x, r.atStart, 1e-2f) << what;
        layout->enterEditMode();
        EXPECT_NEAR(pads[0]->size().x, r.paused, 1e-2f) << what;
        layout->leaveEditMode();
        EXPECT_NEAR(pads[0]->size().x, r.resumed, 1e-2f) << what;
        expectNear(centre(0), c, what + ": centre", 1e-2f);
        EXPECT_EQ(pads[0]->joystickHandleDistance, r.resumed == big ? 2 : 4) << what;
        if (r.humans < 4) {
            EXPECT_NEAR(pads[3]->size().x, scene, 1e-2f) << what << ": a computer's pad";
        }
    }
}

// One player who has just changed hands gets the new side's default place, not the saved one,
// and the flag is cleared; the caller is told so it can save.
TEST_F(PadLayoutTest, AHandednessChangePlacesTheSinglePadOnItsNewSide) {
    build(1);
    eng::PlayerPrefs::SetFloat(core::JoystickLayout::layoutKey(1, 0, true), 900.f);
    eng::PlayerPrefs::SetFloat(core::JoystickLayout::layoutKey(1, 0, false), 300.f);
    struct Row { bool lefty; Vec2 centre; };
    for (Row r : {Row{true, {150.f, 100.f}}, Row{false, {1770.f, 100.f}}}) {
        state().leftyRighty = r.lefty;
        state().leftRightModified = true;
        state().numPlayer = 1;
        EXPECT_TRUE(layout->placePads());
        EXPECT_FALSE(state().leftRightModified);
        expectNear(centre(0), r.centre, r.lefty ? "left-handed" : "right-handed");
    }
    EXPECT_FALSE(layout->placePads()) << "no change: the saved place";
    expectNear(at(0), {900.f, 300.f}, "saved");
}

// A finger pulled past the stick's reach drags the base along, clamped to the screen and to the
// pad's half of it in screen pixels: on a 1280 x 720 screen the 518.8-unit base is 345.9 pixels.
class PadFollowTest : public PadLayoutTest {
protected:
    eng::Vec2 screen() const override { return {1280.f, 720.f}; }
};

TEST_F(PadFollowTest, TheBaseFollowsTheFingerWithinItsHalfOfTheScreen) {
    build(2);
    place(2);
    const float px = 518.8f * (1280.f / 1920.f);
    EXPECT_NEAR(pixelSize(0).x, px, 1e-2f);
    struct Drag { int pad; Vec2 step; Vec2 corner; };
    const Drag drags[] = {
        {0, {60.f, 60.f}, {640.f, 720.f - px}},   // up and right: stops at the middle and the top
        {0, {-60.f, -60.f}, {px, 0.f}},           // down and left: the whole base on the screen
        {1, {-60.f, 60.f}, {640.f + px, 720.f - px}},
        {1, {60.f, -60.f}, {1280.f, 0.f}},
    };
    for (const Drag& d : drags) {
        Vec2 p = centre(d.pad);
        input->pointers().mouseButton(eng::MouseButton::Left, true, window(p));
        frame();
        for (int i = 0; i < 40; ++i) {
            p += d.step;
            input->pointers().mouseMoved(window(p));
            frame();
        }
        EXPECT_NEAR(pads[d.pad]->GetInputDirection().magnitude(), 0.25f, 1e-4f);
        const Vec2 corner = eng::ui::RectTransform::Of(pads[d.pad]->gameObject())->position();
        expectNear(corner, d.corner, "pad " + std::to_string(d.pad + 1), 1e-2f);
        input->pointers().mouseButton(eng::MouseButton::Left, false, window(p));
        frame();
    }

    // A single pad on the right follows in the right half.
    layout->setPadVisible(1, false);
    place(1);
    Vec2 p = centre(0);
    input->pointers().mouseButton(eng::MouseButton::Left, true, window(p));
    frame();
    for (int i = 0; i < 40; ++i) {
        p += Vec2{-60.f, 0.f};
        input->pointers().mouseMoved(window(p));
        frame();
    }
    EXPECT_NEAR(eng::ui::RectTransform::Of(pads[0]->gameObject())->position().x, 640.f + px, 1e-2f);
    input->pointers().mouseButton(eng::MouseButton::Left, false, window(p));
    frame();
}
