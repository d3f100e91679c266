#include "core/joystickUI_Move.h"

#include "engine/object/Time.h"
#include "engine/object/Transform.h"

namespace core {

namespace {
// The step per frame is the fixed step length times the base scale over this, times kStepGain.
constexpr float kStepDivisor = 150.f;
constexpr float kStepGain = 50.f;
constexpr float kFlatHeight = 0.1f;
constexpr float kFlatRatio = 0.5f;
}  // namespace

void joystickUI_Move::Start() {
    taille = normaltaille = transform().localScale().x;
    Mintaille = taille / PulseRange;
    Maxtaille = taille * PulseRange;
}

void joystickUI_Move::Update() {
    transform().setLocalScale(newButtonGrwo ? eng::Vec2{taille, kFlatHeight + kFlatRatio * taille} : eng::Vec2{taille, taille});
    // A step per frame, not per second: the pulse runs the same while the game is paused.
    const float step = eng::Time::fixedDeltaTime() * normaltaille / kStepDivisor * kStepGain;
    if (grow) {
        taille += step;
        if (taille > Maxtaille) grow = false;
    } else {
        taille -= step;
        if (taille < Mintaille) grow = true;
    }
}

}  // namespace core
