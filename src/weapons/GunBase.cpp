/*
 * Holds the steps that guns share: building a shot description, turning and attaching the gun,
 * showing its facing side, shrinking the ammunition bar and dropping it. A derived gun calls
 * attachGun and starts the aim timer, which keeps calling its updateAimSide until removeWeap
 * cancels it. Guns that flip vertically must record their authored positions before the first
 * flip.
 */
#include "weapons/GunBase.h"

#include <algorithm>

#include "core/ROBOTCONT_CLASS.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
const std::string kAimSide(WeaponSettings::CallUpdateAimSide);

void setLocalX(eng::Transform& t, float x) {
    eng::Vec2 at = t.localPosition();
    at.x = x;
    t.setLocalPosition(at);
}
}  // namespace

void GunBase::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    eng::Assets::LoadInto(shotSFXAddress, this, shotSFX, gameObject().name(), "shot sound");
}

int GunBase::ownerWeaponLayer(int current) const {
    core::ROBOTCONT_CLASS* owner = rc.get();
    // Without an owner the given layer comes back, so a caller passing -1 can tell that there is
    // none.
    return owner ? weaponLayerFor(owner->gameObject().layer(), current) : current;
}

ShotChoices GunBase::gunShot(int maxShots, float volume, float dropDelay) {
    ShotChoices shot;
    // Passed by address so that shots are counted on the gun itself and the count carries over to
    // the next shot.
    shot.shotCount = &bulletNum;
    shot.maxShots = maxShots;
    shot.owner = rc.get();
    shot.shotPoint = shotPoint ? &shotPoint->transform() : nullptr;
    shot.direction = shotDirection();
    shot.speedBullet = speedBullet;
    shot.knockback = knockback;
    shot.sound = shotSFX;
    shot.volume = volume;
    shot.weapon = this;
    shot.dropDelay = dropDelay;
    return shot;
}

eng::Vec2 GunBase::shotDirection() const { return transform().up(); }

eng::Vec2 GunBase::handOutward(const eng::RigidBody2D* handBody) {
    // Without a hand the direction is straight down.
    return handBody ? -handBody->gameObject().transform().up() : eng::Vec2{0.f, -1.f};
}

bool GunBase::attachGun(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand,
                        float handSideOffset, float weaponSideOffset, std::function<void()> onPunch) {
    // The hand's fist points along its down direction; the gun's muzzle along its up. Turned
    // half a turn before the hinge locks, the gun points where the fist points.
    if (handBody) {
        // A hand at 30 degrees puts the gun at 210. Transform and body are both set so that they
        // agree when the hinge is made.
        const float turned = handBody->gameObject().transform().rotation() + 180.f;
        transform().setRotation(turned);
        if (eng::RigidBody2D* own = rb.get()) own->setRotation(turned);
    }
    return attachToHand(handBody, owner, isFirstHand, handSideOffset, weaponSideOffset, std::move(onPunch));
}

void GunBase::startAimSideTimer() {
    InvokeRepeating(kAimSide, AimSidePeriod, AimSidePeriod, [this] { updateAimSide(); });
}

void GunBase::recordFacePlaces() {
    // Call this while the sprites are unflipped: after a flip it would record the mirrored x, and
    // both faces would then be swapped.
    if (eng::render::SpriteRenderer* g = spBullet.get()) spBarStartxPos = g->transform().localPosition().x;
    if (eng::render::SpriteRenderer* s = sp.get()) spStartxPos = s->transform().localPosition().x;
}

void GunBase::showVerticalFace(bool flip) {
    if (eng::render::SpriteRenderer* s = sp.get()) {
        s->setFlipY(flip);
        // Set from the recorded x and not by negating the current one, so repeating the same flip
        // changes nothing.
        setLocalX(s->transform(), flip ? -spStartxPos : spStartxPos);
    }
    if (eng::render::SpriteRenderer* g = spBullet.get()) setLocalX(g->transform(), flip ? -spBarStartxPos : spBarStartxPos);
}

void GunBase::faceStickSide() {
    core::ROBOTCONT_CLASS* o = rc.get();
    const float x = o ? o->getDirPower().x : 0.f;
    // A stick with no sideways lean keeps the side already shown.
    if (x != 0.f) setAimSide(x < 0.f);
}

void GunBase::gaugeShot(float shrink, float step) {
    eng::render::SpriteRenderer* g = spBullet.get();
    if (!g) return;
    eng::Transform& t = g->transform();
    eng::Vec2 scale = t.localScale();
    // An empty bar neither shrinks nor moves any more.
    if (scale.y <= 0.f) return;
    // A gun with more shots than the bar has steps keeps an empty bar, not a mirrored one.
    const float left = std::max(0.f, scale.y - shrink);
    // The move is scaled by the height really lost, so shrink must not be 0. A bar of height 1 has
    // about 0.143 left after five default steps; the sixth removes just that and moves about 0.209
    // instead of 0.25.
    const float moved = step * (scale.y - left) / shrink;
    scale.y = left;
    t.setLocalScale(scale);
    eng::Vec2 at = t.localPosition();
    at.y += moved;
    t.setLocalPosition(at);
}

void GunBase::removeWeap() {
    // A second call leaves an already dropped gun alone.
    if (dropped()) return;
    // Stops the repeating check, which would otherwise go on choosing a side after the drop.
    CancelInvoke(kAimSide);
    if (eng::GameObject* fx = drillTurbo.get()) fx->SetActive(false);
    dropFromHand();
}

}  // namespace weapons
