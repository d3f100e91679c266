/*
 * Assembles the shared pieces of a thrown weapon's template. roundBody makes the root with its
 * collider and picture, and fill then reads those components off the root into the ThrownWeapon,
 * so the root has to be complete first. picture adds its visual on a child object, while sparks
 * adds its own to the object it is given. The explosion builders do their work later: they look
 * the template up at the moment they are run.
 */
#include "content/weapons/ThrownParts.h"

#include "content/SoundAddresses.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace content::ThrownParts {

namespace {
const std::string kEffectsLayer = "Effects";
}

// The lambda holds a view and not the characters, so the text behind `address` must outlive the
// builder. An address with no template gives null when the builder runs.
eng::TemplateRegistry::Builder registered(std::string_view address) {
    return [address]() -> eng::GameObject* {
        const auto* b = eng::Engine::current().templates().find(address);
        return b ? (*b)() : nullptr;
    };
}

eng::TemplateRegistry::Builder scaledExplosion(float scale) {
    return [scale]() -> eng::GameObject* {
        eng::GameObject* holder = eng::GameObject::Create("blast");
        holder->transform().setLocalScale({scale, scale});
        // Without a registered explosion the holder is still returned, empty, so the caller gets
        // an object and not null.
        if (eng::GameObject* blast = registered(weapons::WeaponSettings::ExplosionTemplate)())
            blast->transform().SetParent(&holder->transform(), false);
        return holder;
    };
}

eng::GameObject* roundBody(core::WeaponId kind, float mass, float radius, eng::Vec2 centre, eng::render::SpritePtr sprite) {
    // Striking::No leaves the damage tag off the root, and with no scale given the root keeps the
    // one it was created with.
    eng::GameObject* go = weaponRoot(kind, mass, Striking::No);
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setOffset(centre);
    circle->setFriction(0.6f);
    go->AddComponent<eng::render::SpriteRenderer>(std::move(sprite))->setSortingOrder(SortingOrder);
    return go;
}

eng::render::SpriteRenderer* picture(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                                     eng::render::SpritePtr sprite, int order, float size) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->transform().setLocalPosition(at);
    go->transform().setLocalScale({size, size});
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(std::move(sprite));
    r->setSortingOrder(order);
    return r;
}

void fill(weapons::ThrownWeapon& weapon, eng::GameObject& go, core::WeaponId kind) {
    weapon.WeapType = kind;
    weapon.rb = go.GetComponent<eng::RigidBody2D>();
    weapon.cl = go.GetComponent<eng::Collider2D>();
    weapon.sp = go.GetComponent<eng::render::SpriteRenderer>();
    weapon.explodeSFXAddress = SoundAddresses::kExplosion;
}

eng::render::ParticleSystem* sparks(eng::GameObject& go, const eng::Color& from, const eng::Color& to, float rate,
                                    float speed, float size) {
    auto* ps = go.AddComponent<eng::render::ParticleSystem>();
    ps->main.startLifetime = eng::render::MinMaxCurve(0.15f, 0.35f);
    // Sparks start at anything from half to the full speed: 4 gives 2 to 4. Sizes are spread the
    // same way.
    ps->main.startSpeed = eng::render::MinMaxCurve(speed * 0.5f, speed);
    ps->main.startSize = eng::render::MinMaxCurve(size * 0.5f, size);
    ps->main.startColor = eng::render::MinMaxGradient(from, to);
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    // No spark outlives 0.35 seconds, so rates up to about 137 a second stay under this cap.
    ps->main.maxParticles = 48;
    ps->emission.rateOverTime = rate;
    ps->shape.shapeType = eng::render::ShapeType::Cone;
    ps->shape.angle = 35.f;
    ps->shape.radius = 0.05f;
    ps->sizeOverLifetime.enabled = true;
    // A spark shrinks from its starting size to nothing by the end of its life.
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName(kEffectsLayer);
    ps->setSortingOrder(SortingOrder + 2);
    return ps;
}

}  // namespace content::ThrownParts
