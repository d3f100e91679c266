/*
 * Checks where input sits in the engine's frame: state set or queued before a step must reach a
 * component's Update in that same step. MoveReader stores the Move value it reads on each Update,
 * so each entry of seen stands for one frame. Keys are set through the Input facade or pushed as
 * SDL events, then steps() runs the frames.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/input/SdlKeyMap.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

constexpr const char* kDefinition = R"json({ "maps": [ { "name": "Player", "actions": [
    { "name": "Move", "type": "Value", "controlType": "Vector2", "bindings": [
      { "composite": "2DVector", "parts": { "up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                            "left": "<Keyboard>/a", "right": "<Keyboard>/d" } } ] } ] } ] })json";

// Reads its move action each frame, as a player component does.
struct MoveReader : Component {
    std::unique_ptr<InputActionAsset> actions;
    std::vector<Vec2> seen;
    // Awake runs before OnEnable, so actions is set by the time it is enabled.
    void Awake() override { actions = Input::LoadActions(kDefinition); }
    void OnEnable() override { actions->Enable(); }
    void OnDisable() override { actions->Disable(); }
    void Update() override { seen.push_back(actions->FindAction("Move")->ReadValue<Vec2>()); }
};

using InputModuleTest = EngineTest;

TEST_F(InputModuleTest, UpdateSeesTheInputOfItsOwnFrame) {
    input::install(*engine, true);
    auto* reader = engine->createObject("player", false)->AddComponent<MoveReader>();
    Input::keyboard().setKey(Key::D, true);
    steps(1);
    Input::keyboard().setKey(Key::D, false);
    steps(1);
    ASSERT_EQ(reader->seen.size(), 2u);
    EXPECT_EQ(reader->seen[0], Vec2(1, 0));
    EXPECT_EQ(reader->seen[1], Vec2(0, 0));
}

TEST_F(InputModuleTest, SdlEventsArePumpedInTheInputPhase) {
    InputModule& m = input::install(*engine, false);
    ASSERT_STREQ(m.backend().name(), "sdl");
    // Clears events left from start-up or earlier tests, so that the W press below is the one key
    // event in the queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto* reader = engine->createObject("player", false)->AddComponent<MoveReader>();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(sdlScancodeFromKey(Key::W));
    SDL_PushEvent(&e);
    steps(1);
    ASSERT_EQ(reader->seen.size(), 1u);
    EXPECT_EQ(reader->seen[0], Vec2(0, 1));
}

TEST_F(InputModuleTest, FacadeInstallsHeadlessInputWhenMissing) {
    EXPECT_EQ(engine->module<InputModule>(), nullptr);
    // The first use of the facade creates the module, so no install call is needed; the key set
    // here counts from the next step.
    Input::keyboard().setKey(Key::A, true);
    ASSERT_NE(engine->module<InputModule>(), nullptr);
    steps(1);
    EXPECT_TRUE(Input::keyboard().isHeld(Key::A));
}

}  // namespace
