#include "content/robot/RobotAbilities.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/creature/SpriteChild.h"
#include "content/weapons/ExplosionBlast.h"
#include "content/robot/RobotArt.h"
#include "content/robot/RobotMoveAbilities.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RepulseAb.h"
#include "robot/RobotSettings.h"
#include "robot/groundSlam.h"
#include "robot/laserPunch.h"
#include "robot/projectilePunch.h"
#include "robot/rocketPunch.h"
#include "weapons/WeaponSettings.h"
#include "weapons/growthExplosion.h"

namespace content::RobotAbilities {

namespace {

using eng::Color;
using eng::Vec2;
namespace art = RobotArt;

// The rocket marker sits on the forearm, over the elbow end.
constexpr Vec2 kRocketMarkAt{0.f, 0.22f};
// Blasts at once: a slam every few steps can have this many growing.
constexpr int kSlamBlasts = 3;
// The ring's picture and the push field per unit of blast size (so a size-15 blast pushes within
// 1.2 units, a size-40 one within 3.2).
constexpr float kRingScale = 0.11f;
constexpr float kFieldRadius = 0.08f;
// The push and the growth per physics step (about half a second to the full ring).
constexpr float kSlamPush = 900.f;
constexpr float kSlamGrowth = 0.07f;
// The recoil on the trunk (a punching slam hops the robot up at 0.15 x this).
constexpr float kSlamRecoil = 80.f;

// The beam: its colour and line (three points: two reflections), the speed it gives what it
// meets, the push on the trunk with the stick held down, the recoil; its impact flash.
const std::string kEffectsLayer = "Effects";
constexpr int kEffectsOrder = 30;
const Color kBeamColour{1.f, 0.25f, 0.2f, 0.9f};
constexpr int kBeamPoints = 3;
constexpr float kBeamPush = 18.f;
constexpr float kBeamTrunkPush = 2500.f;
constexpr float kBeamRecoil = -6.f;
constexpr float kFlashSize = 2.2f;
constexpr float kFlashGrowth = 0.1f;
constexpr float kFlashRadius = 0.4f;
// The cannon on the chest's shoulder: its charge glow, bullets, speed and recoil.
constexpr Vec2 kCannonAt{0.45f, 0.55f};
const Color kCannonColour{1.f, 0.85f, 0.2f, 0.9f};
constexpr float kChargeGlowSize = 0.45f;
constexpr int kCannonBullets = 3;
constexpr float kCannonSpeed = 30.f;
constexpr float kCannonRecoil = -6.f;


eng::GameObject* slamBlast(eng::Transform& parent, int order, robot::groundSlam& slam) {
    eng::GameObject* go = eng::GameObject::Create("slamBlast", &parent);
    eng::render::SpriteRenderer* ring = nullptr;
    creature::spriteChild(&go->transform(), "ring", {}, art::slamRing(), order, &ring);
    ring->transform().setLocalScale({kRingScale, kRingScale});
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    grow->shapeEx = eng::render::AnimationCurve({{0.f, 0.2f, 3.f, 3.f}, {0.4f, 0.9f, 0.8f, 0.8f}, {1.f, 1.f, 0.f, 0.f}});
    grow->speed = kSlamGrowth;
    grow->hasSp = true;
    grow->sp = ring;
    auto* field = go->AddComponent<eng::CircleCollider2D>();
    field->setRadius(kFieldRadius);
    field->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    push->setUseColliderMask(true);
    // Only the other sides, opened at start: loose debris flung back would break the owner.
    push->setColliderMask(0u);
    push->setForceMagnitude(kSlamPush);
    push->setForceMode(eng::EffectorForceMode2D::Constant);
    slam.pe.emplace_back(push);
    slam.Ge.emplace_back(grow);
    go->SetActive(false);
    return go;
}

// What the beam meets: the ground and scenery, buildings, loose weapons and every side (the
// owner's own side is taken out at start).
uint32_t beamMask() {
    uint32_t mask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building) |
                    eng::LayerMask::Bit(core::PhysicsLayers::DroppedWeapon);
    for (int t = 0; t < 4; ++t)
        mask |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return mask;
}

// The flash where the beam ends: a glow that grows and fades, its heavy-damage trigger on for its
// first steps (the blocks it touches are cut down).
eng::GameObject* beamFlash(eng::GameObject& on) {
    eng::GameObject* go = eng::GameObject::Create("laserFlash", &on.transform());
    go->setTag(std::string(body::BodySettings::FlareTag));
    auto* glow = go->AddComponent<eng::render::SpriteRenderer>(art::glow());
    glow->setColor(kBeamColour);
    glow->setSortingLayerName(kEffectsLayer);
    glow->setSortingOrder(kEffectsOrder + 1);
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    grow->shapeEx = eng::render::AnimationCurve({{0.f, 0.4f, 3.f, 3.f}, {0.3f, 1.f, 0.f, 0.f}, {1.f, 0.7f, 0.f, 0.f}});
    grow->speed = kFlashGrowth;
    grow->maxSize = kFlashSize;
    grow->hasSp = true;
    grow->sp = glow;
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    trigger->setRadius(kFlashRadius / kFlashSize);
    trigger->setIsTrigger(true);
    auto* blast = go->AddComponent<ExplosionBlast>();
    blast->cl = trigger;
    go->SetActive(false);
    return go;
}

eng::render::LineRenderer* beamLine(eng::GameObject& on) {
    eng::GameObject* go = eng::GameObject::Create("laserLine", &on.transform());
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    line->setPositionCount(kBeamPoints);
    line->setUseWorldSpace(true);
    line->setColors(Color(1.f, 1.f, 1.f, 0.95f), kBeamColour);
    line->setSortingLayerName(kEffectsLayer);
    line->setSortingOrder(kEffectsOrder);
    line->setEnabled(false);
    return line;
}

// The repulse wave of an ability added by name: a ring that grows and fades in about a third of
// a second, pushing every side but the owner's (whose layers the ability takes out) out of it.
constexpr float kWaveRingScale = 2.5f;
constexpr float kWaveRadius = 2.f;
constexpr float kWavePush = 1400.f;
constexpr float kWaveGrowth = 0.06f;
const Color kWaveColour{0.55f, 0.85f, 1.f, 0.9f};

uint32_t allTeams() {
    uint32_t mask = 0u;
    for (int t = 0; t < 4; ++t)
        mask |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return mask;
}

eng::GameObject* buildRepulseWave() {
    eng::GameObject* go = eng::GameObject::Create("repulseWave");
    eng::render::SpriteRenderer* ring = nullptr;
    creature::spriteChild(&go->transform(), "ring", {}, art::slamRing(), kEffectsOrder, &ring);
    ring->setColor(kWaveColour);
    ring->setSortingLayerName(kEffectsLayer);
    ring->transform().setLocalScale({kWaveRingScale, kWaveRingScale});
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    grow->shapeEx = eng::render::AnimationCurve({{0.f, 0.3f, 2.f, 2.f}, {0.5f, 0.9f, 0.5f, 0.5f}, {1.f, 1.f, 0.f, 0.f}});
    grow->speed = kWaveGrowth;
    grow->maxSize = 1.f;
    grow->hasSp = true;
    grow->sp = ring;
    auto* field = go->AddComponent<eng::CircleCollider2D>();
    field->setRadius(kWaveRadius);
    field->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    push->setUseColliderMask(true);
    push->setColliderMask(allTeams());
    push->setForceMagnitude(kWavePush);
    push->setForceMode(eng::EffectorForceMode2D::Constant);
    return go;
}

}  // namespace

eng::GameObject* chargeGlow(eng::GameObject& part, const char* name, Vec2 at, const Color& colour, float size, int order) {
    eng::render::SpriteRenderer* r = nullptr;
    eng::GameObject* go = creature::spriteChild(&part.transform(), name, at, art::glow(), order, &r);
    r->setColor(colour);
    go->transform().setLocalScale({size, size});
    return go;
}

void fitFist(eng::GameObject& fist, int order) {
    eng::GameObject* rocketObject = eng::GameObject::Create("rocketPunch", &fist.transform());
    auto* rocket = rocketObject->AddComponent<robot::rocketPunch>();
    rocket->localPosIndic = kRocketMarkAt;
    rocket->indic = creature::spriteChild(&fist.transform(), "rocketMark", kRocketMarkAt, art::rocketMark(), order + 1);

    eng::GameObject* slamObject = eng::GameObject::Create("groundSlam", &fist.transform());
    auto* slam = slamObject->AddComponent<robot::groundSlam>();
    slam->knockback = kSlamRecoil;
    for (int i = 0; i < kSlamBlasts; ++i) slamBlast(slamObject->transform(), order + 2, *slam);
}

void fitHead(eng::GameObject& head, Vec2 visorAt, int order) {
    eng::GameObject* go = eng::GameObject::Create("laserPunch", &head.transform());
    auto* laser = go->AddComponent<robot::laserPunch>();
    laser->localPosIndic = visorAt;
    laser->indic = chargeGlow(head, "laserCharge", visorAt, kBeamColour, kChargeGlowSize, order + 2);
    laser->laserSFXAddress = SoundAddresses::kLaserShot;
    laser->forceGraf = eng::render::AnimationCurve({{0.f, 1.f, 0.f, 0.f}, {0.5f, 0.8f, -1.f, -1.f}, {0.9f, 0.f, 0.f, 0.f}});
    laser->pushforceMax = kBeamPush;
    laser->knockback = kBeamTrunkPush;
    laser->selfKnockback = kBeamRecoil;
    laser->layerLaser = laser->layerLaserMirror = beamMask();
    laser->laserLine = beamLine(*go);
    laser->explosion = beamFlash(*go);
}

void fitChest(eng::GameObject& chest, int order) {
    eng::GameObject* go = eng::GameObject::Create("projectilePunch", &chest.transform());
    auto* cannon = go->AddComponent<robot::projectilePunch>();
    cannon->localPosIndic = kCannonAt;
    cannon->indic = chargeGlow(chest, "cannonCharge", kCannonAt, kCannonColour, kChargeGlowSize, order + 2);
    cannon->laserSFXAddress = SoundAddresses::kShot;
    // The cannon shoots where the stick last pointed.
    cannon->dirBody = false;
    cannon->speedBullet = kCannonSpeed;
    cannon->selfKnockback = kCannonRecoil;
    cannon->bulletCount = kCannonBullets;
    const eng::TemplateRegistry::Builder* bullet = eng::Engine::current().templates().find(std::string(weapons::WeaponSettings::BulletTemplate));
    if (bullet) cannon->bulletPrefab = *bullet;
}

void registerTypes(eng::Engine& engine) {
    engine.componentTypes().registerType<robot::groundSlam>(std::string(robot::RobotSettings::AbilityGroundSlam));
    engine.componentTypes().registerType<robot::rocketPunch>(std::string(robot::RobotSettings::AbilityRocketPunch));
    engine.componentTypes().registerType<robot::laserPunch>(std::string(robot::RobotSettings::AbilityLaserPunch));
    engine.componentTypes().registerType<robot::projectilePunch>(std::string(robot::RobotSettings::AbilityProjectilePunch));
    engine.componentTypes().registerType<robot::RepulseAb>(std::string(robot::RobotSettings::AbilityRepulse));
    engine.templates().registerTemplate(std::string(robot::RobotSettings::RepulseWaveTemplate), [] { return buildRepulseWave(); });
    RobotMoveAbilities::registerTypes(engine);
}

}  // namespace content::RobotAbilities
