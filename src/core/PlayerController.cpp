/*
 * Steers one player slot's fighter from gamepad, keyboard or on-screen pad and triggers its
 * punches. Two action sets are built from one definition: gamepad moves arrive through callbacks
 * into dirController, while Update polls the keyboard and the screen pad each frame and passes on
 * the first source that isn't zero, in that order of priority. Punches come from buttons or from
 * letting go of the keys or the pad, which is detected by comparing with dirMemo. The slot number
 * must be set before the actions are built, since it selects the gamepad.
 */
#include "core/PlayerController.h"

#include "core/GAME_STATE.h"
#include "core/InputControls.h"
#include "core/JoystickPad.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"

namespace core {

namespace {
// Compares exactly, without a tolerance, so any tiny leftover input counts as steering.
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Awake() {
    buildActions();
    watchGamepads();
}

void PlayerController::buildActions() {
    // With no definition both sets stay null; OnEnable and Start try again, and the other methods
    // check for null.
    if (actionsDefinition.empty()) return;
    botInput_ = std::make_unique<InputControls>(actionsDefinition);
    padInput_ = std::make_unique<InputControls>(actionsDefinition);
    // The keyboard set reads only this slot's keys; the gamepad set only this slot's pad.
    botInput_->SetBindingMask(keyboardGroup);
    padInput_->SetBindingMask(gamepadGroup);
    // Ties the set to the gamepad of this slot, so a later change of num needs updateBinding to
    // take effect here.
    padInput_->SetGamepadSlot(num);
    move = botInput_->FindAction("Player/Move");
    punchKey_ = botInput_->FindAction("Player/Punch");
    movePad = padInput_->FindAction("Player/Move");
    punchPad_ = padInput_->FindAction("Player/Punch");
    if (!move || !movePad) eng::Log::Error("PlayerController ", num, ": the actions have no Player/Move");
    if (movePad) {
        movePad->performed().add(this, [this](const eng::InputActionContext& c) { OnMove(c); });
        // Without the cancel handler the last stick direction would stay in dirController and keep
        // winning in Update.
        movePad->canceled().add(this, [this](const eng::InputActionContext&) { dirController = {}; });
    }
    // The punch buttons of both sets punch at once; the keyboard's punch key is a button too.
    for (eng::InputAction* p : {punchKey_, punchPad_})
        if (p) p->performed().add(this, [this](const eng::InputActionContext& c) { punch(c); });
    if (num == 0 && botInput_->Pause) botInput_->Pause->performed().add(this, [](const eng::InputActionContext&) {});
}

void PlayerController::watchGamepads() {
    // Only an engine with input has gamepads to watch (a lookup would install a headless input).
    auto* input = engine().module<eng::InputModule>();
    // Awake and Start both call this: the flag prevents double subscription, and a missing input
    // module at Awake leaves the second call to subscribe.
    if (watching_ || !input) return;
    watching_ = true;
    eng::Gamepads& pads = input->system().gamepads();
    pads.added.add(this, [this](int slot, const std::string&) {
        if (slot != num) return;
        // lostPad_ tells a returning gamepad from one connected for the first time.
        if (lostPad_) regainInput();
        else connectInput();
        lostPad_ = false;
    });
    pads.removed.add(this, [this](int slot, const std::string&) {
        if (slot != num) return;
        lostPad_ = true;
        disconnectInput();
    });
}

void PlayerController::Start() {
    watchGamepads();
    if (GAME_STATE* gs = GAME_STATE::instance.get()) REMOVE_JOYSTICK = gs->removeJoystickVisual;
    // A component given its definition after it was created builds its actions now.
    if (!botInput_ && !actionsDefinition.empty()) {
        buildActions();
        // OnEnable may have run before the definition was there, so the new actions are enabled
        // here, but not on an inactive component.
        if (isActiveAndEnabled()) enableActions();
    }
}

void PlayerController::OnEnable() {
    if (!botInput_) buildActions();
    enableActions();
}

void PlayerController::enableActions() {
    for (eng::InputAction* a : {move, punchKey_, movePad, punchPad_})
        if (a) a->Enable();
    // Pause is enabled for slot 0 alone, matching the subscription in buildActions.
    if (num == 0 && botInput_ && botInput_->Pause) botInput_->Pause->Enable();
}

void PlayerController::OnDisable() {
    if (botInput_) botInput_->Disable();
    if (padInput_) padInput_->Disable();
    // Clears the held direction so that it can't steer again once the component is enabled.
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
    // The action pointers belong to the sets that buildActions replaces, so they are cleared
    // first; if the definition is now empty they stay null.
    move = movePad = punchKey_ = punchPad_ = nullptr;
    buildActions();
    if (isActiveAndEnabled()) enableActions();
}

JoystickPad* PlayerController::ownPad() const {
    switch (num) {
    case 0: return j1.get();
    case 1: return j2.get();
    case 2: return j3.get();
    case 3: return j4.get();
    default: return nullptr;
    }
}

std::array<eng::Ref<eng::ui::Image>, 2>& PlayerController::ownImages() {
    switch (num) {
    case 1: return image_j2;
    case 2: return image_j3;
    case 3: return image_j4;
    // A reference has to be returned, so a number outside 0..3 falls back to the first pair,
    // unlike ownPad, which returns null.
    default: return image_j1;
    }
}

void PlayerController::setColorJoystick() {
    JoystickPad* pad = ownPad();
    if (!pad && num >= 0 && num <= 3) {
        // Reached when this slot's field is empty: the pad is looked up by its index and stored,
        // so later ownPad calls find it.
        for (JoystickPad* p : eng::FindObjectsOfType<JoystickPad>(true))
            if (p->padIndex() == num) pad = p;
        eng::Ref<JoystickPad>* fields[4] = {&j1, &j2, &j3, &j4};
        *fields[num] = pad;
    }
    if (!pad) {
        eng::Log::Debug("PlayerController ", num, ": no on-screen pad in the scene");
        if (ROBOTCONT_CLASS* c = rc.get()) c->setJoystick(nullptr);
        return;
    }
    auto& images = ownImages();
    eng::Transform& t = pad->transform();
    // The first child is the pad's inside and the second its handle; a pad with fewer children
    // leaves null entries, which the code below skips.
    for (int i = 0; i < 2; ++i)
        images[i] = t.childCount() > i ? t.GetChild(i)->gameObject().GetComponent<eng::ui::Image>() : nullptr;
    const ROBOT_COLOR* colours = rl ? rl->getRobotColor() : nullptr;
    if (colours) {
        if (eng::ui::Image* inside = images[0].get()) {
            const eng::Color& head = colours->Tete;
            inside->color = {head.r / PadBaseDarken, head.g / PadBaseDarken, head.b / PadBaseDarken, 1.f};
        }
        if (eng::ui::Image* handle = images[1].get()) {
            handle->color = colours->bassin;
            handle->color.a = 1.f;
        }
    }
    if (ROBOTCONT_CLASS* c = rc.get()) c->setJoystick(&pad->gameObject());
    // Comes after the colouring, which sets the alpha to 1 and would otherwise show the pad again.
    if (REMOVE_JOYSTICK) JoystickVisual(0.f);
}

void PlayerController::JoystickVisual(float alpha) {
    // The removal setting overrides every request to show the pad.
    const float a = REMOVE_JOYSTICK ? 0.f : alpha;
    for (auto& image : ownImages())
        if (eng::ui::Image* i = image.get()) i->color.a = a;
}

void PlayerController::connectInput() { eng::Log::Info("PlayerController ", num, ": gamepad connected"); }
void PlayerController::regainInput() { eng::Log::Info("PlayerController ", num, ": gamepad back"); }
void PlayerController::disconnectInput() { eng::Log::Info("PlayerController ", num, ": gamepad lost"); }

void PlayerController::readPad() {
    // Both values are reset first, so a missing pad or a slot outside 0..3 reads as untouched.
    dirMobile = {};
    joystickPress = false;
    if (num < 0 || num > 3) return;
    dirMobCorr = {1.f, 0.f};
    JoystickPad* pad = ownPad();
    if (!pad) return;
    const eng::Vec2 v = pad->GetInputDirection();
    dirMobile = {PadGain * v.x, PadGain * v.y};
    if (!isZero(dirMobile)) {
        // The unit vector of the pad's direction: (1, 0) turned half a turn past the angle to
        // it, then negated.
        const float a = eng::Mathf::SignedAngle(dirMobCorr, dirMobile);
        // For an upward dirMobile the angle is 90: turning (1, 0) by 270 gives (0, -1), and the
        // negation gives (0, 1). The result has length 1, so how far the pad is pushed is lost.
        dirMobCorr = eng::Vec2::Rotate(dirMobCorr, a + 180.f);
        dirMobile = -dirMobCorr;
    }
    joystickPress = pad->IsTouching;
}

void PlayerController::Update() {
    ROBOTCONT_CLASS* c = rc.get();
    if (!c || !rl) return;
    dirKeyboard = move ? move->ReadValue<eng::Vec2>() : eng::Vec2{};
    readPad();

    if (!isZero(dirController)) {
        // The gamepad wins over every other source.
        c->setDirection(dirController);
        actualJoy = -1;
        typeInput = InputSource::controlleur;
    } else if (!isZero(dirKeyboard)) {
        c->setDirection(dirKeyboard);
        typeInput = InputSource::keyboard;
        actualJoy = -1;
        // Steering restarts the count, so pressing a key again right after a release calls off the
        // pending punch.
        timeKeyboardPunch = 0;
        keyboardPunchCheck();
    } else if (!isZero(dirMobile)) {
        c->setDirection(dirMobile);
        actualJoy = 1;
        typeInput = InputSource::mobile;
        padPunchCheck();
    } else {
        c->setDirection({});
        // typeInput still holds the last source used, which decides whose release is being
        // checked.
        if (typeInput == InputSource::mobile) padPunchCheck();
        else if (typeInput == InputSource::keyboard) keyboardPunchCheck();
    }
    // Runs on a change of source alone. Idle frames keep actualJoy, so the pad stays visible after
    // the finger lifts until keyboard or gamepad takes over.
    if (actualJoy != prevJoy) JoystickVisual(actualJoy == 1 ? 1.f : 0.f);
    prevJoy = actualJoy;
}

// Punch on release: the first frame after the finger left the pad, having steered.
void PlayerController::padPunchCheck() {
    // A finger resting at the centre gives no punch, and dirMemo then becomes zero, so lifting it
    // afterwards gives none either.
    if (isZero(dirMobile) && !isZero(dirMemo) && !joystickPress) checkPunch();
    dirMemo = dirMobile;
}

// Releasing the keys arms the counter; the punch comes in the next frame the keys stay released.
void PlayerController::keyboardPunchCheck() {
    int k = timeKeyboardPunch;
    if (isZero(dirKeyboard)) {
        // In the release frame k is 0, so the block below sets the counter to 1 and returns. In
        // the next released frame it rises to 2 and the punch follows.
        if (k >= 1) timeKeyboardPunch = ++k;
        if (!isZero(dirMemo)) {
            timeKeyboardPunch = 1;
            dirMemo = dirKeyboard;
            return;
        }
    }
    if (k >= 2) {
        checkPunch();
        // Back to 0, so one release gives one punch however long the keys stay up.
        timeKeyboardPunch = 0;
    }
    dirMemo = dirKeyboard;
}

}  // namespace core
