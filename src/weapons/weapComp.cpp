#include "weapons/weapComp.h"

#include <algorithm>
#include <limits>
#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/weaponPart.h"

namespace weapons {

void weapComp::Awake() {
    connected = true;
    maxHp = hp;
    bc = GetComponent<eng::BoxCollider2D>();
    sp = GetComponent<eng::render::SpriteRenderer>();
    for (const eng::Ref<weapComp>& s : connectedPart) {
        weapComp* support = s.get();
        if (!support) continue;
        if (support == this) {
            // A template error: the links after it are not registered either.
            eng::Log::Error("weapon segment '", gameObject().name(), "' hangs on itself; its remaining links are ignored");
            break;
        }
        support->dependantPart.emplace_back(this);
    }
    eng::Transform* up = transform().parent();
    weaponBody = up ? up->gameObject().GetComponentInParent<weaponPart>() : nullptr;
    if (weaponPart* w = weaponBody.get()) {
        w->initParts();
        const int siblings = up->childCount();
        if (eng::RigidBody2D* body = w->rb.get(); body && siblings > 0) massShare = body->mass() / static_cast<float>(siblings);
    }
}

void weapComp::isConnected(eng::Vec2 impulse, eng::Transform* parent) {
    for (const eng::Ref<weapComp>& s : connectedPart)
        if (const weapComp* support = s.get(); support && support != this && support->connected) return;
    destroyPart(impulse, parent);
}

void weapComp::destroyPart(eng::Vec2 impulse, eng::Transform* parent) {
    if (!connected) return;
    connected = false;
    // 2. See-through, behind the weapon.
    if (eng::render::SpriteRenderer* r = sp.get()) {
        eng::Color c = r->color();
        c.a = BrokenAlpha;
        r->setColor(c);
        r->setSortingOrder(BrokenSortingOrder);
    }
    // 3-4. Out of the weapon's body, counting as ground.
    gameObject().SetActive(false);
    transform().SetParent(parent, true);
    gameObject().SetActive(true);
    gameObject().setTag(std::string(body::BodySettings::GroundTag));
    gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    // 5. On its own: a falling body of its own, which later freezes and vanishes.
    weaponPart* w = weaponBody.get();
    eng::Transform* piece = parent ? parent : &transform();
    if (!parent && !GetComponent<eng::RigidBody2D>()) {
        auto* body = gameObject().AddComponent<eng::RigidBody2D>();
        debrisBody = body;
        body->setMass(massShare > 0.f ? massShare : FallbackDebrisMass);
        if (w && w->debris) body->setSharedMaterial(w->debris);
        Invoke(std::string(WeaponSettings::CallFreezeDebris), DebrisLifetime, [this] { freezeDebris(); });
    }
    // 6. The fire where it broke.
    if (w && w->fireVfx) w->lightFire(transform().position(), piece);
    // 7. The weapon is lighter.
    if (w)
        if (eng::RigidBody2D* body = w->rb.get())
            body->setMass(eng::Mathf::Clamp(body->mass() - massShare / MassLossDivisor, MinBodyMass, MaxBodyMass));
    // 8. What hangs on nothing now falls with this piece.
    for (const eng::Ref<weapComp>& d : dependantPart)
        if (weapComp* dependant = d.get()) dependant->isConnected(impulse, piece);
    // The push comes once the whole piece hangs on its body (a spin given before the others joined
    // would turn into speed as its centre moved). The impulse handed over is the weapon's
    // velocity: the piece takes its own share of that momentum, so it leaves at the speed the
    // weapon had (the whole weapon's push on a piece a few times lighter would throw it several
    // times faster than anything around it).
    if (eng::RigidBody2D* body = debrisBody.get(); body && !parent) {
        const float mass = body->mass();
        body->AddForce(impulse * mass, eng::ForceMode2D::Impulse);
        body->AddTorque(impulse.x / SpinDivisor * mass, eng::ForceMode2D::Impulse);
    }
    destroyedPart.invoke();
}

void weapComp::colorUpdate() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r) return;
    const float x = maxHp != 0 ? eng::Mathf::Clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.f, 1.f) : 0.f;
    r->setColor(eng::Color(1.f, x, x, 1.f));
}

void weapComp::takeLoss(int32_t loss) {
    const int32_t next = static_cast<int32_t>(hp) - loss;
    hp = static_cast<int16_t>(std::clamp<int32_t>(next, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void weapComp::freezeDebris() {
    if (eng::RigidBody2D* body = debrisBody.get()) body->setSimulated(false);
    // The whole piece vanishes: the segments that fell with this one hang under it and would
    // otherwise stay drawn where the frozen body stopped.
    for (eng::render::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true)) r->setEnabled(false);
}

}  // namespace weapons
