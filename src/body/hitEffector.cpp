/*
 * Builds and fires a radial push whose collider mask decides which teams it reaches. Activating
 * the object runs OnEnable, which clears the ready flag and schedules the switch-off; switching it
 * off runs OnDisable, which schedules the return to ready. The ready flag and the object's own
 * active state are therefore separate things. The setup runs once, from Awake or from Layer,
 * whichever comes first.
 */
#include "body/hitEffector.h"

#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/ParticleSystem.h"

namespace body {

namespace {

using core::PhysicsLayers;

uint32_t fighterMask() {
    uint32_t m = 0;
    for (std::string_view n : PhysicsLayers::TeamFighterName) m |= eng::LayerMask::GetMask({n});
    return m;
}

// The fighter and weapon layers of one team, by name.
uint32_t teamMask(int team) {
    return eng::LayerMask::GetMask({PhysicsLayers::TeamFighterName[team], PhysicsLayers::TeamWeaponName[team]});
}

// The team whose fighter or weapon layer carries this number (by the layer names), or -1.
int teamOfLayer(int layer) {
    for (int team = 0; team < 4; ++team)
        if (eng::LayerMask::Contains(teamMask(team), layer)) return team;
    return -1;
}

}  // namespace

hitEffector* hitEffector::create(const std::string& name, eng::Transform* parent) {
    eng::GameObject* go = parent ? eng::GameObject::Create(name, parent) : eng::GameObject::Create(name);
    // Inactive before any component is added, so eff and ps are filled in before the first
    // activation.
    go->SetActive(false);
    const int own = eng::LayerMask::NameToLayer(BodySettings::EffectorObjectLayer);
    if (own >= 0) go->setLayer(own);
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    circle->setRadius(BodySettings::EffectorUnitRadius);
    circle->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    auto* puff = go->AddComponent<eng::render::ParticleSystem>();
    puff->main.looping = false;
    puff->main.duration = FireTime;
    puff->main.startLifetime = 0.4f;
    puff->main.startSize = 0.3f;
    puff->main.startSpeed = 1.f;
    puff->emission.rateOverTime = 0.f;
    puff->emission.bursts = {eng::render::Burst{}};
    puff->shape.shapeType = eng::render::ShapeType::Circle;
    puff->shape.radius = 0.2f;
    auto* he = go->AddComponent<hitEffector>();
    he->eff = push;
    he->ps = puff;
    return he;
}

void hitEffector::Awake() { setUp(); }

void hitEffector::setUp() {
    // Layer can get here before Awake does; a second run would put the starting mask back over the
    // one Layer chose.
    if (setUp_) return;
    setUp_ = true;
    if (!eff) eff = GetComponent<eng::PointEffector2D>();
    if (!ps) ps = GetComponent<eng::render::ParticleSystem>();
    if (eng::PointEffector2D* e = eff.get()) {
        e->setUseColliderMask(true);
        e->setColliderMask(baseMask() | fighterMask());
        e->setForceMode(BodySettings::EffectorForceMode);
        e->setDistanceScale(BodySettings::EffectorDistanceScale);
    }
    // Stays where it is fired, whatever its owner does afterwards.
    if (transform().parent()) transform().SetParent(nullptr, true);
}

uint32_t hitEffector::baseMask() const {
    uint32_t m = eng::LayerMask::GetMask({BodySettings::EffectorBaseLayer});
    if (!noCity) m |= eng::LayerMask::GetMask({PhysicsLayers::BuildingName});
    return m;
}

void hitEffector::Layer(int attackerLayer) {
    setUp();
    eng::PointEffector2D* e = eff.get();
    if (!e) return;
    const int own = teamOfLayer(attackerLayer);
    uint32_t m = baseMask();
    // An own of -1 equals no team, so all four are added; with own 2 the mask gets teams 0, 1 and
    // 3.
    for (int team = 0; team < 4; ++team)
        if (team != own) m |= teamMask(team);
    e->setColliderMask(m);
}

void hitEffector::setForce(float magnitude, int attackerLayer, float size) {
    // Comes first because it also runs setUp, which looks up eff and ps if they are still empty.
    Layer(attackerLayer);
    if (eng::PointEffector2D* e = eff.get()) e->setForceMagnitude(magnitude);
    transform().setLocalScale({size, size});
    if (eng::render::ParticleSystem* p = ps.get()) {
        // At size 40 the particles start at 1.6 / 40 = 0.04 with speed 1.6. At size 10 the speed
        // is 0.1 × 10 = 1 and the start size is left as it is.
        if (size > BigHitSize) {
            p->main.startSize = BigHitParticleScale / size;
            p->main.startSpeed = BigHitParticleSpeed;
        } else {
            p->main.startSpeed = SmallHitSpeedPerSize * size;
        }
    }
}

void hitEffector::fire(eng::Vec2 point, float rotation, float magnitude, int attackerLayer, float size) {
    // Placed before activation, so the push begins at the hit point and not where the object last
    // went out.
    transform().setPositionAndRotation(point, rotation);
    gameObject().SetActive(true);
    setForce(magnitude, attackerLayer, size);
}

void hitEffector::OnEnable() {
    active = false;
    // Lit again while recovering: the recovery starts over once it goes out.
    CancelInvoke(BodySettings::CallRearmEffector);
    Invoke(BodySettings::CallEndEffect, FireTime, [this] { endEffect(); });
}

void hitEffector::OnDisable() {
    CancelInvoke(BodySettings::CallEndEffect);
    // Counted from the switch-off: with the default timeRecup the effector is ready 0.3 + 1 = 1.3
    // seconds after it was lit.
    Invoke(BodySettings::CallRearmEffector, timeRecup, [this] { rearmEffector(); });
}

void hitEffector::endEffect() { gameObject().SetActive(false); }

}  // namespace body
