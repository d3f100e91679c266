/*
 * Animates the flung figure by moving its transform directly: Start picks direction, spin and
 * switch-off time, then each physics step advances size, fall and position.
 */
#include "characters/common/pilot.h"

#include "characters/common/CreatureSettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"

namespace characters {

void pilot::Start() {
    const eng::Vec2 d = eng::Random::insideUnitCircle();
    // A draw too short to normalize gives no direction, so the figure just drops.
    dir = d.magnitude() < TinyDirection ? eng::Vec2{} : d.normalized();
    Invoke(CreatureSettings::call(CreatureSettings::CallPilotOff), Lifetime, [this] { gameObject().SetActive(false); });
    dirRot = eng::Random::Range(0, 10) > 5;
}

void pilot::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    bdt += ClockStep;
    const float s = size.Evaluate(bdt) * sizeMax * ScaleShare;
    transform().setLocalScale({s, s});
    // The fall builds up: after 100 steps it is -1.5, which at speed 6 means 9 units per second
    // downward.
    fall.y -= FallStep;
    transform().setPosition(transform().position() + (dir + fall) * (dt * speed));
    transform().setRotation(transform().rotation() + (dirRot ? rotSpeed : -rotSpeed) * dt);
}

}  // namespace characters
