/*
 * Sets a throw's timing on the weapon's own clock and applies the physics common to its steps.
 * Nothing is stored here between calls: every method works on the weapon passed in, and the
 * callbacks lead back to that weapon's own steps. Only punch and arm schedule anything; launch and
 * becomeNeutral act at once.
 */
#include "weapons/thrown/ThrowSequence.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kPrepare(ThrownSettings::CallPrepareLaunch);
const std::string kLaunch(ThrownSettings::CallLaunchFromHand);
const std::string kNeutral(ThrownSettings::CallBecomeNeutral);
}  // namespace

void ThrowSequence::punch(WEAPON_CLASS& weapon, std::function<void()> prepare) const {
    if (punchDelay > 0.f) weapon.Invoke(kPrepare, punchDelay, std::move(prepare));
    else if (prepare) prepare();
}

void ThrowSequence::arm(WEAPON_CLASS& weapon, std::function<void()> launch, std::function<void()> neutral) const {
    if (eng::RigidBody2D* body = weapon.rb.get()) {
        body->setAngularVelocity(0.f);
        body->setAngularDrag(SpinDamping);
    }
    // Both delays count from the arming, so with the default 0.5 s the neutral layer comes 0.48 s
    // after the launch.
    weapon.Invoke(kLaunch, LaunchDelay, std::move(launch));
    weapon.Invoke(kNeutral, neutralDelay, std::move(neutral));
}

void ThrowSequence::launch(WEAPON_CLASS& weapon) const {
    eng::RigidBody2D* body = weapon.rb.get();
    if (body) {
        body->setVelocity(-speed * body->up());
        if (gravityScale) body->setGravityScale(*gravityScale);
        if (mass) body->setMass(*mass);
        if (scaleFactor != 1.f) weapon.transform().setLocalScale(weapon.transform().localScale() * scaleFactor);
        body->setAngularVelocity(0.f);
        body->setAngularDrag(SpinDamping);
    }
    weapon.removeWeap();
    // The hand is looked up after removeWeap, so it is pushed only if that step leaves `hand` set.
    if (eng::RigidBody2D* h = weapon.hand.get(); h && body) h->setVelocity(body->velocity());
}

void ThrowSequence::becomeNeutral(WEAPON_CLASS& weapon) { weapon.gameObject().setLayer(NeutralLayer); }

}  // namespace weapons
