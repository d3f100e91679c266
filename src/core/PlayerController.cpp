#include "core/PlayerController.h"

#include "core/GAME_STATE.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace core {

namespace {
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Awake() { buildActions(); }

void PlayerController::buildActions() {
    if (actionsDefinition.empty()) return;
    botInput_ = eng::Input::LoadActions(actionsDefinition);
    padInput_ = eng::Input::LoadActions(actionsDefinition);
    if (!botInput_ || !padInput_) return;
    botInput_->SetBindingMask(keyboardGroup);
    padInput_->SetBindingMask(gamepadGroup);
    padInput_->SetGamepadSlot(num);
    move = botInput_->FindAction("Player/Move");
    punchKey_ = botInput_->FindAction("Player/Punch");
    movePad = padInput_->FindAction("Player/Move");
    punchPad_ = padInput_->FindAction("Player/Punch");
    if (!move || !movePad) eng::Log::Error("PlayerController ", num, ": the actions have no Player/Move");
    if (movePad) {
        movePad->performed().add(this, [this](const eng::InputActionContext& c) { OnMove(c); });
        movePad->canceled().add(this, [this](const eng::InputActionContext&) { dirController = {}; });
    }
    for (eng::InputAction* p : {punchKey_, punchPad_})
        if (p) p->performed().add(this, [this](const eng::InputActionContext& c) { punch(c); });
}

void PlayerController::Start() {
    if (GAME_STATE* gs = GAME_STATE::instance.get()) REMOVE_JOYSTICK = gs->removeJoystickVisual;
}

void PlayerController::OnEnable() {
    for (eng::InputAction* a : {move, punchKey_, movePad, punchPad_})
        if (a) a->Enable();
}

void PlayerController::OnDisable() {
    if (botInput_) botInput_->Disable();
    if (padInput_) padInput_->Disable();
    dirController = {};
}

void PlayerController::OnMove(const eng::InputActionContext& context) { dirController = context.ReadValue<eng::Vec2>(); }

void PlayerController::punch(const eng::InputActionContext&) { checkPunch(); }

void PlayerController::checkPunch() {
    if (ROBOTCONT_CLASS* c = rc.get()) c->punch();
}

void PlayerController::updateBinding() {
    if (botInput_) botInput_->Disable();
    if (padInput_) padInput_->Disable();
    buildActions();
    if (isActiveAndEnabled()) OnEnable();
}

eng::GameObject* PlayerController::ownPad() const {
    switch (num) {
    case 0: return j1.get();
    case 1: return j2.get();
    case 2: return j3.get();
    case 3: return j4.get();
    default: return nullptr;
    }
}

void PlayerController::setColorJoystick() {
    // The pads' pictures come with the on-screen pads; without them only the controller learns
    // which pad object is its own.
    if (ROBOTCONT_CLASS* c = rc.get()) c->setJoystick(ownPad());
    if (REMOVE_JOYSTICK) JoystickVisual(0.f);
}

void PlayerController::JoystickVisual(float) {}

void PlayerController::connectInput() { eng::Log::Info("PlayerController ", num, ": input connected"); }
void PlayerController::regainInput() { eng::Log::Info("PlayerController ", num, ": input regained"); }
void PlayerController::disconnectInput() { eng::Log::Info("PlayerController ", num, ": input lost"); }

void PlayerController::Update() {
    ROBOTCONT_CLASS* c = rc.get();
    if (!c || !rl) return;
    dirKeyboard = move ? move->ReadValue<eng::Vec2>() : eng::Vec2{};
    dirMobile = {};
    joystickPress = false;

    if (!isZero(dirController)) {
        c->setDirection(dirController);
        actualJoy = -1;
        typeInput = InputSource::controlleur;
    } else if (!isZero(dirKeyboard)) {
        c->setDirection(dirKeyboard);
        typeInput = InputSource::keyboard;
        actualJoy = -1;
        timeKeyboardPunch = 0;
        keyboardPunchCheck();
    } else if (!isZero(dirMobile)) {
        c->setDirection(dirMobile);
        actualJoy = 1;
        typeInput = InputSource::mobile;
        padPunchCheck();
    } else {
        c->setDirection({});
        if (typeInput == InputSource::mobile) padPunchCheck();
        else if (typeInput == InputSource::keyboard) keyboardPunchCheck();
    }
    if (actualJoy != prevJoy) JoystickVisual(actualJoy == 1 ? 1.f : 0.f);
    prevJoy = actualJoy;
}

void PlayerController::padPunchCheck() {
    if (isZero(dirMobile) && !isZero(dirMemo) && !joystickPress) checkPunch();
    dirMemo = dirMobile;
}

void PlayerController::keyboardPunchCheck() {
    int k = timeKeyboardPunch;
    if (isZero(dirKeyboard)) {
        if (k >= 1) timeKeyboardPunch = ++k;
        if (!isZero(dirMemo)) {
            timeKeyboardPunch = 1;
            dirMemo = dirKeyboard;
            return;
        }
    }
    if (k >= 2) {
        checkPunch();
        timeKeyboardPunch = 0;
    }
    dirMemo = dirKeyboard;
}

}  // namespace core
