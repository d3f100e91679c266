/*
 * Builds the bomb, the grenade and the grenade's shrapnel as ready objects. Both weapons start
 * from a round body, add their component and let ThrownParts::fill set the common fields before
 * their own are set. They differ in their blast: the bomb stores a factory for it, while the
 * grenade carries a finished, inactive one as a child.
 */
#include "content/weapons/BombTemplates.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/destroyInTime.h"
#include "weapons/thrown/Bomb.h"
#include "weapons/thrown/Grenade.h"

namespace content::BombTemplates {

namespace {
using eng::Color;
using ThrownParts::SortingOrder;
}  // namespace

eng::GameObject* bomb(const BombLook& look) {
    eng::GameObject* go = ThrownParts::roundBody(look.kind, HeldMass, BombRadius, {}, ThrownArt::bomb(look.body));
    auto* b = go->AddComponent<weapons::Bomb>();
    ThrownParts::fill(*b, *go, look.kind);
    b->explosionTemplate = ThrownParts::scaledExplosion(BombBlastScale);
    b->fireTemplate = ThrownParts::registered(weapons::WeaponSettings::FirePatchTemplate);
    b->iceTemplate = ThrownParts::registered(weapons::WeaponSettings::IceBlockTemplate);
    // Creates the slots only; nothing is put into them here.
    b->elementalExplosion.resize(BombSlots);
    b->fuseSFXAddress = SoundAddresses::kFuse;
    b->col = look.col;
    b->colFuse = eng::render::Gradient::TwoColor(look.fuseFrom, look.fuseTo);

    // The fuse burns at the tip of its cord.
    eng::GameObject* fuse = eng::GameObject::Create("fuse", &go->transform());
    fuse->transform().setLocalPosition({0.14f, 0.6f});
    b->ps_Fuse = ThrownParts::sparks(*fuse, look.fuseFrom, look.fuseTo, 30.f, 1.6f, 0.12f);
    if (look.icon) {
        eng::render::SpriteRenderer* icon = ThrownParts::picture(*go, "icon", {0.f, -0.04f}, ThrownArt::bombIcon(), SortingOrder + 1);
        b->spIcon = icon;
        // Each sprite laid over the shell is also entered in overlays, the icon only when the look
        // asks for one. A further sprite on the shell belongs there too.
        b->overlays.emplace_back(icon);
    }
    // Armed: a red warning light pulses on its shell.
    eng::render::SpriteRenderer* light =
        ThrownParts::picture(*go, "indicExplosion", {0.f, 0.f}, ThrownArt::glow(), SortingOrder + 1, 0.9f);
    light->setColor(Color(1.f, 0.15f, 0.1f, 0.55f));
    b->overlays.emplace_back(light);
    // Keeps the light's object, not its renderer, since the whole object is switched on and off.
    b->indicExplosion = &light->gameObject();
    light->gameObject().SetActive(false);
    return go;
}

// One loose fragment with the striking tag. It comes out active and carries its own lifetime of
// ShrapnelSteps, so whoever spawns it needn't remove it.
eng::GameObject* shrapnelPiece() {
    eng::GameObject* go = eng::GameObject::Create("shrapnel");
    go->setTag(std::string(body::BodySettings::DamageTag));
    go->setLayer(core::PhysicsLayers::Building);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(0.3f);
    // At a radius of 0.07 a fast piece could pass through a thin collider between two steps;
    // bullet mode sweeps its path instead.
    body->setBullet(true);
    body->setGravityScale(0.3f);
    go->AddComponent<eng::CircleCollider2D>()->setRadius(0.07f);
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(ThrownArt::shrapnel());
    sprite->setSortingLayerName("Effects");
    sprite->setSortingOrder(SortingOrder);
    auto* trail = ThrownParts::sparks(*go, Color(1.f, 0.9f, 0.5f, 0.9f), Color(1.f, 0.4f, 0.1f, 0.f), 0.f, 0.2f, 0.1f);
    // Particles come by distance, three for each unit travelled, so the trail is equally dense at
    // any speed and stops when the piece rests.
    trail->emission.rateOverDistance = 3.f;
    go->AddComponent<weapons::destroyInTime>()->destroyTime = ShrapnelSteps;
    return go;
}

eng::GameObject* grenade(const Color& body) {
    eng::GameObject* go = ThrownParts::roundBody(core::WeaponId::grenade, HeldMass, 0.3f, {0.f, -0.05f}, ThrownArt::grenade(body));
    auto* g = go->AddComponent<weapons::Grenade>();
    ThrownParts::fill(*g, *go, core::WeaponId::grenade);
    // The second pair of parentheses runs the factory at once, so the blast exists before the
    // grenade is thrown.
    eng::GameObject* blast = ThrownParts::scaledExplosion(GrenadeBlastScale)();
    blast->transform().SetParent(&go->transform(), false);
    blast->SetActive(false);
    g->explosion = blast;
    g->shrapnelTemplate = [] { return shrapnelPiece(); };
    // One piece is built in advance and kept hidden under the grenade; shrapnelTemplate can make
    // more.
    eng::GameObject* first = shrapnelPiece();
    first->transform().SetParent(&go->transform(), false);
    first->SetActive(false);
    // The resize has to come before slot 0 is written, and ShrapnelPieces must be at least 1. The
    // other slots stay empty here.
    g->shrapnle.resize(ShrapnelPieces);
    g->shrapnle[0] = first->GetComponent<eng::RigidBody2D>();
    return go;
}

}  // namespace content::BombTemplates
