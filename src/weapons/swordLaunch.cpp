/*
 * Listens for the owner's punch from Start until OnDisable and turns the first one into a throw,
 * acting on the body and hinge of the weaponBaseCont beside it. The `launched` flag lets the throw
 * and its drop timer happen once, and the timer ends in the weapon's own removeWeap.
 */
#include "weapons/swordLaunch.h"

#include <string>

#include "core/ROBOTCONT_CLASS.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/weaponBaseCont.h"

namespace weapons {

void swordLaunch::Awake() { listener_ = std::make_shared<const std::function<void()>>([this] { onPlayerPunch(); }); }

void swordLaunch::Start() {
    weaponBaseCont* w = weapCont.get();
    core::ROBOTCONT_CLASS* owner = w ? w->rc.get() : nullptr;
    // A token already held means the handler is registered; adding it again would overwrite the
    // token needed to remove the first one.
    if (!owner || punchToken_) return;
    punchToken_ = owner->onPunch.add(this, listener_);
}

void swordLaunch::OnDisable() {
    if (!punchToken_) return;
    if (weaponBaseCont* w = weapCont.get())
        if (core::ROBOTCONT_CLASS* owner = w->rc.get()) owner->onPunch.remove(punchToken_);
    // Cleared even if the weapon or owner is already gone, so a second disable has nothing to do.
    punchToken_ = {};
}

void swordLaunch::onPlayerPunch() { launchWeapon(); }

void swordLaunch::launchWeapon() {
    if (launched) return;
    weaponBaseCont* w = weapCont.get();
    if (!w) return;
    // Set only once the weapon is found, so a call without one does not use up the throw.
    launched = true;
    // Off the hinge; the grab stays taken until the drop.
    if (w->heldByHand())
        if (eng::HingeJoint2D* hj = w->grabHinge()) hj->setEnabled(false);
    core::ROBOTCONT_CLASS* owner = w->rc.get();
    const eng::Vec2 facing = owner ? owner->getDirPower() : eng::Vec2{};
    if (eng::RigidBody2D* body = w->rb.get()) {
        body->setMass(rotationLaunch);
        body->setBullet(true);
        body->setVelocity(facing * speedLaunch);
        // Facing right it spins at -50, otherwise, a zero facing included, at +50.
        body->setAngularVelocity(facing.x > 0.f ? -rotationLaunch : rotationLaunch);
    }
    Invoke(std::string(WeaponSettings::CallRemoveWeap), DropDelay, [this] { removeWeap(); });
}

void swordLaunch::removeWeap() {
    if (weaponBaseCont* w = weapCont.get()) w->removeWeap();
}

}  // namespace weapons
