#pragma once
// The match screen's on-screen pads with four player inputs, on a fresh engine with the input
// module (headless), the UI toolkit at a given screen size and the run's objects, and one stub
// fighter per slot linked to its input. No match manager: the tests drive the pads, the layout
// and the inputs themselves.
#include <array>
#include <string>

#include "content/InputDefaults.h"
#include "content/match/PadScreen.h"
#include "core/GAME_STATE.h"
#include "core/JoystickLayout.h"
#include "core/JoystickPad.h"
#include "core/PersistentObjects.h"
#include "core/PlayerController.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/CoreFixture.h"
#include "support/StubFighter.h"

namespace testing_support {

// An appearance object with one colour set: red head, blue pelvis.
class PadLife : public core::ROBOTLIFE_CLASS {
public:
    core::ROBOT_COLOR colours{};
    core::PlayerController* control = nullptr;
    PadLife() {
        colours.Tete = {0.9f, 0.3f, 0.6f, 1.f};
        colours.bassin = {0.1f, 0.2f, 0.8f, 0.5f};
    }
    std::vector<eng::RigidBody2D*> getAllRb() override { return {}; }
    core::PlayerController* getControl() override { return control; }
    void setControl(core::PlayerController* c) override { control = c; }
    void initColor(int, int) override {}
    void setRobotColor(int) override {}
    const core::ROBOT_COLOR* getRobotColor() override { return &colours; }
};

}  // namespace testing_support

class PadTest : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        CoreTest::SetUp();
        input = &eng::input::install(*engine, true).system();
        ui = &eng::ui::install(*engine);
        ui->setScreenSize(screen());
        core::createPersistentObjects();
        frame();
    }

    // The screen in pixels (the canvas is 1920 units wide, so 1920 x 1080 is one pixel a unit).
    virtual eng::Vec2 screen() const { return {1920.f, 1080.f}; }

    // The pads and inputs; slots below `humans` are players (the set-up says so), each with a
    // stub fighter linked as the match manager links it. Runs one frame, so the pads start.
    // A positive `padSize` replaces the scene's base size before the pads start.
    void build(int humans, int bots = 0, float padSize = 0.f) {
        clear();
        state().numPlayer = humans;
        state().numBot = bots;
        for (int i = 0; i < 4; ++i) {
            auto* pc = eng::GameObject::Create("PlayerController" + std::to_string(i + 1))
                           ->AddComponent<core::PlayerController>();
            pc->num = i;
            pc->actionsDefinition = std::string(content::InputDefaults::definitionText());
            pc->keyboardGroup = content::InputDefaults::keyboardGroup(i);
            pc->gamepadGroup = content::InputDefaults::kGamepadGroup;
            inputs[i] = pc;
        }
        layout = content::buildPadScreen(inputs);
        for (int i = 0; i < 4; ++i) {
            pads[i] = layout->joyScript[i].get();
            eng::GameObject* f = eng::GameObject::Create("fighter" + std::to_string(i));
            fighter[i] = f->AddComponent<testing_support::StubFighter>();
            life[i] = f->AddComponent<testing_support::PadLife>();
            inputs[i]->rc = fighter[i];
            inputs[i]->rl = life[i];
            life[i]->setControl(inputs[i].get());
            if (padSize > 0.f) eng::ui::RectTransform::Of(pads[i]->gameObject())->setSizeDelta({padSize, padSize});
        }
        frame();
        for (int i = 0; i < 4; ++i) {
            if (i < humans) inputs[i]->setColorJoystick();
            else inputs[i]->setEnabled(false);
            layout->setPadVisible(i, i < humans);
        }
    }

    // Removes what build() made (a test that builds again starts afresh).
    void clear() {
        if (!layout) return;
        for (auto& pc : inputs)
            if (pc) eng::Destroy(&pc->gameObject());
        for (auto* f : fighter)
            if (f) eng::Destroy(&f->gameObject());
        if (layout->canv) eng::Destroy(layout->canv.get());
        eng::Destroy(&layout->gameObject());
        layout = nullptr;
        frame();
    }

    void frame(int n = 1) { engine->runFrames(n, kFrame); }
    core::GAME_STATE& state() { return *core::GAME_STATE::instance; }

    // A pad's centre on the screen (pixels, y up) and its size in pixels.
    eng::Vec2 centre(int pad) const { return eng::ui::RectTransform::Of(pads[pad]->gameObject())->worldRect().center(); }
    eng::Vec2 pixelSize(int pad) const { return eng::ui::RectTransform::Of(pads[pad]->gameObject())->worldRect().size(); }
    // Screen (y up) to window (y down) for the input module's pointers.
    eng::Vec2 window(eng::Vec2 s) const { return {s.x, screen().y - s.y}; }

    eng::InputSystem* input = nullptr;
    eng::ui::UiModule* ui = nullptr;
    core::JoystickLayout* layout = nullptr;
    std::array<eng::Ref<core::PlayerController>, 4> inputs;
    std::array<core::JoystickPad*, 4> pads{};
    std::array<testing_support::StubFighter*, 4> fighter{};
    std::array<testing_support::PadLife*, 4> life{};
};
