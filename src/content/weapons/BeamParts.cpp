/*
 * Builds the pieces that the beam weapons have in common and hands them back as raw pointers for
 * the weapon's component to keep. The line and the tip both start inactive, so a new weapon shows
 * no beam until they are switched on. Within the effects layer the line lies lowest, the tip's
 * glow one above it and the sparks on top.
 */
#include "content/weapons/BeamParts.h"

#include <string>

#include "body/BodySettings.h"
#include "content/weapons/GunArt.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content::BeamParts {

namespace {
using eng::Color;
const std::string kEffectsLayer = "Effects";
constexpr float kTipGlowScale = 1.4f;

Color withAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }
}  // namespace

uint32_t beamMask() {
    uint32_t mask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building) |
                    eng::LayerMask::Bit(core::PhysicsLayers::DroppedWeapon);
    // Index 0 to 3 covers the four sides, each giving a fighter bit and a weapon bit.
    for (int t = 0; t < 4; ++t)
        mask |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return mask;
}

eng::render::LineRenderer* beamLine(eng::GameObject& weapon, const Color& beam) {
    // A child object of its own, so the line can be hidden without switching off the weapon.
    eng::GameObject* go = eng::GameObject::Create("laserLine", &weapon.transform());
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    line->setPositionCount(LinePositions);
    line->setWidth(1.f, 1.f);
    line->setUseWorldSpace(true);
    line->setColors(Color(1.f, 0.97f, 0.95f, 1.f), withAlpha(beam, 0.9f));
    line->setSortingLayerName(kEffectsLayer);
    line->setSortingOrder(EffectsOrder);
    go->SetActive(false);
    return line;
}

eng::GameObject* beamTip(const Color& beam, float radius, eng::render::ParticleSystem** particles) {
    // Created without a parent, unlike the line, so it doesn't move with the weapon and has to be
    // placed by the beam.
    eng::GameObject* go = eng::GameObject::Create("laserTip");
    go->setTag(std::string(body::BodySettings::DamageTag));
    auto* glow = go->AddComponent<eng::render::SpriteRenderer>(GunArt::glow());
    glow->setColor(withAlpha(beam, 1.f));
    glow->setSortingLayerName(kEffectsLayer);
    glow->setSortingOrder(EffectsOrder + 1);
    go->transform().setLocalScale({kTipGlowScale, kTipGlowScale});
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    // The object's scale enlarges the collider too, so it is divided out first: 0.4 / 1.4 is about
    // 0.286, which scales back to 0.4.
    trigger->setRadius(radius / kTipGlowScale);
    trigger->setIsTrigger(true);
    eng::GameObject* sparks = eng::GameObject::Create("psExp", &go->transform());
    auto* ps = sparks->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.1f, 0.25f);
    ps->main.startSpeed = eng::render::MinMaxCurve(1.f, 4.f);
    ps->main.startSize = eng::render::MinMaxCurve(1.f, 2.f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 1.f, 1.f, 0.9f), withAlpha(beam, 0.6f));
    // Sparks already thrown stay where they are when the tip sweeps on.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    // At 40 a second and at most 0.25 seconds of life, about 10 sparks live at once, well under
    // this cap.
    ps->main.maxParticles = 24;
    ps->emission.rateOverTime = 40.f;
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.1f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(0.25f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName(kEffectsLayer);
    ps->setSortingOrder(EffectsOrder + 2);
    if (particles) *particles = ps;
    go->SetActive(false);
    return go;
}

eng::render::AnimationCurve rampHoldFade(float start, float rise, float fadeFrom) {
    // Key times must rise, so 0 < rise < fadeFrom < 1. With 0.2, 0.1 and 0.85 the value is 0.6 at
    // time 0.05, 1 through the hold and 0.5 at 0.925.
    eng::render::AnimationCurve curve({{0.f, start}, {rise, 1.f}, {fadeFrom, 1.f}, {1.f, 0.f}});
    // Straight tangents keep the hold flat at 1, with no overshoot at its corners.
    curve.SetLinearTangents();
    return curve;
}

}  // namespace content::BeamParts
