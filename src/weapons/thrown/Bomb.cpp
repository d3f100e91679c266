/*
 * Arms a fuse on the punch and, when it runs out, lets the weapon type choose between a blast, a
 * blast with fire, or ice. The blast is a loose object made ahead at Start, while fire and ice
 * come from ElementSpread at the moment of the explosion. These effects are objects apart from the
 * bomb, so they stay when detonate switches the bomb off.
 */
#include "weapons/thrown/Bomb.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/LooseObject.h"
#include "weapons/thrown/ElementSpread.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kDetonate(ThrownSettings::CallDetonate);
}

Bomb::Bomb() {
    WeapType = core::WeaponId::bomb;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.punchDelay = PunchDelay;
    throwing.speed = ThrowSpeed;
    throwing.gravityScale = FlightGravity;
    throwing.neutralDelay = NeutralDelay;
}

void Bomb::Start() {
    ThrownWeapon::Start();
    loadClip(fuseSFXAddress, fuseSFX);
    // An explosion already set is kept, and without a template there is none; explose copes with
    // that by doing nothing.
    if ((WeapType == core::WeaponId::bomb || WeapType == core::WeaponId::bombFire) && explosionTemplate && !explosion) {
        explosion = looseCopy(explosionTemplate);
    }
    if (eng::render::ParticleSystem* ps = ps_Fuse.get()) ps->main.startColor = eng::render::MinMaxGradient(colFuse);
    if (eng::render::SpriteRenderer* icon = spIcon.get()) icon->setColor(col);
}

void Bomb::prepareLaunch() {
    ThrownWeapon::prepareLaunch();
    // The fuse runs from the arming, not from the release, so time spent in the hand after the
    // punch comes off the flight.
    Invoke(kDetonate, FuseTime, [this] { detonate(); });
    if (eng::GameObject* indicator = indicExplosion.get()) indicator->SetActive(true);
    playOnce(fuseSFX, FuseVolume);
}

void Bomb::removeWeap() {
    // When beginDrop refuses, nothing below may run, so the hand is not released a second time.
    if (!beginDrop()) return;
    releaseHand();
    // Follows releaseHand, so the hand does not have a mass of 100 hanging on it.
    if (eng::RigidBody2D* body = rb.get()) body->setMass(ThrownMass);
    setEnabled(false);
    GigaDrill = false;
}

void Bomb::detonate() {
    exploded = true;
    switch (WeapType) {
        case core::WeaponId::bombIce: iceExplose(); break;
        case core::WeaponId::bombFire:
            explose();
            fireExplose();
            break;
        case core::WeaponId::bomb: explose(); break;
        default: break;
    }
    // Comes after the effects, which read the bomb's position to place themselves.
    gameObject().SetActive(false);
    playOnce(explodeSFX, ExplodeVolume);
}

void Bomb::explose() {
    eng::GameObject* ex = explosion.get();
    if (!ex) return;
    ex->transform().SetParent(nullptr);
    ex->transform().setPosition(transform().position());
    ex->SetActive(true);
}

void Bomb::fireExplose() {
    // The size of `elementalExplosion` sets how many patches appear, so an empty vector gives
    // none; each lands at most 1 unit from the bomb.
    ElementSpread::fire(elementalExplosion, fireTemplate, transform().position(), FireScale, FireRadius);
}

void Bomb::iceExplose() { ElementSpread::ice(elementalExplosion, iceTemplate, transform().position(), IceRadius); }

void Bomb::OnDestroy() {
    // The fire patches and ice blocks are left alone, since they may be the match's shared ones.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
}

}  // namespace weapons
