/*
 * Assembles two handheld weapons as object trees: a remote carrying a beacon and a stock of mini
 * missiles, and a teleporter carrying a flash and a pod. Both start from handheld(), which must
 * run first because the weapon component is then given the body, collider or picture found on that
 * root. The beacon, missiles, flash and pod are built in advance as inactive children, and the
 * component keeps pointers to them or to their bodies.
 */
#include "content/weapons/RemoteTemplates.h"

#include <string>

#include "content/SoundAddresses.h"
#include "content/weapons/RocketArt.h"
#include "content/weapons/RocketTemplates.h"
#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/destroyInTime.h"
#include "weapons/rockets/MiniMissileBehavior.h"
#include "weapons/rockets/telecomm.h"
#include "weapons/rockets/teleporter.h"
#include "weapons/spAlphaDis.h"

namespace content::RemoteTemplates {

namespace {

using eng::Color;
using core::PhysicsLayers;
using ThrownParts::SortingOrder;

// The end colour has zero opacity, so the fuse fades out while it turns from pale yellow to
// orange.
const Color kFlameFrom(1.f, 0.95f, 0.6f, 1.f), kFlameTo(1.f, 0.35f, 0.05f, 0.f);

// The layer must be 0 to 31; layer 3, for example, gives 8.
uint32_t bit(int layer) { return 1u << layer; }
// The ground and the buildings.
uint32_t scenery() { return bit(PhysicsLayers::Default) | bit(PhysicsLayers::Building); }
uint32_t fighters() {
    uint32_t m = 0;
    for (int l : PhysicsLayers::TeamFighter) m |= bit(l);
    return m;
}

// weaponRoot() supplies the rigid body that remote() and teleporter() look up later; only the box
// and the picture are added here.
eng::GameObject* handheld(core::WeaponId kind, eng::Vec2 size, eng::Vec2 offset, eng::render::SpritePtr picture) {
    eng::GameObject* go = weaponRoot(kind, HeldMass, Striking::No);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setOffset(offset);
    go->AddComponent<eng::render::SpriteRenderer>(std::move(picture))->setSortingOrder(SortingOrder);
    return go;
}

// A flash of light that fades from the colour's opacity to nothing and goes out by itself,
// inactive. Each time it is shown again it starts bright.
eng::GameObject* flash(eng::GameObject& parent, const Color& colour, float size) {
    eng::GameObject* f = eng::GameObject::Create("flash", &parent.transform());
    eng::render::SpriteRenderer* glow = ThrownParts::picture(*f, "glow", {}, ThrownArt::glow(), SortingOrder + 2, size);
    glow->setColor(colour);
    glow->setSortingLayerName("Effects");
    auto* fade = f->AddComponent<weapons::spAlphaDis>();
    fade->sp = glow;
    // The fade starts at the colour's own opacity: the teleporter's 0.9 has fallen to 0.45
    // halfway.
    fade->shapeEx = eng::render::AnimationCurve::Linear(0.f, colour.a, 1.f, 0.f);
    // Its last shown step (the one before it goes out) is one step short of clear.
    fade->speed = 1.f / static_cast<float>(FlashSteps - 1);
    f->AddComponent<weapons::destroyInTime>()->destroyTime = FlashSteps;
    f->SetActive(false);
    return f;
}

eng::GameObject* beacon(eng::GameObject& parent) {
    eng::GameObject* go = eng::GameObject::Create("beacon", &parent.transform());
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(0.4f);
    body->setGravityScale(BeaconGravity);
    // At speed 26 the beacon crosses its own width of 0.26 in a hundredth of a second, so it needs
    // continuous collision to keep it from passing through thin walls.
    body->setBullet(true);
    go->AddComponent<eng::CircleCollider2D>()->setRadius(0.13f);
    go->AddComponent<eng::render::SpriteRenderer>(RocketArt::beacon())->setSortingOrder(SortingOrder);
    auto* blink = ThrownParts::sparks(*go, Color(1.f, 0.5f, 0.4f, 1.f), Color(1.f, 0.1f, 0.1f, 0.f), 14.f, 0.6f, 0.2f);
    blink->shape.angle = 180.f;
    // Inactive, it neither draws nor collides while the remote is merely held.
    go->SetActive(false);
    return go;
}

}  // namespace

eng::GameObject* remote(const RemoteLook& look) {
    eng::GameObject* go = handheld(look.kind, {0.34f, 0.92f}, {0.f, 0.12f}, RocketArt::remote(look.body));
    auto* t = go->AddComponent<weapons::telecomm>();
    t->WeapType = look.kind;
    t->rb = go->GetComponent<eng::RigidBody2D>();
    t->cl = go->GetComponent<eng::Collider2D>();
    t->missileType = look.missileType;
    // The two masks differ: layerCol takes in the fighters as well as the scenery, layerPos the
    // scenery alone.
    t->layerCol = scenery() | fighters();
    t->layerPos = scenery();
    t->speedBullet = BeaconSpeed;
    t->colButton = look.colButton;
    t->colMissile = look.colMissile;
    t->colFuse = eng::render::Gradient::TwoColor(kFlameFrom, kFlameTo);
    t->shotSFXAddress = SoundAddresses::kBeaconShot;

    // The aiming light at the antenna's tip is the muzzle.
    eng::GameObject* aim = eng::GameObject::Create("shotPoint", &go->transform());
    // This is the antenna's tip in RocketArt's picture, so the two must move together.
    aim->transform().setLocalPosition({0.08f, -0.6f});
    eng::render::SpriteRenderer* light = ThrownParts::picture(*aim, "light", {}, ThrownArt::glow(), SortingOrder + 2, 0.35f);
    light->setColor(Color(1.f, 0.2f, 0.15f, 0.9f));
    aim->SetActive(false);
    t->shotPoint = aim;

    // The button sits in the gap the picture leaves between keypad and screen, one sorting step
    // above it.
    eng::render::SpriteRenderer* button = ThrownParts::picture(*go, "button", {0.f, 0.08f}, RocketArt::button(), SortingOrder + 1);
    t->sp = button;
    eng::GameObject* buttonLight = eng::GameObject::Create("buttonLight", &button->gameObject().transform());
    // The sparks end in the button's own colour at zero opacity, so they fade without changing
    // hue.
    t->ps = ThrownParts::sparks(*buttonLight, look.colButton, Color(look.colButton.r, look.colButton.g, look.colButton.b, 0.f),
                                8.f, 0.4f, 0.12f);

    // The body is found although beacon() has left its object inactive.
    t->Bullet = beacon(*go)->GetComponent<eng::RigidBody2D>();
    for (int i = 0; i < StrikeMissiles; ++i) {
        eng::GameObject* mini = RocketTemplates::miniMissile(PhysicsLayers::Building);
        // Passing false keeps the local position, so the missiles wait at the remote's own origin.
        mini->transform().SetParent(&go->transform(), false);
        t->miniMiss.emplace_back(mini->GetComponent<weapons::MiniMissileBehavior>());
    }
    return go;
}

eng::GameObject* teleporter(const Color& body, const Color& glow) {
    eng::GameObject* go = handheld(core::WeaponId::teleporter, {0.42f, 0.9f}, {0.f, 0.02f}, RocketArt::teleporter(body, glow));
    auto* t = go->AddComponent<weapons::teleporter>();
    t->WeapType = core::WeaponId::teleporter;
    t->rb = go->GetComponent<eng::RigidBody2D>();
    t->sp = go->GetComponent<eng::render::SpriteRenderer>();
    t->layerCol = scenery();
    t->speedTelep = PodSteering;
    t->shotPoint = flash(*go, Color(glow.r, glow.g, glow.b, 0.9f), 2.2f);

    eng::GameObject* pod = eng::GameObject::Create("telep", &go->transform());
    pod->setLayer(PhysicsLayers::Building);
    auto* podBody = pod->AddComponent<eng::RigidBody2D>();
    podBody->setMass(PodMass);
    // Under linear drag a steady steering force levels off at force / (mass * drag), here 30 / (1
    // * 1) = 30 units a second; changing one of the three changes the top speed.
    podBody->setDrag(PodDrag);
    podBody->setGravityScale(0.f);
    podBody->setBullet(true);
    auto* ball = pod->AddComponent<eng::CircleCollider2D>();
    ball->setRadius(PodRadius);
    // A head-on hit at speed 10 on a less bouncy surface sends the pod back at about 8.
    ball->setBounciness(0.8f);
    auto* picture = pod->AddComponent<eng::render::SpriteRenderer>(RocketArt::teleportPod(glow));
    picture->setSortingLayerName("Effects");
    picture->setSortingOrder(SortingOrder);
    auto* trail = ThrownParts::sparks(*pod, Color(1.f, 1.f, 1.f, 0.9f), Color(glow.r, glow.g, glow.b, 0.f), 50.f, 1.f, 0.3f);
    trail->shape.angle = 180.f;
    pod->SetActive(false);
    t->telep = podBody;
    return go;
}

}  // namespace content::RemoteTemplates
