/*
 * Builds the drill from a table of segments and wires up its Drill component. weaponRoot gives the
 * object, WeaponSegments adds the segments and then the weapon part, and build() passes these, the
 * flame and the speeds to the Drill. The table is in ungrown units, so picture() scales a copy of
 * it to show the drill at its grown size.
 */
#include "content/weapons/DrillWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/melee/Drill.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"
#include "content/weapons/WeaponArtCache.h"

namespace content::DrillWeapon {

namespace {
using eng::Color;
using WeaponSegments::Shape;
const Color kBase{0.35f, 0.36f, 0.4f};
const Color kSteel{0.72f, 0.74f, 0.8f};
const Color kGold{0.9f, 0.72f, 0.25f};
constexpr int kSortingOrder = 15;

// A child of the drill, so it moves with it and is stored in drillTurbo. At 80 particles a second
// living at most 0.3 s, about 24 are alive at once, well within the cap of 60.
eng::GameObject* turboFlame(eng::GameObject& drill) {
    eng::GameObject* go = eng::GameObject::Create("drillTurbo", &drill.transform());
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.15f, 0.3f);
    ps->main.startSpeed = eng::render::MinMaxCurve(3.f, 5.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.15f, 0.3f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.85f, 0.3f, 0.9f), Color(1.f, 0.35f, 0.1f, 0.8f));
    // Particles already emitted stay where they are in the world and trail behind a moving drill.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 60;
    ps->emission.rateOverTime = eng::render::MinMaxCurve(80.f);
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.1f;
    ps->sizeOverLifetime.enabled = true;
    // Each particle shrinks evenly from its start size to nothing over its life.
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName("Effects");
    ps->setSortingOrder(25);
    // Off from the start, so a new drill shows no flame until this object is activated.
    go->SetActive(false);
    return go;
}
}  // namespace

const WeaponSegments::Layout& layout() {
    // Segments meet edge to edge going up: base 0 to 1, ring to 1.4, the cone parts to 3.4, 5.4
    // and 7.4, the tip to 8.9. A changed height means moving every centre above it.
    static const WeaponSegments::Layout kLayout = {
        {"base", {0.f, 0.5f}, {1.8f, 1.f}, 48, kBase, {}},
        {"ring", {0.f, 1.2f}, {1.6f, 0.4f}, 36, kGold, {0}},
        {"cone", {0.f, 2.4f}, {1.5f, 2.f}, 36, kSteel, {1}},
        {"coneMid", {0.f, 4.4f}, {1.1f, 2.f}, 36, kSteel, {2}},
        {"coneLow", {0.f, 6.4f}, {0.7f, 2.f}, 24, kSteel, {3}},
        {"tip", {0.f, 8.15f}, {0.4f, 1.5f}, 24, kSteel, {4}, Shape::PointUp},
    };
    return kLayout;
}

namespace {
eng::render::SpritePtr paintPicture() {
    // Drawn as it looks grown in.
    WeaponSegments::Layout grown = layout();
    // Works on a copy, since build() needs the shared table unscaled. The two axes scale
    // differently: the length of 8.9 becomes 2.67 and the base width of 1.8 about 1.22.
    for (WeaponSegments::Segment& s : grown) {
        s.centre = {s.centre.x * PictureScaleX, s.centre.y * PictureScaleY};
        s.size = {s.size.x * PictureScaleX, s.size.y * PictureScaleY};
    }
    return WeaponSegments::picture(grown);
}
}  // namespace

eng::render::SpritePtr picture() { return WeaponArtCache::get(&paintPicture); }

eng::GameObject* build() {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(core::WeaponId::drill)]);
    eng::GameObject* go = weaponRoot(core::WeaponId::drill, Mass, Striking::Yes);
    const std::vector<weapons::weapComp*> segments =
        WeaponSegments::build(*go, layout(), kSortingOrder, body::BodySettings::DamageTag);
    weapons::weaponPart* part =
        WeaponSegments::addBody(*go, body::hitEffector::create("hit " + name), DamageRes, PushForce);

    auto* weapon = go->AddComponent<weapons::Drill>();
    weapon->WeapType = core::WeaponId::drill;
    weapon->rb = go->GetComponent<eng::RigidBody2D>();
    weapon->weapPart = part;
    weapon->drillTurbo = turboFlame(*go);
    weapon->speedTurbo = SpeedTurbo;
    weapon->speedAttract = SpeedAttract;
    // The two rates have nearly the same ratio as the grown scale (0.03 / 0.013 and 0.68 / 0.3 are
    // both about 2.3). Change them together, or one axis will be full before the other.
    weapon->speedGrowthX = SpeedGrowthX;
    weapon->speedGrowthY = SpeedGrowthY;
    // Colliders are listed in the order WeaponSegments::build returned the segments.
    for (weapons::weapComp* s : segments) weapon->cl.emplace_back(s->GetComponent<eng::Collider2D>());
    return go;
}

}  // namespace content::DrillWeapon
