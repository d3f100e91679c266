#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/ContractTypes.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace eng {
class InputAction;
class InputActionAsset;
class InputActionContext;
}  // namespace eng

namespace core {

// The last source that gave a direction.
enum class InputSource : int { nothing = 0, keyboard = 1, mobile = 2, controlleur = 3 };

// The input of one player slot (0 to 3). Each frame it hands its fighter's controller a direction
// from the slot's gamepad, its keyboard keys or its on-screen pad, in that order of precedence, and
// punches when the keys or the pad are let go. The match manager links it to the fighter at spawn
// (rc, rl) and enables it for human slots only; until linked it does nothing.
class PlayerController : public eng::Component {
public:
    int num = 0;
    eng::Ref<ROBOTCONT_CLASS> rc;
    eng::Ref<ROBOTLIFE_CLASS> rl;
    // The slot's on-screen pad (only the one matching num is used).
    eng::Ref<eng::GameObject> j1, j2, j3, j4;
    bool joystickPress = false;
    eng::Vec2 dirMobile{}, dirKeyboard{}, dirController{}, dirMemo{}, dirMobCorr{};
    // The actions definition text the slot's actions are built from, and the binding group of the
    // slot's keyboard keys (scene data).
    std::string actionsDefinition;
    std::string keyboardGroup;
    std::string gamepadGroup = "Gamepad";
    // The move action read for the keyboard (masked to the slot's keys) and for the gamepad.
    eng::InputAction* move = nullptr;
    eng::InputAction* movePad = nullptr;
    InputSource typeInput = InputSource::nothing;
    int actualJoy = 0;
    int prevJoy = 0;
    int timeKeyboardPunch = 0;
    bool REMOVE_JOYSTICK = false;

    PlayerController();
    ~PlayerController() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The gamepad's move value.
    void OnMove(const eng::InputActionContext& context);
    // The punch button (gamepad button, screen button).
    void punch(const eng::InputActionContext& context);
    void checkPunch();
    // Takes a fresh copy of the move action.
    void updateBinding();
    // Tints the slot's pad in the fighter's colours and hands the pad to the controller.
    void setColorJoystick();
    // Alpha of the slot's pad pictures (0 when the pads are hidden by the settings).
    void JoystickVisual(float alpha);
    void connectInput();
    void regainInput();
    void disconnectInput();
    void changedInput() {}

    // The slot's pad object, if the scene has one.
    eng::GameObject* ownPad() const;

private:
    void padPunchCheck();
    void keyboardPunchCheck();
    void buildActions();

    std::unique_ptr<eng::InputActionAsset> botInput_;
    std::unique_ptr<eng::InputActionAsset> padInput_;
    eng::InputAction* punchKey_ = nullptr;
    eng::InputAction* punchPad_ = nullptr;
    eng::EventToken moveToken_{}, punchKeyToken_{}, punchPadToken_{};
};

}  // namespace core
