/*
 * Makes the pieces that the gun builders put together. gunObject makes the root with its collider,
 * the muzzle and gauge functions hang child objects on it, and fillGun then copies the pointers to
 * these into a gun component already added to that root. The pieces travel as plain structs, in
 * which a null member stands for a piece the gun does not have.
 */
#include "content/weapons/GunParts.h"

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/AimRay.h"
#include "content/weapons/GunArt.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/GunBase.h"

namespace content::GunParts {

eng::TemplateRegistry::Builder registeredTemplate(std::string_view address) {
    // The lambda keeps its own string, since the characters behind the view may be gone by the
    // time it runs. The lookup is repeated on each call, and an address with nothing registered
    // gives null, which the caller has to check.
    return [name = std::string(address)]() -> eng::GameObject* {
        const auto* b = eng::Engine::current().templates().find(name);
        return b ? (*b)() : nullptr;
    };
}

eng::render::SpriteRenderer* child(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                                   eng::render::SpritePtr picture, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->transform().setLocalPosition(at);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(std::move(picture));
    r->setSortingOrder(order);
    return r;
}

eng::GameObject* gunObject(core::WeaponId kind, float mass, eng::Vec2 size, eng::Vec2 offset) {
    eng::GameObject* go = weaponRoot(kind, mass, Striking::Yes);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setOffset(offset);
    return go;
}

Muzzle muzzle(eng::GameObject& gun, eng::Vec2 at) {
    Muzzle m;
    m.shotPoint = eng::GameObject::Create("shotPoint", &gun.transform());
    m.shotPoint->transform().setLocalPosition(at);
    return m;
}

Muzzle muzzleWithRay(eng::GameObject& gun, eng::Vec2 at, const eng::Color& ray) {
    Muzzle m = muzzle(gun, at);
    // The ray is a child of the muzzle point and not of the gun, so it starts at the muzzle
    // without a position of its own.
    m.targetRay = eng::GameObject::Create("targetRay", &m.shotPoint->transform());
    // Drawn from its first frame on at the length it reaches then.
    m.targetRay->transform().setLocalScale({AimRayWidth, 0.f});
    m.targetRay->AddComponent<eng::render::SpriteRenderer>(GunArt::ray())->setColor(ray);
    auto* aim = m.targetRay->AddComponent<AimRay>();
    aim->length = AimRayLength;
    aim->stopMask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
    return m;
}

// Both bars get the same size and place, with full one sorting order above empty, so the
// background appears where the full bar has shrunk away. The holder scales sideX and height: a
// sideX of 0.55 puts the bars 0.55 * 0.32 = 0.176 units from the holder's place.
Gauge gauge(eng::GameObject& gun, eng::Vec2 at, float sideX, float height) {
    eng::GameObject* holder = eng::GameObject::Create("gauge", &gun.transform());
    holder->transform().setLocalPosition(at);
    holder->transform().setLocalScale({GaugeHolderScale, GaugeHolderScale});
    Gauge g;
    g.empty = child(*holder, "spNoBullet", {sideX, 0.f}, GunArt::bar(GaugeWidth, height), SortingOrder + 1);
    g.empty->setColor({0.08f, 0.08f, 0.1f, 0.85f});
    g.full = child(*holder, "spBullet", {sideX, 0.f}, GunArt::bar(GaugeWidth, height), SortingOrder + 2);
    return g;
}

void fillGun(weapons::GunBase& gun, core::WeaponId kind, eng::render::SpriteRenderer* picture, const Muzzle& muzzle,
             const Gauge& gauge, float speedBullet, float knockback) {
    eng::GameObject& go = gun.gameObject();
    gun.WeapType = kind;
    gun.rb = go.GetComponent<eng::RigidBody2D>();
    // Looked up on the gun's own object, so the box collider that gunObject adds must be there
    // before fillGun runs.
    gun.cl = go.GetComponent<eng::BoxCollider2D>();
    gun.sp = picture;
    gun.spBullet = gauge.full;
    gun.spNoBullet = gauge.empty;
    gun.shotPoint = muzzle.shotPoint;
    gun.targetRay = muzzle.targetRay;
    gun.speedBullet = speedBullet;
    gun.knockback = knockback;
    gun.shotSFXAddress = SoundAddresses::kShot;
}

}  // namespace content::GunParts
