/*
 * Builds a steam vent at each position in kVentXs, as one object centred in its column of air with
 * a child object for the mouth's picture. The column is a trigger box whose area effector pushes
 * upward, and a souffleur holds that effector and the force limits it works with. The mouth sprite
 * is painted once and handed to both vents. Effector and souffleur are both added switched off, so
 * building the map starts no blow.
 */
#include "content/world/VolcanoVents.h"

#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/souffleur.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// Where the vents open, and the column of air above each mouth.
constexpr float kVentXs[] = {-17.f, 17.f};
// The vent's origin is the middle of this column, so its foot, where mouth and steam sit, is at -7
// / 2 = -3.5.
constexpr Vec2 kColumn{2.4f, 7.f};
// The blow: its force climbs by kForceStep a step to kMaxForce.
constexpr float kMaxForce = 480.f;
// Twenty steps of 24 cover the span from zero to kMaxForce.
constexpr float kForceStep = 24.f;
constexpr Vec2 kMouthSize{2.2f, 0.5f};
constexpr int kMouthOrder = -9;
constexpr int kSteamOrder = -8;

eng::render::SpritePtr mouthSprite() {
    constexpr int w = 44, h = 10;
    eng::render::ShapePainter p(w, h);
    p.fillEllipse({w * 0.5f, h * 0.5f}, {w * 0.5f - 1.f, h * 0.5f - 1.f}, Color::FromBytes(40, 28, 26));
    p.fillEllipse({w * 0.5f, h * 0.5f}, {w * 0.3f, h * 0.25f}, Color::FromBytes(255, 120, 40));
    // 44 pixels over 2.2 units gives 20 pixels per unit, so the 10 pixel height comes out as
    // kMouthSize.y, 0.5. Change w, h and kMouthSize together.
    return p.toSprite(static_cast<float>(w) / kMouthSize.x);
}

// A faint wisp of steam always rises from the mouth.
void steam(eng::GameObject& vent) {
    auto* s = vent.AddComponent<eng::render::ParticleSystem>();
    s->main.startLifetime = eng::render::MinMaxCurve(1.2f, 1.8f);
    s->main.startSpeed = eng::render::MinMaxCurve(1.5f, 2.5f);
    s->main.startSize = eng::render::MinMaxCurve(0.4f, 0.8f);
    s->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.95f, 0.9f, 0.35f), Color(0.8f, 0.75f, 0.75f, 0.2f));
    s->main.maxParticles = 40;
    s->emission.rateOverTime = 14.f;
    s->shape.shapeType = eng::render::ShapeType::Edge;
    s->shape.radius = kColumn.x * 0.3f;
    s->shape.position = {0.f, -kColumn.y * 0.5f};
    s->sizeOverLifetime.enabled = true;
    s->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 0.6f, 1.f, 2.f));
    s->setSortingOrder(kSteamOrder);
}

}  // namespace

void buildVolcanoVents(eng::Transform& parent, float floorTop) {
    const auto mouth = mouthSprite();
    for (float x : kVentXs) {
        eng::GameObject* vent = eng::GameObject::Create("steamVent", &parent);
        // Lifted by half the column: with the floor at 0 the centre is at 3.5 and the box spans 0
        // to 7.
        vent->transform().setLocalPosition({x, floorTop + kColumn.y * 0.5f});
        auto* area = vent->AddComponent<eng::BoxCollider2D>();
        area->setSize(kColumn);
        area->setIsTrigger(true);
        auto* push = vent->AddComponent<eng::AreaEffector2D>();
        push->setForceAngle(90.f);
        push->setUseGlobalAngle(true);
        push->setEnabled(false);
        auto* blower = vent->AddComponent<world::souffleur>();
        blower->maxForce = kMaxForce;
        blower->forceIncrease = kForceStep;
        blower->eff = push;
        blower->setEnabled(false);
        steam(*vent);

        eng::GameObject* hole = eng::GameObject::Create("ventMouth", &vent->transform());
        // Just above the column's foot, so the mouth shows on the floor line.
        hole->transform().setLocalPosition({0.f, -kColumn.y * 0.5f + 0.05f});
        hole->AddComponent<eng::render::SpriteRenderer>(mouth)->setSortingOrder(kMouthOrder);
    }
}

}  // namespace content
