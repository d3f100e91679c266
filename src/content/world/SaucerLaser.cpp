#include "content/world/SaucerLaser.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/GunArt.h"
#include "core/PhysicsLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/SpaceLaser.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

const std::string kEffectsLayer = "Effects";
constexpr int kEffectsOrder = 30;
// Both lines: eight points, up to seven segments between mirrors.
constexpr int kLinePoints = 8;
// Tuned by play: about four seconds of charge (the first two sweeping), two of firing; the beam
// shoves a fighter it stands on and a mirror hard.
constexpr float kChargeInc = 0.005f;
constexpr float kChargeDec = -0.01f;
constexpr float kPushMax = 900.f;
constexpr float kWidthMax = 0.45f;
constexpr float kAddWidth = 0.35f;
constexpr float kIndicWidth = 0.05f;
constexpr float kHumVolume = 0.03f;
// The first sweep, in degrees a second.
constexpr float kFirstSweep = 12.f;
// The emitter: a turret under the saucer, the muzzle at its foot.
constexpr float kEmitterMass = 1.f;
constexpr float kMuzzleY = -0.9f;
// A hanging emitter: a larger turret in light steel that reads against the station's dark hall,
// on a bracket bolted under the girder.
constexpr int kHangingTurretW = 24, kHangingTurretH = 36;
constexpr float kHangingMuzzleY = -1.7f;
constexpr Vec2 kBracketSize{1.6f, 0.35f};
constexpr float kImpactRadius = 0.45f;
constexpr float kImpactScale = 2.2f;
// The charge bar lies across the saucer's hull and fills from left to right.
constexpr Vec2 kBarHolderAt{-3.43f, -0.05f};
constexpr float kBarHolderScale = 0.8f;
// A hanging emitter's charge bar lies along the girder beside its hinge.
constexpr Vec2 kGirderBarAt{-1.2f, 0.3f};
constexpr float kPpu = 20.f;

const Color kBeamCore = Color::FromBytes(236, 255, 240);
const Color kBeam = Color::FromBytes(90, 255, 150);
const Color kTurret = Color::FromBytes(70, 74, 84);
const Color kHangingTurret = Color::FromBytes(150, 158, 172);
const Color kBracket = Color::FromBytes(96, 104, 120);
const Color kBar = Color::FromBytes(255, 230, 120);

Color withAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

// Fighters and the ground, and buildings where `buildings` is set, for the first segment and the
// reflections alike.
uint32_t beamMask(bool buildings) {
    uint32_t mask = eng::LayerMask::Bit(core::PhysicsLayers::Default);
    if (buildings) mask |= eng::LayerMask::Bit(core::PhysicsLayers::Building);
    for (int layer : core::PhysicsLayers::TeamFighter) mask |= eng::LayerMask::Bit(layer);
    return mask;
}

eng::render::LineRenderer* beamLine(eng::Transform& parent, const std::string& name, const Color& start, const Color& end,
                                    int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    line->setPositionCount(kLinePoints);
    // Flat: the laser sets the width through the multiplier.
    line->setWidth(1.f, 1.f);
    line->setUseWorldSpace(true);
    line->setColors(start, end);
    line->setSortingLayerName(kEffectsLayer);
    line->setSortingOrder(order);
    go->SetActive(false);
    return line;
}

// Rises over the first tenth of the firing, holds, and dies away over the last fifth.
eng::render::AnimationCurve beamCurve() {
    eng::render::AnimationCurve curve({{0.f, 0.1f}, {0.1f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}});
    curve.SetLinearTangents();
    return curve;
}

eng::render::SpritePtr turretPicture(int w, int h, const Color& body) {
    eng::render::ShapePainter p(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.fillRoundedBox({1.f, fh * 0.2f, fw - 2.f, fh * 0.8f}, fw * 0.2f, body);
    p.fillRect({fw * 0.28f, 0.f, fw * 0.44f, fh * 0.25f}, Color::FromBytes(40, 40, 46));
    p.fillCircle({fw * 0.5f, fh * 0.075f}, fw * 0.11f, kBeam);
    // The hinge at the top of the picture.
    return p.toSprite(kPpu, {0.5f, 1.f});
}

// A bar of the height the charge bar's scale expects (it grows down from its top).
eng::render::SpritePtr barPicture() {
    eng::render::ShapePainter p(21, 36, kBar);
    return p.toSprite(10.f);
}

// The flash at the beam's end: a glow round a circle, solid two traces in three; on the
// dropped-weapon layer, which meets every side but no beam of its own. The saucer's carries the
// deflector tag, so it carves the buildings it ends on and fighters' beams bounce off it; a hanging
// one, whose beam passes the buildings and sweeps the deck for the whole match, hurts like a struck
// weapon instead: with a beam's burn it cut a fighter down in a second at the start of a match.
eng::GameObject* impact(eng::Transform& parent, eng::Collider2D** collider, bool hanging) {
    eng::GameObject* go = eng::GameObject::Create("laserImpact", &parent);
    go->setTag(std::string(hanging ? body::BodySettings::DamageTag : body::BodySettings::DeflectorTag));
    go->setLayer(core::PhysicsLayers::DroppedWeapon);
    go->transform().setLocalScale({kImpactScale, kImpactScale});
    auto* glow = go->AddComponent<eng::render::SpriteRenderer>(GunArt::glow());
    glow->setColor(withAlpha(kBeam, 1.f));
    glow->setSortingLayerName(kEffectsLayer);
    glow->setSortingOrder(kEffectsOrder + 2);
    go->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    circle->setRadius(kImpactRadius / kImpactScale);
    *collider = circle;
    go->SetActive(false);
    return go;
}

// The mount at `at` (the saucer carries it; a hanging one stays put), the emitter hinged under
// it, and the charge bar at `barAt` on the mount. A `hanging` one has the larger turret on a
// bracket, and its beam passes buildings; the saucer's stops on them.
eng::GameObject* buildLaser(eng::Transform& parent, const std::string& name, Vec2 at, Vec2 barAt, bool hanging) {
    const bool buildings = !hanging;
    eng::GameObject* mount = eng::GameObject::Create(name, &parent);
    mount->transform().setLocalPosition(at);
    mount->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
    auto* hum = mount->AddComponent<eng::AudioSource>();
    hum->setVolume(kHumVolume);

    eng::GameObject* emitter = eng::GameObject::Create("laserEmitter", &mount->transform());
    auto* body = emitter->AddComponent<eng::RigidBody2D>();
    body->setMass(kEmitterMass);
    body->setGravityScale(0.f);
    auto* hinge = emitter->AddComponent<eng::HingeJoint2D>();
    hinge->setConnectedBody(mount->GetComponent<eng::RigidBody2D>());
    auto* turret = emitter->AddComponent<eng::render::SpriteRenderer>(
        hanging ? turretPicture(kHangingTurretW, kHangingTurretH, kHangingTurret) : turretPicture(14, 20, kTurret));
    turret->setSortingOrder(kEffectsOrder - 2);
    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &emitter->transform());
    muzzle->transform().setLocalPosition({0.f, hanging ? kHangingMuzzleY : kMuzzleY});
    if (hanging) {
        eng::GameObject* bracket = eng::GameObject::Create("bracket", &mount->transform());
        bracket->transform().setLocalScale(kBracketSize);
        eng::render::ShapePainter plate(4, 4, kBracket);
        auto* r = bracket->AddComponent<eng::render::SpriteRenderer>(plate.toSprite(4.f));
        r->setSortingOrder(kEffectsOrder - 3);
    }
    eng::GameObject* glowObject = eng::GameObject::Create("laserGlow", &muzzle->transform());
    auto* glow = glowObject->AddComponent<eng::render::SpriteRenderer>(GunArt::glow());
    glow->setColor(withAlpha(kBeam, 0.f));
    glow->setSortingLayerName(kEffectsLayer);
    glow->setSortingOrder(kEffectsOrder + 3);
    glow->setEnabled(false);

    eng::GameObject* holder = eng::GameObject::Create("chargeBarHolder", &mount->transform());
    holder->transform().setLocalPosition(barAt);
    holder->transform().setLocalRotation(90.f);
    holder->transform().setLocalScale({kBarHolderScale, kBarHolderScale});
    eng::GameObject* bar = eng::GameObject::Create("chargeBar", &holder->transform());
    auto* barSprite = bar->AddComponent<eng::render::SpriteRenderer>(barPicture());
    barSprite->setSortingOrder(kEffectsOrder - 1);
    bar->transform().setLocalScale({world::SpaceLaser::BarWidth, 0.f});

    auto* laser = emitter->AddComponent<world::SpaceLaser>();
    laser->rb = body;
    laser->shotPoint = muzzle;
    laser->spIndic = glow;
    laser->charge = bar;
    laser->laserLine = beamLine(mount->transform(), "laserLine", kBeamCore, withAlpha(kBeam, 0.95f), kEffectsOrder + 1);
    laser->laserLine2 = beamLine(mount->transform(), "laserLine2", withAlpha(kBeam, 0.5f), withAlpha(kBeam, 0.25f), kEffectsOrder);
    eng::Collider2D* circle = nullptr;
    laser->explosion = impact(mount->transform(), &circle, hanging);
    laser->explosionCl = circle;
    laser->layerLaser = beamMask(buildings);
    laser->layerLaserMirror = beamMask(buildings);
    laser->forceGraf = beamCurve();
    laser->pushforceMax = kPushMax;
    laser->widthMax = kWidthMax;
    laser->addWidth = kAddWidth;
    laser->indicWidth = kIndicWidth;
    laser->chargeInc = kChargeInc;
    laser->chargeDec = kChargeDec;
    laser->rot = kFirstSweep;
    laser->mirrorActive = true;
    laser->laserSFXAddress = SoundAddresses::kLaserShot;
    laser->humSource = hum;
    laser->humAddress = SoundAddresses::kBeamLoop;
    return mount;
}

}  // namespace

eng::GameObject* buildSaucerLaser(eng::Transform& parent, Vec2 at) {
    // The mount follows the saucer's body; the hum plays from it.
    return buildLaser(parent, "saucerLaser", at, kBarHolderAt, false);
}

eng::GameObject* buildHangingLaser(eng::Transform& parent, Vec2 at) {
    // The station's craft flies through the beams: its impact flash would shred the hull in
    // seconds, long before any fighter reached it.
    return buildLaser(parent, "hangingLaser", at, kGirderBarAt, true);
}

}  // namespace content
