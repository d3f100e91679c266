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
class InputActionContext;
namespace ui {
class Image;
}
}  // namespace eng

namespace core {

class InputControls;
class JoystickPad;

// The last source that gave a direction.
enum class InputSource : int { nothing = 0, keyboard = 1, mobile = 2, controlleur = 3 };

// The input of one player slot (0 to 3). Each frame it hands its fighter's controller a direction
// from the slot's gamepad, its keyboard keys or its on-screen pad, in that order of precedence, and
// punches when the keys or the pad are let go (the gamepad's punch button punches at once). The
// match manager links it to the fighter at spawn (rc, rl) and enables it for human slots only;
// until linked it does nothing.
//
// Each slot reads its own keys: the keyboard actions are masked to the slot's binding group, and
// the gamepad actions to the gamepad group and to the pad in the slot's gamepad slot.
class PlayerController : public eng::Component {
public:
    // A pad value is scaled by this before it becomes a unit direction.
    static constexpr float PadGain = 4.f;
    // The pad pictures' colours: the head colour with red, green and blue divided by this.
    static constexpr float PadBaseDarken = 1.5f;

    int num = 0;
    eng::Ref<ROBOTCONT_CLASS> rc;
    eng::Ref<ROBOTLIFE_CLASS> rl;
    // The on-screen pads (only the one matching num is used; found in the scene when unset).
    eng::Ref<JoystickPad> j1, j2, j3, j4;
    // The own pad's pictures: its first child's (the inner picture) and its second child's (the
    // handle).
    std::array<eng::Ref<eng::ui::Image>, 2> image_j1, image_j2, image_j3, image_j4;
    bool joystickPress = false;
    eng::Vec2 dirMobile{}, dirKeyboard{}, dirController{}, dirMemo{}, dirMobCorr{1.f, 0.f};
    // The actions definition text the slot's actions are built from, and the binding groups of
    // the slot's keyboard keys and of the gamepads (scene data).
    std::string actionsDefinition;
    std::string keyboardGroup;
    std::string gamepadGroup = "Gamepad";
    // The move action read for the keyboard (masked to the slot's keys), and the gamepad's.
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
    // Builds the slot's actions again from the definition text, enabled while this is.
    void updateBinding();
    // Tints the slot's pad in the fighter's colours and hands the pad to the controller.
    void setColorJoystick();
    // Alpha of the slot's pad pictures (0 when the pads are hidden by the settings).
    void JoystickVisual(float alpha);
    // Gamepad notices (log lines only).
    void connectInput();
    void regainInput();
    void disconnectInput();
    void changedInput() {}

    // The slot's pad, if the scene has one.
    JoystickPad* ownPad() const;
    // The slot's pad pictures.
    std::array<eng::Ref<eng::ui::Image>, 2>& ownImages();
    // The keyboard-masked and the gamepad-masked action sets (null before they are built).
    InputControls* botInput() const { return botInput_.get(); }
    InputControls* padInput() const { return padInput_.get(); }

private:
    void padPunchCheck();
    void keyboardPunchCheck();
    void buildActions();
    void enableActions();
    void readPad();
    void watchGamepads();

    std::unique_ptr<InputControls> botInput_;
    std::unique_ptr<InputControls> padInput_;
    eng::InputAction* punchKey_ = nullptr;
    eng::InputAction* punchPad_ = nullptr;
    bool watching_ = false;
    bool lostPad_ = false;
};

}  // namespace core
