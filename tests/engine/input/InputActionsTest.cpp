/*
 * Sets keys and gamepad axes by hand and checks what input actions read and which callbacks they
 * fire. Setting a key changes the device alone; enabled actions take it up in input.update(), so
 * tests set state, call frame() and then look. The fixture builds its actions from a JSON
 * definition, and an action reads its rest value until it is enabled. Further tests cover copies
 * of an action, changed bindings, stick dead zones, an action destroyed in the middle of an
 * update, and broken definitions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

using namespace eng;

namespace {

// The groups are the names a binding mask selects by. Move has the same direction keys in two
// keyboard groups, so two copies of it can share one keyboard.
constexpr const char* kDefinition = R"json({
  "name": "Test",
  "maps": [ { "name": "Player", "actions": [
    { "name": "Move", "type": "Value", "controlType": "Vector2", "bindings": [
      { "composite": "2DVector", "groups": "Keyboard1", "parts": {
          "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d" } },
      { "composite": "2DVector", "groups": "Keyboard2", "parts": {
          "up": "<Keyboard>/upArrow", "down": "<Keyboard>/downArrow",
          "left": "<Keyboard>/leftArrow", "right": "<Keyboard>/rightArrow" } },
      { "path": "<Gamepad>/leftStick", "groups": "Gamepad" } ] },
    { "name": "Punch", "type": "Button", "bindings": [
      { "path": "<Keyboard>/space", "groups": "Keyboard1" },
      { "path": "<Gamepad>/buttonSouth", "groups": "Gamepad" } ] },
    { "name": "Throttle", "type": "Value", "controlType": "Axis", "bindings": [
      { "path": "<Gamepad>/rightTrigger" } ] }
  ] } ]
})json";

class InputActions : public ::testing::Test {
protected:
    void SetUp() override {
        asset = InputActionAsset::FromJson(kDefinition, input);
        move = asset->FindAction("Player/Move");
        // An action can be looked up by its bare name as well as by map and name.
        punch = asset->FindAction("Punch");
        ASSERT_NE(move, nullptr);
        ASSERT_NE(punch, nullptr);
    }
    void key(Key k, bool down) { input.keyboard().setKey(k, down); }
    void frame() { input.update(); }

    // Declared before asset so that it is destroyed after it: enabled actions are registered with
    // this system.
    InputSystem input;
    std::unique_ptr<InputActionAsset> asset;
    // Found in the asset, which must outlive both pointers.
    InputAction* move = nullptr;
    InputAction* punch = nullptr;
};

TEST_F(InputActions, CompositeReadsKeysAsDirection) {
    move->Enable();
    key(Key::D, true);
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(1.f, 0.f));
    key(Key::D, false);
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(0.f, 0.f));

    struct Case { std::vector<Key> held; Vec2 expected; };
    // One over the square root of 2: two keys at a right angle give a direction of length 1, not
    // (1, 1).
    const float d = 0.70710678f;
    // Opposite keys cancel out, so A with D gives rest, and W, S and A together leave plain left.
    for (const Case& c : {Case{{Key::W}, {0, 1}}, {{Key::A, Key::D}, {0, 0}}, {{Key::W, Key::D}, {d, d}},
                          {{Key::S, Key::A}, {-d, -d}}, {{Key::W, Key::S, Key::A}, {-1, 0}}}) {
        for (Key k : c.held) key(k, true);
        frame();
        Vec2 v = move->ReadValue<Vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
        // Let go and update again, or the held keys would add to the next case.
        for (Key k : c.held) key(k, false);
        frame();
    }
}

TEST_F(InputActions, ValueCallbacksFollowChangesAndCanBeRemoved) {
    std::vector<std::string> log;
    // Makes a listener that logs its tag and the value. The casts cut fractions, which suits the
    // whole directions used here; a diagonal of 0.7 would be logged as 0.
    auto record = [&](const char* what) {
        return [&log, what](const InputActionContext& ctx) {
            Vec2 v = ctx.ReadValue<Vec2>();
            log.push_back(std::string(what) + " " + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)));
        };
    };
    move->started().add(record("started"));
    // The token is kept because it is what remove() needs to find this one listener again.
    EventToken perf = move->performed().add(record("performed"));
    move->canceled().add(record("canceled"));
    move->Enable();

    key(Key::D, true);
    frame();
    frame();  // unchanged value: no new callback
    // Both changes fall before one update, so the value goes from 1 to -1 without passing through
    // rest. That gives a single performed, with no canceled or started around it.
    key(Key::D, false);
    key(Key::A, true);
    frame();
    key(Key::A, false);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"started 1,0", "performed 1,0", "performed -1,0", "canceled 0,0"}));

    log.clear();
    EXPECT_TRUE(move->performed().remove(perf));
    key(Key::W, true);
    frame();
    // Only the performed listener was removed; started still reports the new press.
    EXPECT_EQ(log, (std::vector<std::string>{"started 0,1"}));
}

TEST_F(InputActions, ButtonPressAndReleaseFrames) {
    int performed = 0, canceled = 0;
    punch->performed().add([&](const InputActionContext&) { ++performed; });
    punch->canceled().add([&](const InputActionContext&) { ++canceled; });
    punch->Enable();

    key(Key::Space, true);
    frame();
    EXPECT_TRUE(punch->IsPressed());
    EXPECT_TRUE(punch->WasPressedThisFrame());
    EXPECT_TRUE(punch->ReadValue<bool>());
    frame();
    EXPECT_TRUE(punch->IsPressed());
    // The press flag holds for the one frame in which the button went down, while IsPressed stays
    // true as long as it is held.
    EXPECT_FALSE(punch->WasPressedThisFrame());
    key(Key::Space, false);
    frame();
    EXPECT_FALSE(punch->IsPressed());
    EXPECT_TRUE(punch->WasReleasedThisFrame());
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(canceled, 1);

    // Pressed and released between two frames still counts as one press.
    key(Key::Space, true);
    key(Key::Space, false);
    // The key is up again by this update, yet both edge flags are set and each counter goes from 1
    // to 2.
    frame();
    EXPECT_TRUE(punch->WasPressedThisFrame());
    EXPECT_TRUE(punch->WasReleasedThisFrame());
    EXPECT_FALSE(punch->IsPressed());
    EXPECT_EQ(performed, 2);
    EXPECT_EQ(canceled, 2);
}

TEST_F(InputActions, DisabledActionsReadRestAndCancelOnDisable) {
    int canceled = 0;
    move->canceled().add([&](const InputActionContext&) { ++canceled; });
    key(Key::D, true);
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2());  // never enabled
    move->Enable();
    // D has been down since before Enable, and the next update picks it up without a new press.
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(1, 0));
    move->Disable();
    // The cancel comes from inside Disable, with no update in between and the key still held.
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2());
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2());
    EXPECT_EQ(input.enabledActionCount(), 0u);
}

TEST_F(InputActions, CopiesPerSlotReadIndependently) {
    auto slot0 = move->Clone();
    auto slot1 = move->Clone();
    // A mask lists the groups to listen to, separated by semicolons. Here the copies share the
    // gamepad group and differ in keyboard keys.
    slot0->SetBindingMask("Keyboard1;Gamepad");
    slot1->SetBindingMask("Keyboard2;Gamepad");
    // Slots follow the order of connection: pad 100 below becomes slot 0 and pad 200 slot 1.
    slot0->SetGamepadSlot(0);
    slot1->SetGamepadSlot(1);
    int slot0Calls = 0;
    slot0->performed().add([&](const InputActionContext&) { ++slot0Calls; });
    EXPECT_EQ(slot1->performed().size(), 0u);  // copies take no listeners
    slot0->Enable();
    slot1->Enable();
    // Enabling a copy does not enable the action it was cloned from.
    EXPECT_FALSE(move->enabled());

    key(Key::D, true);
    frame();
    EXPECT_EQ(slot0->ReadValue<Vec2>(), Vec2(1, 0));
    EXPECT_EQ(slot1->ReadValue<Vec2>(), Vec2());
    key(Key::D, false);
    key(Key::UpArrow, true);
    frame();
    EXPECT_EQ(slot0->ReadValue<Vec2>(), Vec2());
    EXPECT_EQ(slot1->ReadValue<Vec2>(), Vec2(0, 1));
    key(Key::UpArrow, false);

    // Two pads: each copy follows its own.
    input.gamepads().connect(100, "pad A");
    input.gamepads().connect(200, "pad B");
    input.gamepads().setAxis(200, GamepadAxis::LeftX, -1.f);
    frame();
    EXPECT_EQ(slot0->ReadValue<Vec2>(), Vec2());
    EXPECT_EQ(slot1->ReadValue<Vec2>(), Vec2(-1, 0));
    EXPECT_EQ(slot0Calls, 1);  // only D: returning to rest cancels, it does not perform
}

TEST_F(InputActions, BindingChangedFromCode) {
    int i = punch->FindBinding("<Keyboard>/space");
    // The index is signed, so a miss has to be ruled out before the cast to size_t.
    ASSERT_GE(i, 0);
    punch->ApplyBindingOverride(static_cast<size_t>(i), "<Keyboard>/enter");
    punch->Enable();
    key(Key::Space, true);
    frame();
    // The override replaces the original path, so space no longer presses the button.
    EXPECT_FALSE(punch->IsPressed());
    key(Key::Enter, true);
    frame();
    EXPECT_TRUE(punch->IsPressed());
    // A copy keeps the override; removing it restores the original.
    auto copy = punch->Clone();
    EXPECT_EQ(copy->bindings()[static_cast<size_t>(i)].effectivePath(), "<Keyboard>/enter");
    punch->RemoveBindingOverride(static_cast<size_t>(i));
    key(Key::Enter, false);
    frame();
    EXPECT_TRUE(punch->IsPressed());  // space is still held
    punch->ApplyBindingOverride(99, "<Keyboard>/x");  // out of range: logged, ignored
}

TEST_F(InputActions, GamepadStickDeadZoneAndTrigger) {
    InputAction* throttle = asset->FindAction("Throttle");
    ASSERT_NE(throttle, nullptr);
    move->Enable();
    throttle->Enable();
    input.gamepads().connect(7, "pad");
    struct Case { Vec2 raw; float length; };
    // Compares lengths, not directions. Small pushes up to 0.125 read 0, and the rest is
    // stretched: 0.525, which is 0.4 further, reads 0.5. The last case has a raw length of about
    // 0.99 and already reads a full 1.
    for (Case c : {Case{{0.1f, 0.f}, 0.f}, {{0.f, 0.125f}, 0.f}, {{0.f, -1.f}, 1.f}, {{0.525f, 0.f}, 0.5f},
                   {{0.7f, 0.7f}, 1.f}}) {
        input.gamepads().setAxis(7, GamepadAxis::LeftX, c.raw.x);
        input.gamepads().setAxis(7, GamepadAxis::LeftY, c.raw.y);
        frame();
        EXPECT_NEAR(move->ReadValue<Vec2>().magnitude(), c.length, 1e-4f) << c.raw.x << "," << c.raw.y;
    }
    input.gamepads().setAxis(7, GamepadAxis::RightTrigger, 1.f);
    frame();
    EXPECT_FLOAT_EQ(throttle->ReadValue<float>(), 1.f);
}

TEST_F(InputActions, ListenerMayDestroyAnotherActionDuringUpdate) {
    // A clone has its own owner, so the listener can destroy it alone while the asset stays whole.
    auto victim = move->Clone();
    victim->Enable();
    // Captures victim by reference and destroys it while input.update() is still running. D is
    // held too, so both actions have a change to handle in that same update.
    punch->performed().add([&](const InputActionContext&) { victim.reset(); });
    punch->Enable();
    key(Key::Space, true);
    key(Key::D, true);
    frame();
    EXPECT_EQ(victim, nullptr);
    // A second update shows that the system no longer visits the destroyed action; punch is the
    // one left enabled.
    frame();
    EXPECT_EQ(input.enabledActionCount(), 1u);
}

TEST(InputActionReading, BadDefinitionsGiveSafeDefaults) {
    InputSystem input;
    // Text that is not JSON still gives an asset, one without maps, so callers get null from
    // FindAction and not from FromJson.
    auto empty = InputActionAsset::FromJson("not json {", input);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->maps().empty());
    EXPECT_EQ(empty->FindAction("Move"), nullptr);

    auto partial = InputActionAsset::FromJson(R"({"maps": [ {"name": "M", "actions": [
        {"type": "Button"},
        {"name": "Odd", "type": "Sideways", "bindings": [ {"path": "<Keyboard>/nosuchkey"}, 42, {"groups": "x"},
                                                          {"path": "<Keyboard>/q"} ]} ]} ]})",
                                              input);
    InputAction* odd = partial->FindAction("M/Odd");
    ASSERT_NE(odd, nullptr);
    // An unknown type falls back to Value.
    EXPECT_EQ(odd->type(), InputActionType::Value);
    // Entries without a path, the 42 and the one with only groups, are dropped. The unknown key
    // keeps its place in the list but does not stop the binding to Q from working.
    ASSERT_EQ(odd->bindings().size(), 2u);
    odd->Enable();
    input.keyboard().setKey(Key::Q, true);
    input.update();
    EXPECT_FLOAT_EQ(odd->ReadValue<float>(), 1.f);
}

}  // namespace
