/*
 * Assembles the missile, the mini missile, the pod that carries mini missiles, and the rocket
 * fist. The three held weapons start from boxBody(), then receive their weapon component, which
 * ThrownParts::fill() sets up before the special parts are attached. A mini missile is built from
 * a bare object instead and returned inactive; pod() here and the remote in RemoteTemplates take
 * it as a child. Noses point down the local y axis, so thrust is negative and flames sit at
 * positive y.
 */
#include "content/weapons/RocketTemplates.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/RocketArt.h"
#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/rockets/MiniMissileBehavior.h"
#include "weapons/rockets/Missile.h"
#include "weapons/rockets/RocketPunch.h"
#include "weapons/rockets/miniMissile.h"

namespace content::RocketTemplates {

namespace {

using eng::Color;
using ThrownParts::SortingOrder;

// RemoteTemplates writes out the same pair for the remote's fuse, so a change here alone makes the
// two flames differ.
const Color kFlameFrom(1.f, 0.95f, 0.6f, 1.f), kFlameTo(1.f, 0.35f, 0.05f, 0.f);

// A weapon's root: a striking body of `mass` with a box collider, on the dropped weapons'
// layer, named after its kind, with its picture.
eng::GameObject* boxBody(core::WeaponId kind, float mass, eng::Vec2 size, eng::Vec2 offset, eng::render::SpritePtr picture) {
    // Striking::Yes sets these weapons apart from the remote and the teleporter, whose roots are
    // made with Striking::No.
    eng::GameObject* go = weaponRoot(kind, mass, Striking::Yes);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setOffset(offset);
    go->AddComponent<eng::render::SpriteRenderer>(std::move(picture))->setSortingOrder(SortingOrder);
    return go;
}

// A flame out of a nozzle at `at`, pointing back toward the hand, inactive.
eng::GameObject* flame(eng::GameObject& parent, eng::Vec2 at, float size) {
    eng::GameObject* f = eng::GameObject::Create("drillTurbo", &parent.transform());
    f->transform().setLocalPosition(at);
    // The sparks go on the flame object itself, where missile() looks for the particle system.
    // Spark and glow sizes both scale with `size`: the fist's 1.3 gives 0.338 and 0.585.
    ThrownParts::sparks(*f, kFlameFrom, kFlameTo, 90.f, 5.f, 0.26f * size);
    eng::render::SpriteRenderer* glow = ThrownParts::picture(*f, "glow", {0.f, 0.08f}, ThrownArt::glow(), SortingOrder + 1, 0.45f * size);
    glow->setColor(Color(1.f, 0.7f, 0.25f, 0.8f));
    f->SetActive(false);
    return f;
}

}  // namespace

eng::GameObject* missile(const MissileLook& look) {
    // The box spans y -0.81 to 0.49, so it covers the warhead and body but leaves the nozzle and
    // the fins' tips outside.
    eng::GameObject* go = boxBody(look.kind, HeldMass, {0.26f, 1.3f}, {0.f, -0.16f}, RocketArt::missile(look.body, look.stripe));
    go->GetComponent<eng::RigidBody2D>()->setBullet(true);
    go->GetComponent<eng::RigidBody2D>()->setDrag(MissileDrag);
    auto* m = go->AddComponent<weapons::Missile>();
    ThrownParts::fill(*m, *go, look.kind);
    // scaledExplosion() returns something callable, and it is stored here without being called;
    // fist() calls its own at once.
    m->explosionPrefab = ThrownParts::scaledExplosion(MissileBlastScale);
    m->firePrefab = ThrownParts::registered(weapons::WeaponSettings::FirePatchTemplate);
    m->IcePrefab = ThrownParts::registered(weapons::WeaponSettings::IceBlockTemplate);
    // The slots exist from the start with default entries, so the list can be indexed before a
    // fire is put in it.
    m->fire.resize(MissileSlots);
    // The flame starts just above the painted nozzle, which ends at 0.62.
    eng::GameObject* f = flame(*go, {0.f, 0.66f}, 1.f);
    m->drillTurbo = f;
    m->ps_Fuse = f->GetComponent<eng::render::ParticleSystem>();
    m->colFuse = eng::render::Gradient::TwoColor(kFlameFrom, kFlameTo);
    return go;
}

// The caller picks the layer: the pod passes DroppedWeapon, the remote Building. The caller also
// has to attach and later activate the object.
eng::GameObject* miniMissile(int layer) {
    eng::GameObject* go = eng::GameObject::Create("miniMissile");
    go->setLayer(layer);
    go->setTag(std::string(body::BodySettings::DamageTag));
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(MiniMass);
    body->setDrag(MiniDrag);
    body->setGravityScale(MiniGravity);
    body->setBullet(true);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    // With no offset the box spans -0.23 to 0.23, slightly inside the painted nose and fins.
    box->setSize({0.1f, 0.46f});
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(RocketArt::miniMissile());
    sprite->setSortingLayerName("Effects");
    sprite->setSortingOrder(SortingOrder);
    auto* reactor = go->AddComponent<eng::ConstantForce2D>();
    // The force is relative to the body, so turning the missile turns its thrust; the minus sign
    // drives it toward its nose.
    reactor->setRelativeForce({0.f, -MiniThrust});
    eng::GameObject* tail = eng::GameObject::Create("fuse", &go->transform());
    tail->transform().setLocalPosition({0.f, 0.26f});
    auto* fuse = ThrownParts::sparks(*tail, kFlameFrom, kFlameTo, 60.f, 3.f, 0.16f);

    auto* m = go->AddComponent<weapons::MiniMissileBehavior>();
    m->sp = sprite;
    m->rb = body;
    m->reactor = reactor;
    m->ps_Fuse = fuse;
    // Two blasts of separate scales are supplied, one for each of the component's explosion slots.
    m->explosionPrefab = ThrownParts::scaledExplosion(MiniBlastScale);
    m->explosionFastPrefab = ThrownParts::scaledExplosion(MiniFastBlastScale);
    m->firePrefab = ThrownParts::registered(weapons::WeaponSettings::FirePatchTemplate);
    m->IcePrefab = ThrownParts::registered(weapons::WeaponSettings::IceBlockTemplate);
    m->startFuserSFXAddress = SoundAddresses::kRocketStart;
    m->explodeSFXAddress = SoundAddresses::kExplosion;
    // It looks for fighters, and turns away from the ground, buildings and loose weapons.
    m->groundMask = (1u << core::PhysicsLayers::Default) | (1u << core::PhysicsLayers::Building) |
                    (1u << core::PhysicsLayers::DroppedWeapon);
    for (int l : core::PhysicsLayers::TeamFighter) m->groundMask |= 1u << l;
    // While inactive it is not pushed by its constant thrust, so it stays with its carrier.
    go->SetActive(false);
    return go;
}

eng::GameObject* pod(const PodLook& look) {
    eng::GameObject* go = boxBody(look.kind, HeldMass, {0.8f, 0.78f}, {0.f, -0.04f}, RocketArt::pod(look.body));
    auto* p = go->AddComponent<weapons::miniMissile>();
    ThrownParts::fill(*p, *go, look.kind);
    // This has to follow fill(), so that whatever explosion sound that call leaves is dropped.
    p->explodeSFXAddress.clear();
    p->colMissile = look.colMissile;
    p->colFuse = eng::render::Gradient::TwoColor(look.fuseFrom, look.fuseTo);
    p->knockback = PodKnockback;
    for (int i = 0; i < PodMissiles; ++i) {
        // For i = 0, 1, 2, 3 this gives x = -0.27, -0.09, 0.09, 0.27, the centres of the painted
        // tubes. A fifth missile would land at 0.45, outside the box, whose half width is 0.4.
        const eng::Vec2 at{-0.27f + 0.18f * static_cast<float>(i), -0.15f};
        eng::render::SpriteRenderer* loaded =
            ThrownParts::picture(*go, "loaded" + std::to_string(i), at, RocketArt::miniMissile(), SortingOrder + 1);
        // The same renderer goes into both lists, so a change made through one shows in the other.
        // One entry is added per turn, which keeps index i on the same tube here and in miniMiss.
        p->spMissile.emplace_back(loaded);
        p->overlays.emplace_back(loaded);
        eng::GameObject* mini = miniMissile(core::PhysicsLayers::DroppedWeapon);
        mini->transform().SetParent(&go->transform(), false);
        // Set after the parent, so the position is read in the pod's space and the live missile
        // lies exactly under its loaded picture.
        mini->transform().setLocalPosition(at);
        p->miniMiss.emplace_back(mini->GetComponent<weapons::MiniMissileBehavior>());
    }
    return go;
}

eng::GameObject* fist(const Color& body) {
    eng::GameObject* go = boxBody(core::WeaponId::rocket, HeldMass, {0.6f, 0.8f}, {0.f, 0.f}, RocketArt::fist(body));
    go->GetComponent<eng::RigidBody2D>()->setBullet(true);
    auto* r = go->AddComponent<weapons::RocketPunch>();
    ThrownParts::fill(*r, *go, core::WeaponId::rocket);
    r->drillTurbo = flame(*go, {0.f, 0.68f}, 1.3f);
    // The second pair of parentheses builds the blast now, so the fist carries one ready-made
    // explosion as a child instead of a way to make them.
    eng::GameObject* blast = ThrownParts::scaledExplosion(FistBlastScale)();
    blast->transform().SetParent(&go->transform(), false);
    // Switched off at once, so the blast does not run while the fist is still a template.
    blast->SetActive(false);
    r->explosion = blast;
    return go;
}

}  // namespace content::RocketTemplates
