/*
 * Moves a street element in one of two ways: a steady walk along x, or a tumble under its own
 * simple gravity once something has knocked it. Start places it and picks its direction, the
 * trigger turns a hit into velocity and spin, and FixedUpdate plays them out. Any knock velocity
 * takes precedence over walking.
 */
#include "world/cityElement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"

namespace world {

void cityElement::Start() {
    if (speed == 0.f) setEnabled(false);
    if (human) {
        Invoke(WorldSettings::CallTurnBack, static_cast<float>(eng::Random::Range(1, 3)), [this] { speed = -speed; });
        // The upper bound is exclusive, so 6 to 9 pass: four in ten start the other way.
        if (eng::Random::Range(0, 10) >= 6) speed = -speed;
    }
    const eng::Vec2 at = transform().position();
    transform().setPosition({eng::Random::Range(-PlaceRange, PlaceRange), at.y});
}

void cityElement::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    if (vel.x != 0.f || vel.y != 0.f) {
        transform().setPosition(transform().position() + vel * dt);
        transform().Rotate(angVel);
        angVel /= SpinDecay;
        vel.y -= Fall;
        if (transform().position().y < ground) {
            vel.y = 0.f;
            vel.x /= GroundSlide;
        }
    } else if (speed == 0.f || crash) {
        setEnabled(false);
    } else {
        transform().setRotation(0.f);
        transform().setPosition(transform().position() + eng::Vec2{speed * dt, 0.f});
    }
    if (std::fabs(transform().position().x) > OffStreet) gameObject().SetActive(false);
}

void cityElement::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::RigidBody2D* body = other ? other->attachedRigidbody() : nullptr;
    if (!body || delay) return;
    const eng::GameObject& go = other->gameObject();
    if (go.tag() != body::BodySettings::FighterPartTag && go.layer() != DroppedLayer) return;
    const eng::Vec2 v = body->velocity();
    vel.x = v.x;
    // The absolute value makes a downward hit throw upward too: -14 becomes 14, then 10 by the
    // cap.
    vel.y = std::min(std::fabs(v.y), MaxThrowUp);
    if (vel.y <= SoftPush) return;
    angVel = eng::Mathf::Clamp(body->angularVelocity() + eng::Random::Range(-SpinNoise, SpinNoise), -MaxSpin, MaxSpin);
    // A hard hit gets a visible tumble: a spin of 4 becomes 10, while 0 or -4 becomes -10.
    if (std::fabs(v.y) > SpinKickSpeed && std::fabs(angVel) < MinSpin) angVel = angVel > 0.f ? MinSpin : -MinSpin;
    crash = true;
    // Start switches standing furniture off, so its steps must be switched on again for the knock
    // to play.
    setEnabled(true);
    delay = true;
    Invoke(WorldSettings::CallDelayCol, eng::Random::Range(LockMin, LockMax), [this] { delayCol(); });
}

}  // namespace world
