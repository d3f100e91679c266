/*
 * Keeps one set of pellet objects and reuses it for every volley: preparing the gun makes them
 * inactive, attaching puts them on the owner side's layer, and firing moves them to the muzzle and
 * switches them on. A punch asks for one volley at once and for a second through a named timer,
 * and both pass the same gate on the volley count and on pellets still active. The volley that
 * reaches the limit cancels a pending second shot and starts the timer for the drop.
 */
#include "weapons/shotgun.h"

#include <string>

#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
const std::string kFireBullet(WeaponSettings::CallFireBullet);
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}  // namespace

void shotgun::Awake() {
    recordFacePlaces();
}

void shotgun::prepareWeap() {
    if (eng::render::SpriteRenderer* g = spBullet.get()) g->setColor(energyBarCol);
    // A negative count would become a huge size_t in the cast, so it is taken as 0; the loop below
    // then makes nothing either.
    shrapnle.reserve(static_cast<size_t>(pelletCount > 0 ? pelletCount : 0));
    for (int i = 0; i < pelletCount && pelletTemplate; ++i) {
        eng::GameObject* p = eng::Instantiate(pelletTemplate);
        if (!p) break;
        p->SetActive(false);
        shrapnle.emplace_back(p);
    }
}

void shotgun::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachGun(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchFire(); });
    drawOverHand(sp.get());
    // On the side's weapon layer, so a volley passes its own side and its own pellets.
    for (const eng::Ref<eng::GameObject>& pellet : shrapnle)
        if (eng::GameObject* p = pellet.get()) p->setLayer(ownerWeaponLayer(p->layer()));
    startAimSideTimer();
    // With the stick at rest the side comes from the gun's right axis: pointing down flips it,
    // pointing up does not, and exactly level leaves the side as it was.
    core::ROBOTCONT_CLASS* o = rc.get();
    if (o && o->getDirection() != eng::Vec2{}) updateAimSide();
    else if (const float y = transform().right().y; y < 0.f) setAimSide(true);
    else if (y > 0.f) setAimSide(false);
}

void shotgun::onPunchFire() {
    // Between the last volley and the drop, further punches end here and queue no new timer.
    if (bulletNum >= numShotMax) return;
    fireBullet();
    Invoke(kFireBullet, SecondShotDelay, [this] { fireBullet(); });
}

void shotgun::fireBullet() {
    // Needed besides the check in onPunchFire: when a punch's first volley is the third of 3, its
    // second shot is scheduled after the cancel below has already run, and that late call must end
    // here.
    if (bulletNum >= numShotMax) return;
    // A pellet of the last volley still flies: no volley at all.
    for (const eng::Ref<eng::GameObject>& p : shrapnle)
        if (p && p->activeSelf()) return;
    const eng::Vec2 d = shotDirection();
    const eng::Vec2 muzzle = shotPoint ? shotPoint->transform().position() : transform().position();
    for (const eng::Ref<eng::GameObject>& p : shrapnle) {
        eng::GameObject* pellet = p.get();
        if (!pellet) continue;
        pellet->transform().setPosition(muzzle);
        pellet->SetActive(false);
        pellet->SetActive(true);
        // The angle is drawn per pellet, so a volley fans out; turning keeps the vector's length,
        // so the pellets share one speed.
        if (auto* body = pellet->GetComponent<eng::RigidBody2D>())
            body->setVelocity(eng::Vec2::Rotate(d, eng::Random::Range(-Spread, Spread)) * speedBullet);
    }
    // Counts even when there are no pellets, so such a gun still runs out and drops.
    ++bulletNum;
    // Each of the three body parts gets the full impulse along the shot, so the sign of
    // `knockback` decides whether the shooter is pushed forwards or back.
    if (core::ROBOTCONT_CLASS* o = rc.get())
        for (eng::RigidBody2D* part : {o->getCorps(), o->getVentre(), o->getBassin()})
            if (part) part->AddForce(d * knockback, eng::ForceMode2D::Impulse);
    gaugeShot();
    if (shotSFX)
        core::SoundManager::playOnce(shotSFX, ShotVolume);
    if (bulletNum >= numShotMax) {
        if (eng::GameObject* ray = targetRay.get()) ray->SetActive(false);
        CancelInvoke(kFireBullet);
        Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
        if (eng::render::SpriteRenderer* g = spBullet.get()) g->transform().setLocalScale({0.f, 0.f});
    }
}

void shotgun::updateAimSide() { faceStickSide(); }

void shotgun::setAimSide(bool flip) { showVerticalFace(flip); }

void shotgun::OnDestroy() {
    // The gun made these pellets, so they end with it; a Ref that is empty by now is passed over.
    for (const eng::Ref<eng::GameObject>& p : shrapnle)
        if (eng::GameObject* pellet = p.get()) eng::Destroy(pellet);
}

}  // namespace weapons
