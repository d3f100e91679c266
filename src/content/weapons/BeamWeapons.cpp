#include "content/weapons/BeamWeapons.h"

#include <string>

#include "content/SoundAddresses.h"
#include "content/weapons/BeamArt.h"
#include "content/weapons/BeamParts.h"
#include "content/weapons/GunArt.h"
#include "content/weapons/GunParts.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/ThrownParts.h"
#include "core/PhysicsLayers.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/beams/iceLaser.h"
#include "weapons/beams/laserCannon.h"
#include "weapons/beams/laserMine.h"
#include "weapons/beams/sniperLaser.h"

namespace content {

namespace BeamWeapons {

namespace {

using eng::Color;
using GunParts::SortingOrder;

constexpr float kTipRadius = 0.4f;
constexpr float kGunSize = 0.5f;
constexpr float kMineMass = 1.f;
constexpr float kMineRadius = 0.3f;

const Color kCannonBeam{1.f, 0.25f, 0.2f};
const Color kIceBeam{0.45f, 0.85f, 1.f};
const Color kSniperBeam{0.8f, 0.45f, 1.f};
const Color kMineBeam{1.f, 0.45f, 0.15f};
const Color kMineLight{0.2f, 1.f, 0.3f};

// Tuned by play: the beam shoves a fighter's part across the field over its two seconds, and a
// shooter holding the stick down is carried back along it.
constexpr float kCannonPushMax = 700.f;
constexpr float kCannonKnockback = -120.f;
// What the ice beam touches keeps this share of its speed each step; the shooter always leans
// back against it.
constexpr float kIceFreeze = 0.85f;
constexpr float kIceKnockback = -80.f;
// The body the sniper's shot hits is flung at this speed; the kick of the one shot.
constexpr float kSniperFling = 35.f;
constexpr float kSniperKnockback = -400.f;
// The mine's beam at its strongest, and its own kick against what holds it.
constexpr float kMinePushMax = 700.f;
constexpr float kMineKnockback = -30.f;

// A held beam's picture and muzzle on a gun body.
eng::GameObject* heldBody(core::WeaponId kind, float length, eng::render::SpritePtr picture,
                          eng::render::SpriteRenderer** sprite) {
    eng::GameObject* go = GunParts::gunObject(kind, Mass, {kGunSize, length}, {0.f, 0.6f - length / 2.f});
    *sprite = GunParts::child(*go, "picture", {}, std::move(picture), SortingOrder);
    return go;
}

eng::GameObject* muzzle(eng::GameObject& gun, float y) {
    eng::GameObject* at = eng::GameObject::Create("shotPoint", &gun.transform());
    at->transform().setLocalPosition({0.f, y});
    return at;
}

// A glow on an object, drawn over the weapon.
eng::render::SpriteRenderer* glowOn(eng::GameObject& go, const Color& tint, float size) {
    auto* r = go.AddComponent<eng::render::SpriteRenderer>(GunArt::glow());
    r->setColor(tint);
    r->setSortingLayerName("Effects");
    r->setSortingOrder(BeamParts::EffectsOrder - 1);
    go.transform().setLocalScale({size, size});
    return r;
}

// The cannon's beam and its push: a hold at full strength.
eng::render::AnimationCurve cannonCurve() { return BeamParts::rampHoldFade(0.2f, 0.1f, 0.85f); }

// The sniper's line: a bright flash thinning out over its eleven steps.
eng::render::AnimationCurve sniperCurve() {
    eng::render::AnimationCurve curve({{0.f, 0.6f}, {0.08f, 0.9f}, {0.9f, 0.f}});
    curve.SetLinearTangents();
    return curve;
}

// The mine's beam: narrower than the cannon's (its width is 1.6 times the curve), swelling to
// full push and fading out at the end of its charge.
eng::render::AnimationCurve mineCurve() {
    eng::render::AnimationCurve curve({{0.f, 0.1f}, {0.1f, 0.4f}, {0.8f, 0.4f}, {1.f, 0.f}});
    curve.SetLinearTangents();
    return curve;
}

}  // namespace

eng::GameObject* buildLaserCannon() {
    eng::render::SpriteRenderer* sprite = nullptr;
    eng::GameObject* go = heldBody(core::WeaponId::laser, 1.9f, BeamArt::cannon(), &sprite);
    auto* cannon = go->AddComponent<weapons::beams::laserCannon>();
    cannon->WeapType = core::WeaponId::laser;
    cannon->rb = go->GetComponent<eng::RigidBody2D>();
    cannon->cl = go->GetComponent<eng::BoxCollider2D>();
    cannon->shotPoint = muzzle(*go, MuzzleY);
    cannon->sp = sprite;
    cannon->laserLine = BeamParts::beamLine(*go, kCannonBeam);
    eng::render::ParticleSystem* ps = nullptr;
    cannon->explosion = BeamParts::beamTip(kCannonBeam, kTipRadius, &ps);
    cannon->psExp = ps;
    cannon->laserSFXAddress = SoundAddresses::kBeamLoop;
    cannon->layerLaser = BeamParts::beamMask();
    cannon->layerLaserMirror = BeamParts::beamMask();
    cannon->forceGraf = cannonCurve();
    cannon->pushforceMax = kCannonPushMax;
    cannon->knockback = kCannonKnockback;
    return go;
}

eng::GameObject* buildIceLaser() {
    eng::render::SpriteRenderer* sprite = nullptr;
    eng::GameObject* go = heldBody(core::WeaponId::icelaser, 1.9f, BeamArt::iceGun(), &sprite);
    auto* ice = go->AddComponent<weapons::beams::iceLaser>();
    ice->WeapType = core::WeaponId::icelaser;
    ice->rb = go->GetComponent<eng::RigidBody2D>();
    ice->cl = go->GetComponent<eng::BoxCollider2D>();
    ice->sp = sprite;
    // The muzzle is the charge glow, lit by the punch.
    eng::GameObject* glow = muzzle(*go, MuzzleY);
    glowOn(*glow, {0.7f, 0.95f, 1.f, 0.95f}, 0.7f);
    glow->SetActive(false);
    ice->shotPoint = glow;
    ice->laserLine = BeamParts::beamLine(*go, kIceBeam);
    eng::render::ParticleSystem* ps = nullptr;
    ice->explosion = BeamParts::beamTip(kIceBeam, kTipRadius, &ps);
    ice->psExp = ps;
    ice->laserSFXAddress = SoundAddresses::kBeamLoop;
    ice->layerLaser = BeamParts::beamMask();
    ice->layerLaserMirror = BeamParts::beamMask();
    ice->forceGraf = cannonCurve();
    ice->freezeforce = kIceFreeze;
    ice->iceBloc = ThrownParts::registered(weapons::WeaponSettings::IceBlockTemplate);
    ice->knockback = kIceKnockback;
    return go;
}

eng::GameObject* buildSniperLaser() {
    eng::render::SpriteRenderer* sprite = nullptr;
    eng::GameObject* go = heldBody(core::WeaponId::lasersniper, 2.5f, BeamArt::sniper(), &sprite);
    auto* sniper = go->AddComponent<weapons::beams::sniperLaser>();
    sniper->WeapType = core::WeaponId::lasersniper;
    sniper->rb = go->GetComponent<eng::RigidBody2D>();
    sniper->cl = go->GetComponent<eng::BoxCollider2D>();
    sniper->sp = sprite;
    // The muzzle's light becomes the shot that flies along the line.
    eng::GameObject* shot = muzzle(*go, SniperMuzzleY);
    glowOn(*shot, {0.9f, 0.7f, 1.f, 1.f}, 0.45f);
    sniper->shotPoint = shot;
    // The aim indicator: a ray out of the muzzle along the way the shot will go.
    eng::GameObject* indic = eng::GameObject::Create("indicShot", &go->transform());
    indic->transform().setLocalPosition({0.f, SniperMuzzleY});
    indic->transform().setLocalRotation(180.f);
    indic->transform().setLocalScale({GunParts::AimRayLength * 2.f, GunParts::AimRayLength * 2.f});
    auto* ray = indic->AddComponent<eng::render::SpriteRenderer>(GunArt::ray());
    ray->setColor({1.f, 0.25f, 0.3f, 0.9f});
    ray->setSortingOrder(SortingOrder - 1);
    indic->SetActive(false);
    sniper->indicShot = indic;
    sniper->laserLine = BeamParts::beamLine(*go, kSniperBeam);
    sniper->explosion = BeamParts::beamTip(kSniperBeam, kTipRadius * 0.6f);
    sniper->laserSFXAddress = SoundAddresses::kSniperShot;
    sniper->layerLaser = BeamParts::beamMask();
    sniper->layerLaserMirror = BeamParts::beamMask();
    sniper->forceGraf = sniperCurve();
    sniper->pushforceMax = kSniperFling;
    sniper->knockback = kSniperKnockback;
    return go;
}

eng::GameObject* buildLaserMine() {
    eng::GameObject* go = ThrownParts::roundBody(core::WeaponId::lasermine, kMineMass, kMineRadius, {0.f, -0.05f}, BeamArt::laserMine());
    auto* m = go->AddComponent<weapons::beams::laserMine>();
    ThrownParts::fill(*m, *go, core::WeaponId::lasermine);
    m->explodeSFXAddress.clear();
    auto* hinge = go->AddComponent<eng::HingeJoint2D>();
    hinge->setEnabled(false);
    hinge->setBreakForce(eng::Joint2D::kInfinity);
    m->hjConnect = hinge;
    eng::render::SpriteRenderer* light = ThrownParts::picture(*go, "spIndic", {0.f, -0.06f}, BeamArt::light(), SortingOrder + 1, 0.3f);
    light->setColor(kMineLight);
    m->spIndic = light;
    m->overlays.emplace_back(light);
    m->laserLine = BeamParts::beamLine(*go, kMineBeam);
    eng::GameObject* tip = BeamParts::beamTip(kMineBeam, kTipRadius);
    // Stuck, the mine meets every side, and so does its beam's end.
    tip->setLayer(core::PhysicsLayers::Building);
    m->explosion = tip;
    m->laserSFXAddress = SoundAddresses::kBeamLoop;
    m->layerLaser = BeamParts::beamMask();
    m->layerLaserMirror = BeamParts::beamMask();
    m->forceGraf = mineCurve();
    m->pushforceMax = kMinePushMax;
    m->knockback = kMineKnockback;
    return go;
}

}  // namespace BeamWeapons

void registerBeamWeapons(PickupTable& table) {
    table.registerPickup(core::WeaponId::laser, [] { return BeamWeapons::buildLaserCannon(); }, [] { return BeamArt::cannon(); });
    table.registerPickup(core::WeaponId::icelaser, [] { return BeamWeapons::buildIceLaser(); }, [] { return BeamArt::iceGun(); });
    table.registerPickup(core::WeaponId::lasersniper, [] { return BeamWeapons::buildSniperLaser(); },
                         [] { return BeamArt::sniper(); });
    table.registerPickup(core::WeaponId::lasermine, [] { return BeamWeapons::buildLaserMine(); }, [] { return BeamArt::laserMine(); });
}

}  // namespace content
