#include "content/robot/RobotMoveAbilities.h"

#include <string>

#include "content/SoundAddresses.h"
#include "content/creature/SpriteChild.h"
#include "content/robot/RobotAbilities.h"
#include "content/robot/RobotArt.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/FootTurbo.h"
#include "robot/RobotSettings.h"
#include "robot/flyingHelp.h"
#include "robot/footPulse.h"
#include "robot/miniTelep.h"
#include "robot/turboAb.h"
#include "weapons/growthExplosion.h"

namespace content::RobotMoveAbilities {

namespace {

using eng::Color;
using eng::Vec2;
namespace art = RobotArt;
namespace r = eng::render;

const std::string kEffectsLayer = "Effects";
constexpr int kEffectsOrder = 30;

// The boot's dash: its charge glow on the toe, the kick per step (speedDash x ratioBalance), the
// re-arm delay and the trail.
constexpr Vec2 kDashGlowAt{0.25f, 0.05f};
const Color kDashColour{0.45f, 0.95f, 1.f, 0.9f};
constexpr float kDashGlowSize = 0.35f;
constexpr float kDashSpeed = 2.f;
constexpr float kDashBalance = 0.2f;
constexpr float kDashDelay = 12.f;
// The cabin's turbo: its glow at the back of the cabin, the speed it adds per step, the re-arm
// window, and the blast it throws out (ring picture, push, growth per step).
constexpr Vec2 kTurboGlowAt{-0.55f, -0.2f};
const Color kTurboColour{1.f, 0.6f, 0.15f, 0.9f};
constexpr float kTurboGlowSize = 0.45f;
constexpr float kTurboSpeed = 0.3f;
constexpr float kTurboMin = 5.f, kTurboMax = 10.f;
constexpr float kTurboRingScale = 1.6f;
constexpr float kTurboFieldRadius = 1.2f;
constexpr float kTurboPush = 700.f;
constexpr float kTurboGrowth = 0.08f;
// The pelvis's jump: its glow, the jump (negative: back against the facing), the speed given when
// the chest moved against the facing, the re-arm delay.
constexpr Vec2 kBlinkGlowAt{0.f, 0.f};
const Color kBlinkColour{0.75f, 0.45f, 1.f, 0.9f};
constexpr float kBlinkGlowSize = 0.4f;
constexpr float kBlinkDistance = -5.f;
constexpr float kBlinkInverse = 30.f;
constexpr float kBlinkDelay = 12.f;
// The foot pulse's wave: its area under the sole, its push straight down.
constexpr Vec2 kPulseAreaSize{1.4f, 0.9f};
constexpr Vec2 kPulseAreaOffset{0.f, -0.35f};
constexpr float kPulsePush = 400.f;
const Color kPulseColour{0.25f, 0.55f, 1.f, 1.f};

uint32_t allTeams() {
    uint32_t mask = 0u;
    for (int t = 0; t < 4; ++t)
        mask |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return mask;
}

// Particles that fade and shrink over their life, drawn with the effects.
r::ParticleSystem* fadingParticles(eng::GameObject& on, const Color& from, const Color& to, int order) {
    auto* ps = on.AddComponent<r::ParticleSystem>();
    ps->main.simulationSpace = r::SimulationSpace::World;
    ps->main.clock = r::SimulationClock::Fixed;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = r::MinMaxCurve::Curve(1.f, r::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = r::Gradient::TwoColor(from, to);
    ps->setSortingLayerName(kEffectsLayer);
    ps->setSortingOrder(order);
    return ps;
}

// Sparks that drift off a charge glow while it shows.
r::ParticleSystem* chargeSparks(eng::GameObject& glow, const Color& colour) {
    auto* ps = fadingParticles(glow, colour, Color{colour.r, colour.g, colour.b, 0.f}, kEffectsOrder);
    ps->main.startLifetime = r::MinMaxCurve(0.25f, 0.45f);
    ps->main.startSpeed = r::MinMaxCurve(0.4f, 0.9f);
    ps->main.startSize = r::MinMaxCurve(0.05f, 0.1f);
    ps->main.maxParticles = 12;
    ps->emission.rateOverTime = r::MinMaxCurve(14.f);
    ps->shape.shapeType = r::ShapeType::Circle;
    ps->shape.radius = 0.1f;
    return ps;
}

// A trail of puffs left where the part has been, for about a third of a second.
eng::GameObject* dashTrail(eng::Transform& parent, const Color& colour, int order) {
    eng::GameObject* go = eng::GameObject::Create("dashTrail", &parent);
    // White over its life, so the start colour (the part's, once it is sorted) shows as it is.
    auto* ps = fadingParticles(*go, Color{1.f, 1.f, 1.f, 1.f}, Color{1.f, 1.f, 1.f, 0.f}, order);
    ps->main.playOnAwake = false;
    ps->main.looping = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = r::MinMaxCurve(0.2f, 0.35f);
    ps->main.startSpeed = r::MinMaxCurve(0.1f, 0.4f);
    ps->main.startSize = r::MinMaxCurve(0.18f, 0.3f);
    ps->main.startColor = r::MinMaxGradient(colour);
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = r::MinMaxCurve(60.f);
    ps->emission.rateOverDistance = r::MinMaxCurve(12.f);
    ps->shape.shapeType = r::ShapeType::Circle;
    ps->shape.radius = 0.2f;
    go->SetActive(false);
    return go;
}

// A flicker of sparks that bursts out once where the fighter jumped from.
eng::GameObject* blinkFlicker(eng::Transform& parent, const Color& colour, int order) {
    eng::GameObject* go = eng::GameObject::Create("blinkFlicker", &parent);
    auto* ps = fadingParticles(*go, colour, Color{1.f, 1.f, 1.f, 0.f}, order);
    ps->main.playOnAwake = false;
    ps->main.looping = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = r::MinMaxCurve(0.25f, 0.5f);
    ps->main.startSpeed = r::MinMaxCurve(1.5f, 4.f);
    ps->main.startSize = r::MinMaxCurve(0.12f, 0.25f);
    ps->main.startColor = r::MinMaxGradient(colour, Color{1.f, 1.f, 1.f, 1.f});
    ps->main.maxParticles = 30;
    ps->emission.rateOverTime = r::MinMaxCurve(0.f);
    ps->emission.bursts = {r::Burst{0.f, 24, 24, 1, 0.01f, 1.f}};
    ps->shape.shapeType = r::ShapeType::Circle;
    ps->shape.radius = 0.5f;
    go->SetActive(false);
    return go;
}

// The turbo's blast: a ring that grows and fades in about a quarter second, pushing every side
// but the owner's (whose layers the ability takes out at start) out of it.
eng::GameObject* turboBlast(eng::Transform& parent) {
    eng::GameObject* go = eng::GameObject::Create("turboBlast", &parent);
    r::SpriteRenderer* ring = nullptr;
    creature::spriteChild(&go->transform(), "ring", {}, art::slamRing(), kEffectsOrder, &ring);
    ring->setColor(kTurboColour);
    ring->setSortingLayerName(kEffectsLayer);
    ring->transform().setLocalScale({kTurboRingScale, kTurboRingScale});
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    grow->shapeEx = r::AnimationCurve({{0.f, 0.3f, 2.f, 2.f}, {0.5f, 0.9f, 0.5f, 0.5f}, {1.f, 1.f, 0.f, 0.f}});
    grow->speed = kTurboGrowth;
    grow->maxSize = 1.f;
    grow->hasSp = true;
    grow->sp = ring;
    auto* field = go->AddComponent<eng::CircleCollider2D>();
    field->setRadius(kTurboFieldRadius);
    field->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    push->setUseColliderMask(true);
    push->setColliderMask(allTeams());
    push->setForceMagnitude(kTurboPush);
    push->setForceMode(eng::EffectorForceMode2D::Constant);
    go->SetActive(false);
    return go;
}

// The foot pulse's wave: an area under the sole that pushes the other sides down (their layers
// are added when the pulse is set up) while its area is switched on, and a burst of rings.
eng::GameObject* buildFootPulse() {
    eng::GameObject* go = eng::GameObject::Create("footPulse");
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->setSize(kPulseAreaSize);
    area->setOffset(kPulseAreaOffset);
    area->setIsTrigger(true);
    auto* push = go->AddComponent<eng::AreaEffector2D>();
    push->setUseColliderMask(true);
    push->setColliderMask(0u);
    push->setUseGlobalAngle(true);
    push->setForceAngle(-90.f);
    push->setForceMagnitude(kPulsePush);
    auto* ps = fadingParticles(*go, Color{1.f, 1.f, 1.f, 1.f}, Color{1.f, 1.f, 1.f, 0.f}, kEffectsOrder);
    ps->main.playOnAwake = false;
    ps->main.looping = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = r::MinMaxCurve(0.5f, 0.8f);
    ps->main.startSpeed = r::MinMaxCurve(2.5f, 5.f);
    ps->main.startSize = r::MinMaxCurve(0.45f, 0.8f);
    ps->main.startColor = r::MinMaxGradient(Color{1.f, 1.f, 1.f, 1.f}, kPulseColour);
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = r::MinMaxCurve(0.f);
    ps->emission.bursts = {r::Burst{0.f, 30, 30, 1, 0.01f, 1.f}};
    ps->shape.shapeType = r::ShapeType::Cone;
    ps->shape.angle = 70.f;
    ps->shape.radius = 0.2f;
    ps->shape.rotation = 180.f;
    return go;
}

}  // namespace

void fitBoot(eng::GameObject& boot, int order) {
    eng::GameObject* go = eng::GameObject::Create("FootTurbo", &boot.transform());
    auto* dash = go->AddComponent<robot::FootTurbo>();
    dash->localPosIndic = kDashGlowAt;
    eng::GameObject* glow = RobotAbilities::chargeGlow(boot, "dashCharge", kDashGlowAt, kDashColour, kDashGlowSize, order + 2);
    dash->indic = glow;
    dash->visualIndic = chargeSparks(*glow, kDashColour);
    dash->laserSFXAddress = SoundAddresses::kWhoosh;
    dash->speedDash = kDashSpeed;
    dash->ratioBalance = kDashBalance;
    dash->delay = kDashDelay;
    eng::GameObject* trail = dashTrail(boot.transform(), kDashColour, order - 1);
    dash->turboPs = trail;
    dash->ps = trail->GetComponent<r::ParticleSystem>();
}

void fitCabin(eng::GameObject& cabin, int order) {
    eng::GameObject* go = eng::GameObject::Create("turboAb", &cabin.transform());
    auto* turbo = go->AddComponent<robot::turboAb>();
    turbo->localPosIndic = kTurboGlowAt;
    eng::GameObject* glow = RobotAbilities::chargeGlow(cabin, "turboCharge", kTurboGlowAt, kTurboColour, kTurboGlowSize, order + 2);
    turbo->indic = glow;
    chargeSparks(*glow, kTurboColour);
    turbo->laserSFXAddress = SoundAddresses::kTurboStart;
    turbo->speedIncrease = kTurboSpeed;
    turbo->minTime = kTurboMin;
    turbo->maxTime = kTurboMax;
    turbo->ObjInstance = turboBlast(cabin.transform());
}

void fitPelvis(eng::GameObject& pelvis, int order) {
    eng::GameObject* go = eng::GameObject::Create("miniTelep", &pelvis.transform());
    auto* blink = go->AddComponent<robot::miniTelep>();
    blink->localPosIndic = kBlinkGlowAt;
    eng::GameObject* glow = RobotAbilities::chargeGlow(pelvis, "blinkCharge", kBlinkGlowAt, kBlinkColour, kBlinkGlowSize, order + 2);
    blink->indic = glow;
    blink->visualIndic = chargeSparks(*glow, kBlinkColour);
    blink->laserSFXAddress = SoundAddresses::kBlink;
    blink->groundMask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
    blink->distanceTelport = kBlinkDistance;
    blink->velInverse = kBlinkInverse;
    blink->delay = kBlinkDelay;
    // The flicker rides on the belly (the ability moves it there at start).
    eng::GameObject* flicker = blinkFlicker(pelvis.transform(), kBlinkColour, kEffectsOrder);
    blink->turboPs = flicker;
    blink->ps = flicker->GetComponent<r::ParticleSystem>();
}

void registerTypes(eng::Engine& engine) {
    engine.componentTypes().registerType<robot::flyingHelp>(std::string(robot::RobotSettings::AbilityFlyingHelp));
    engine.componentTypes().registerType<robot::FootTurbo>(std::string(robot::RobotSettings::AbilityFootTurbo));
    engine.componentTypes().registerType<robot::footPulse>(std::string(robot::RobotSettings::AbilityFootPulse));
    engine.componentTypes().registerType<robot::miniTelep>(std::string(robot::RobotSettings::AbilityMiniTelep));
    engine.componentTypes().registerType<robot::turboAb>(std::string(robot::RobotSettings::AbilityTurbo));
    engine.templates().registerTemplate(std::string(robot::RobotSettings::FootPulseTemplate), [] { return buildFootPulse(); });
}

}  // namespace content::RobotMoveAbilities
