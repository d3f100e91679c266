/*
 * Turns the first punch into a repeating shot. Each tick passes the gun's shot settings to the
 * shared shooting step, which calls back for a patch only while the budget lasts.
 */
#include "weapons/flameThrower.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "weapons/WeaponSettings.h"
#include "weapons/elementManager.h"
#include "weapons/fireBullet.h"
#include "weapons/firebloc.h"

namespace weapons {

namespace {
const std::string kFireBullet(WeaponSettings::CallFireBullet);
}

void flameThrower::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachGun(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchFire(); });
    drawOverHand(sp.get());
    gameObject().setLayer(ownerWeaponLayer(gameObject().layer()));
}

void flameThrower::onPunchFire() {
    if (started) return;
    started = true;
    // Uses the call name that launchShot cancels after a weapon's last shot; under another name
    // the stream would go on ticking.
    InvokeRepeating(kFireBullet, FirstPatch, PatchPeriod, [this] { fireBullet(); });
}

eng::GameObject* flameThrower::takePatch() {
    eng::GameObject* go = nullptr;
    // The patch taken stays listed until launchShot switches it on.
    if (elementManager* m = elementManager::Instance.get())
        if (firebloc* idle = m->firstFire()) go = &idle->gameObject();
    if (!go && fire) go = eng::Instantiate(fire);
    // Applied to reused patches too, since they may come back at another size.
    if (go) go->transform().setLocalScale({PatchScale, PatchScale});
    return go;
}

void flameThrower::fireBullet() {
    weapons::fireBullet(gunShot(Patches, ShotVolume, DropDelay), [this] { return takePatch(); });
}

}  // namespace weapons
