// The player inputs and the on-screen pads: which source steers, when a punch comes, two fingers on
// two pads, the pads' pictures, and the stick geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/joystick1.h"
#include "core/joystickUI_Move.h"
#include "engine/input/Key.h"
#include "engine/object/Time.h"
#include "engine/ui/EventSystem.h"
#include "support/PadFixture.h"

using eng::Key;
using eng::Vec2;

namespace {

void expectNear(Vec2 v, Vec2 want, const char* what) {
    EXPECT_NEAR(v.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(v.y, want.y, 1e-4f) << what;
}

}  // namespace

class PlayerInputTest : public PadTest {
protected:
    eng::ui::EventSystem& events() { return ui->eventSystem(); }
    float alpha(int slot, int picture) { return inputs[slot]->ownImages()[picture]->color.a; }
};

// Gamepad over keys over pad, in the same frame; the pad's pictures are shown only while the pad
// is the source.
TEST_F(PlayerInputTest, AGamepadDirectionWinsOverAHeldKeyAndAKeyOverThePad) {
    build(1);
    input->gamepads().connect(100, "pad");
    // A finger above the pad's centre: straight up, whatever its distance.
    events().pointerDown(0, centre(0) + Vec2{0.f, 37.f});
    frame();
    expectNear(fighter[0]->dir, {0.f, 1.f}, "pad");
    EXPECT_EQ(alpha(0, 0), 1.f);

    input->keyboard().setKey(Key::D, true);
    frame();
    expectNear(fighter[0]->dir, {1.f, 0.f}, "key over pad");
    EXPECT_EQ(alpha(0, 0), 0.f);
    EXPECT_EQ(alpha(0, 1), 0.f);

    input->gamepads().setAxis(100, eng::GamepadAxis::LeftX, -1.f);
    frame();
    expectNear(fighter[0]->dir, {-1.f, 0.f}, "gamepad over key and pad");

    input->gamepads().setAxis(100, eng::GamepadAxis::LeftX, 0.f);
    frame();
    expectNear(fighter[0]->dir, {1.f, 0.f}, "key again");
    input->keyboard().setKey(Key::D, false);
    frame();
    expectNear(fighter[0]->dir, {0.f, 1.f}, "pad again");
    EXPECT_EQ(alpha(0, 0), 1.f);
    EXPECT_EQ(alpha(0, 1), 1.f);

    // Gamepad straight from the pad: transparent in the first frame of gamepad use.
    input->gamepads().setAxis(100, eng::GamepadAxis::LeftY, 1.f);
    frame();
    expectNear(fighter[0]->dir, {0.f, 1.f}, "gamepad up");
    EXPECT_EQ(inputs[0]->typeInput, core::InputSource::controlleur);
    EXPECT_EQ(alpha(0, 0), 0.f);
}

// A pad punches in the first frame after the finger leaves it having steered, never on the
// press; the keys punch one frame after their release frame, and a direction pressed in that
// frame cancels the punch.
TEST_F(PlayerInputTest, PunchesComeOnReleaseNotOnPress) {
    // Square pads of 400 units at whole-unit places: the centre is exactly representable.
    build(1, 0, 400.f);
    pads[0]->setAnchoredPosition({700.f, 100.f});
    const Vec2 c{500.f, 300.f};
    ASSERT_EQ(centre(0), c);
    auto punches = [&] { return fighter[0]->punches; };
    auto rearm = [&] { fighter[0]->canPunch = true; };

    events().pointerDown(0, c + Vec2{60.f, -20.f});
    frame(3);
    EXPECT_EQ(punches(), 0) << "held";
    events().pointerUp(0, c + Vec2{60.f, -20.f});
    frame();
    EXPECT_EQ(punches(), 1) << "first frame after the release";
    rearm();
    frame(3);
    EXPECT_EQ(punches(), 1) << "once";

    // Touched exactly at the centre: no direction, and no punch on release.
    events().pointerDown(0, c);
    frame();
    EXPECT_EQ(fighter[0]->dir, Vec2{});
    events().pointerUp(0, c);
    frame(2);
    EXPECT_EQ(punches(), 1) << "released at the centre";

    // Steering, then back to the exact centre with the finger still down: no punch then or later.
    events().pointerDown(0, c + Vec2{0.f, 80.f});
    frame();
    events().pointerMove(0, c);
    frame();
    EXPECT_EQ(fighter[0]->dir, Vec2{});
    events().pointerUp(0, c);
    frame(2);
    EXPECT_EQ(punches(), 1) << "returned to the centre before letting go";

    // Keys: nothing while held or in the release frame; the punch one frame later.
    input->keyboard().setKey(Key::A, true);
    frame();
    input->keyboard().setKey(Key::A, false);
    frame();
    EXPECT_EQ(punches(), 1) << "release frame";
    frame();
    EXPECT_EQ(punches(), 2) << "the frame after";
    rearm();
    frame(3);
    EXPECT_EQ(punches(), 2);

    // A direction in the frame after the release cancels it.
    input->keyboard().setKey(Key::W, true);
    frame();
    input->keyboard().setKey(Key::W, false);
    frame();
    input->keyboard().setKey(Key::S, true);
    frame();
    EXPECT_EQ(punches(), 2) << "cancelled by a new direction";
    expectNear(fighter[0]->dir, {0.f, -1.f}, "the new direction steers");
}

// Two fingers, one on each pad, through the input module's touches: each steers its own slot,
// and lifting one punches with that slot only.
TEST_F(PlayerInputTest, TwoPointersOnTwoPadsDriveTwoSlotsAtOnce) {
    build(2);
    layout->placePads();
    input->pointers().touchDown(11, window(centre(0) + Vec2{-90.f, 0.f}));
    input->pointers().touchDown(12, window(centre(1) + Vec2{0.f, 90.f}));
    frame();
    expectNear(fighter[0]->dir, {-1.f, 0.f}, "slot 0");
    expectNear(fighter[1]->dir, {0.f, 1.f}, "slot 1");
    EXPECT_TRUE(pads[0]->IsTouching && pads[1]->IsTouching);

    input->pointers().touchMoved(11, window(centre(0) + Vec2{0.f, -90.f}));
    frame();
    expectNear(fighter[0]->dir, {0.f, -1.f}, "slot 0 turned");
    expectNear(fighter[1]->dir, {0.f, 1.f}, "slot 1 unchanged");

    input->pointers().touchUp(11, window(centre(0) + Vec2{0.f, -90.f}));
    frame();
    EXPECT_EQ(fighter[0]->punches, 1);
    EXPECT_EQ(fighter[1]->punches, 0);
    EXPECT_EQ(fighter[0]->dir, Vec2{});
    expectNear(fighter[1]->dir, {0.f, 1.f}, "slot 1 still steering");
    // The keys of slot 1 are the arrows, not slot 0's.
    input->keyboard().setKey(Key::A, true);
    frame();
    expectNear(fighter[0]->dir, {-1.f, 0.f}, "slot 0's key");
    expectNear(fighter[1]->dir, {0.f, 1.f}, "slot 1 ignores slot 0's key");
}

// Four players on one keyboard: every slot's keys steer that slot and no other.
TEST_F(PlayerInputTest, EachSlotSteersWithItsOwnKeysOnly) {
    build(4);
    const Key right[4] = {Key::D, Key::RightArrow, Key::L, Key::Numpad6};
    for (int active = 0; active < 4; ++active) {
        input->keyboard().setKey(right[active], true);
        frame();
        for (int s = 0; s < 4; ++s)
            expectNear(fighter[s]->dir, s == active ? Vec2{1.f, 0.f} : Vec2{}, ("slot " + std::to_string(s)).c_str());
        input->keyboard().setKey(right[active], false);
        frame(3);
    }
}

// The stick value is capped at 0.25 a quarter of the half-width from the centre; the handle
// travels the value times the size over the handle distance; any non-zero value hands the
// fighter a unit direction.
TEST_F(PlayerInputTest, TheStickValueIsCappedAndTheFighterGetsAUnitDirection) {
    build(1, 0, 400.f);
    pads[0]->joystickStaysInFixedPosition = true;
    pads[0]->setAnchoredPosition({700.f, 100.f});
    const Vec2 c{500.f, 300.f};
    struct Case { Vec2 offset; Vec2 value; };
    const Case cases[] = {
        {{20.f, 0.f}, {0.1f, 0.f}},        // inside the cap: 2 x 20 / 400
        {{0.f, -50.f}, {0.f, -0.25f}},     // exactly at the cap
        {{120.f, 160.f}, {0.15f, 0.2f}},   // beyond: capped along its direction
        {{4.f, 3.f}, {0.02f, 0.015f}},     // a small push is a full direction
    };
    for (const Case& k : cases) {
        events().pointerDown(0, c + k.offset);
        frame();
        expectNear(pads[0]->GetInputDirection(), k.value, "value");
        Vec2 handle = eng::ui::RectTransform::Of(inputs[0]->ownImages()[1]->gameObject())->anchoredPosition();
        expectNear(handle, k.value * (400.f / 4.f), "handle");
        EXPECT_NEAR(fighter[0]->dir.magnitude(), 1.f, 1e-5f);
        expectNear(fighter[0]->dir, k.value.normalized(), "direction");
        events().pointerUp(0, c + k.offset);
        frame();
        expectNear(pads[0]->GetInputDirection(), {}, "released");
        fighter[0]->canPunch = true;
    }
    EXPECT_EQ(centre(0), c) << "a pad that stays in place does not follow";
}

// The pad's inner picture takes the head colour darkened, the handle the pelvis colour, both
// opaque; with the setting that hides the pads they are transparent but still steer.
TEST_F(PlayerInputTest, PadPicturesTakeTheFighterColoursOrHideWithTheSetting) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        state().removeJoystickVisual = hidden;
        build(1);
        const eng::Color inside = inputs[0]->ownImages()[0]->color;
        const eng::Color handle = inputs[0]->ownImages()[1]->color;
        EXPECT_NEAR(inside.r, 0.9f / 1.5f, 1e-5f);
        EXPECT_NEAR(inside.g, 0.3f / 1.5f, 1e-5f);
        EXPECT_NEAR(inside.b, 0.6f / 1.5f, 1e-5f);
        EXPECT_NEAR(handle.b, 0.8f, 1e-5f);
        EXPECT_EQ(inside.a, hidden ? 0.f : 1.f);
        EXPECT_EQ(handle.a, hidden ? 0.f : 1.f);
        EXPECT_EQ(fighter[0]->joystick, &pads[0]->gameObject());
        events().pointerDown(0, centre(0) + Vec2{50.f, 0.f});
        frame();
        expectNear(fighter[0]->dir, {1.f, 0.f}, "steers");
        EXPECT_EQ(inputs[0]->ownImages()[0]->color.a, hidden ? 0.f : 1.f);
        events().pointerUp(0, centre(0));
        frame();
    }
}

// A pad without its handle picture says so and ignores presses; the others keep working.
TEST_F(PlayerInputTest, APadWithoutItsHandleIsUnusable) {
    build(1);
    eng::GameObject* bare = eng::GameObject::Create("bare", &layout->canv->transform(), true);
    bare->AddComponent<eng::ui::Image>();
    auto* pad = bare->AddComponent<core::joystick1>();
    frame();
    EXPECT_FALSE(pad->usable());
    EXPECT_TRUE(pads[0]->usable());
    events().pointerDown(0, eng::ui::RectTransform::Of(bare)->worldRect().center() + Vec2{30.f, 0.f});
    frame();
    EXPECT_EQ(pad->GetInputDirection(), Vec2{});
}

// The move indicator pulses between its size divided and multiplied by 1.1, paused or not.
TEST_F(PlayerInputTest, TheMoveIndicatorPulsesWhilePaused) {
    auto* pulse = eng::GameObject::Create("pulse")->AddComponent<core::joystickUI_Move>();
    pulse->transform().setLocalScale({2.f, 2.f});
    eng::Time::setTimeScale(0.f);
    float lo = 10.f, hi = 0.f;
    for (int i = 0; i < 200; ++i) {
        frame();
        lo = std::min(lo, pulse->transform().localScale().x);
        hi = std::max(hi, pulse->transform().localScale().x);
    }
    EXPECT_NEAR(lo, 2.f / 1.1f, 0.02f);
    EXPECT_NEAR(hi, 2.f * 1.1f, 0.02f);
    eng::Time::setTimeScale(1.f);
}
