/*
 * Assembles the hammer's game object and its picture from one table of segments. build takes a
 * root that already carries a rigid body, adds boxes, a sprite and a spark child, and hands
 * pointers to them to a weapons::hammer component. layout feeds both the drawing and the
 * colliders, so changing a segment there moves what is seen and what is hit together.
 */
#include "content/weapons/HammerWeapon.h"

#include <memory>
#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "core/soundReceip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/melee/hammer.h"

namespace content::HammerWeapon {

namespace {
using eng::Color;
const Color kHandle{0.5f, 0.33f, 0.2f};
const Color kIron{0.45f, 0.47f, 0.52f};
const Color kBand{0.3f, 0.3f, 0.34f};
constexpr int kSortingOrder = 15;

// Returns the component rather than its object, because build hands it to the weapon as ps.
eng::render::ParticleSystem* spinSparks(eng::GameObject& hammer) {
    eng::GameObject* go = eng::GameObject::Create("sparks", &hammer.transform());
    go->transform().setLocalPosition({0.f, 0.2f});
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.2f);
    ps->main.startSpeed = eng::render::MinMaxCurve(1.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.05f, 0.12f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.9f, 0.4f, 1.f), Color(1.f, 0.55f, 0.15f, 1.f));
    // World space leaves sparks where they were born, so they trail behind a swinging head instead
    // of turning with it.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 40;
    // Both rates are zero, so the system loops without giving anything off until a rate is raised
    // or particles are emitted by call.
    ps->emission.rateOverTime = eng::render::MinMaxCurve(0.f);
    ps->emission.rateOverDistance = eng::render::MinMaxCurve(0.f);
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.4f;
    ps->setSortingLayerName("Effects");
    ps->setSortingOrder(30);
    return ps;
}

// The two clang variants are made on the first call and kept in a static, so all hammers share one
// receipt; it is const so that no hammer can change it for the others.
std::shared_ptr<const core::soundReceip> clangs() {
    static const std::shared_ptr<const core::soundReceip> kClangs = [] {
        auto r = std::make_shared<core::soundReceip>();
        r->sounds.push_back(SoundSynth::makeDeferredClip(SoundRecipes::clang(0)));
        r->sounds.push_back(SoundSynth::makeDeferredClip(SoundRecipes::clang(1)));
        return r;
    }();
    return kClangs;
}
}  // namespace

// Order matters: build picks its boxes by index, 0 for the handle and 2 for the head, so a segment
// inserted before either one shifts the colliders.
const WeaponSegments::Layout& layout() {
    static const WeaponSegments::Layout kLayout = {
        {"handle", {0.f, 2.5f}, {0.4f, 4.f}, 1, kHandle, {}},
        {"band", {0.f, 1.f}, {0.55f, 0.4f}, 1, kBand, {}},
        {"head", {0.f, 0.1f}, {2.6f, 1.6f}, 1, kIron, {}},
    };
    return kLayout;
}

// This picture stands alone and needs Scale itself; in build the root is given Scale, so the
// sprite there is drawn without it.
eng::render::SpritePtr picture() { return WeaponSegments::picture(layout(), Scale); }

eng::GameObject* build() {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(core::WeaponId::hammer)]);
    eng::GameObject* go = weaponRoot(core::WeaponId::hammer, Mass, Striking::Yes, Scale);
    auto* body = go->GetComponent<eng::RigidBody2D>();
    // The band gets no box. The handle spans y 0.5 to 4.5 and the head -0.7 to 0.9, so the two
    // boxes overlap and leave no gap behind the band.
    for (const WeaponSegments::Segment& s : {layout()[0], layout()[2]}) {
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->setSize(s.size);
        box->setOffset(s.centre);
    }
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(WeaponSegments::picture(layout()));
    sprite->setSortingOrder(kSortingOrder);

    auto* weapon = go->AddComponent<weapons::hammer>();
    weapon->WeapType = core::WeaponId::hammer;
    weapon->rb = body;
    weapon->sp = sprite;
    weapon->colforce = Colforce;
    weapon->hitEffect = body::hitEffector::create("hit " + name);
    weapon->punchSound = clangs();
    weapon->ps = spinSparks(*go);
    weapon->pushForce = PushForce;
    weapon->size = Size;
    return go;
}

}  // namespace content::HammerWeapon
