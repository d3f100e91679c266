/*
 * Holds the motion and push rules shared by props that move themselves. pusher picks the bodies
 * that count, throwUp turns a push into vel and angVel, and move applies both for one physics
 * step. The timer set by startProbe calls the derived class's probeGround, for which traceLaser
 * offers the cast.
 */
#include "world/CITY_CLASS.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"

namespace world {

eng::RigidBody2D* CITY_CLASS::pusher(const eng::Collider2D* other) {
    eng::RigidBody2D* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return nullptr;
    const eng::GameObject& go = other->gameObject();
    const bool tagged = go.tag() == body::BodySettings::FighterPartTag || go.tag() == body::BodySettings::DamageTag;
    if (tagged || go.layer() == DroppedLayer || body->velocity().sqrMagnitude() > PusherSpeedSq) return body;
    return nullptr;
}

eng::RaycastHit2D CITY_CLASS::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float distance) const {
    eng::RayFilter filter;
    filter.layerMask = layerCheck;
    filter.hitTriggers = false;
    filter.startInColliders = true;
    return eng::Physics2D::Raycast(origin, direction, distance, filter);
}

bool CITY_CLASS::throwUp(eng::Vec2 velocity, float angularVelocity) {
    vel.x = velocity.x;
    dist = PushedDist;
    // The sign is dropped, so a downward push also throws up: -14 becomes 10. A soft push returns
    // below with vel and dist already changed but the old spin kept.
    vel.y = std::min(std::fabs(velocity.y), MaxThrowUp);
    if (vel.y <= SoftPush) return false;
    angVel = eng::Mathf::Clamp(angularVelocity + eng::Random::Range(-SpinNoise, SpinNoise), -MaxSpin, MaxSpin);
    // A spin of 4 becomes 10 here, and a spin of exactly 0 becomes -10.
    if (std::fabs(velocity.y) > SpinKickSpeed && std::fabs(angVel) < MinSpin) angVel = angVel > 0.f ? MinSpin : -MinSpin;
    return true;
}

void CITY_CLASS::startProbe() {
    InvokeRepeating(WorldSettings::CallProbeGround, eng::Random::Range(0.f, FirstProbeMax), ProbePeriod,
                    [this] { probeGround(); });
}

void CITY_CLASS::move() {
    transform().setPosition(transform().position() + vel * eng::Time::fixedDeltaTime());
    // angVel is already an amount per step, so unlike vel it is not scaled by the step time.
    transform().Rotate(angVel);
}

void CITY_CLASS::explode(eng::GameObject* effect) {
    if (!effect) return;
    // Detached first, since an effect that is a child of the prop would be switched off along with
    // it.
    effect->transform().SetParent(nullptr, true);
    effect->transform().setPosition(transform().position());
    effect->SetActive(true);
    CancelInvoke();
    gameObject().SetActive(false);
}

}  // namespace world
