/*
 * Turns a bullet's hit into the effect of its element. initBullet sets the element and, for the
 * two explosive ones, prepares an inactive explosion that later hits reuse; ice and fire take an
 * idle block from elementManager or instantiate one at the hit. `vel` holds the velocity sampled
 * at the last physics step and feeds the bounce, the push and the ice offset. `createdElement`
 * stops further hits until the bullet is enabled again.
 */
#include "weapons/destroyOnHit.h"

#include "body/BodySettings.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/elementManager.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"

namespace weapons {

void destroyOnHit::initBullet(eng::Color colour, BulletElement element) {
    type = element;
    if (eng::render::SpriteRenderer* s = sp.get()) s->setColor(colour);
    if (element == BulletElement::explosion || element == BulletElement::bounceExplosion) {
        if (!impact && explosionPrefab) {
            eng::GameObject* ex = eng::Instantiate(explosionPrefab);
            ex->transform().setLocalScale({ExplosionScale, ExplosionScale});
            ex->SetActive(false);
            impact = ex;
            ownExplosion_ = ex;
        }
        // A collision uses this up; another initBullet call gives a reused bullet its bounce back.
        if (element == BulletElement::bounceExplosion) bounce = true;
    }
}

// The int overload takes bare numbers, so the build stops if explosion no longer matches the
// number the body code uses.
static_assert(body::PooledBullet::ExplosionElement == static_cast<int>(BulletElement::explosion));

void destroyOnHit::initBullet(const eng::Color& colour, int element) {
    // The range test relies on explosion being the lowest element and bounceExplosion the highest.
    if (element < static_cast<int>(BulletElement::explosion) || element > static_cast<int>(BulletElement::bounceExplosion)) {
        eng::Log::Warn("destroyOnHit: no bullet element ", element, "; it explodes");
        element = static_cast<int>(BulletElement::explosion);
    }
    initBullet(colour, static_cast<BulletElement>(element));
}

void destroyOnHit::Start() {
    if (eng::RigidBody2D* body = rb.get()) vel = body->velocity();
}

void destroyOnHit::FixedUpdate() {
    // Contact may already have changed the body's velocity when the collision callback runs, so
    // the callback reads this sample instead.
    if (eng::RigidBody2D* body = rb.get()) vel = body->velocity();
}

void destroyOnHit::OnEnable() { createdElement = false; }
void destroyOnHit::OnDisable() { createdElement = false; }

void destroyOnHit::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (createdElement) return;
    if (bounce) {
        bounce = false;
        const eng::Vec2 d = vel.normalized();
        const eng::Vec2 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : eng::Vec2{};
        // Mirrors the direction about the contact normal: d (0.6, -0.8) on n (0, 1) has dot -0.8
        // and gives (0.6, 0.8). Without a contact n is zero and the bullet keeps its direction.
        const eng::Vec2 r = (d - n * (2.f * eng::Vec2::Dot(d, n))).normalized();
        if (eng::RigidBody2D* body = rb.get()) body->setVelocity(r * BounceSpeed);
        return;
    }
    hit(collision);
}

void destroyOnHit::hit(const eng::Collision2D& collision) {
    gameObject().SetActive(false);
    // Adds the bullet's whole velocity whatever the masses: a body at (2, 0) hit at (30, 0) leaves
    // at (32, 0).
    if (eng::RigidBody2D* other = collision.rigidbody) other->setVelocity(other->velocity() + vel);
    const eng::Vec2 at = transform().position();
    switch (type) {
        case BulletElement::ice: impact = iceImpact(collision, at); break;
        case BulletElement::fire: impact = fireImpact(at); break;
        case BulletElement::explosion:
        case BulletElement::bounceExplosion:
            if (eng::GameObject* ex = impact.get()) {
                // The blast meets whom the bullet met: the other sides of its shooter.
                ex->setLayer(gameObject().layer());
                ex->transform().setPosition(at);
            }
            break;
    }
    if (eng::GameObject* effect = impact.get()) effect->SetActive(true);
    // Set after the switch-off above, because OnDisable clears the flag.
    createdElement = true;
}

eng::GameObject* destroyOnHit::iceImpact(const eng::Collision2D& collision, eng::Vec2 at) {
    elementManager* elements = elementManager::Instance.get();
    eng::GameObject* go = nullptr;
    // An idle block is preferred to a new one; with neither, null is returned and hit shows no
    // effect.
    if (iceBloc* idle = elements ? elements->firstIce() : nullptr) go = &idle->gameObject();
    else if (IcePrefab) go = eng::Instantiate(IcePrefab);
    if (!go) return nullptr;
    eng::Transform& t = go->transform();
    t.setLocalScale({IceScale, IceScale});
    t.Rotate(eng::Random::Range(-IceTurn, IceTurn));
    const bool offset = collision.gameObject && collision.gameObject->tag() == body::BodySettings::IceOffsetTag;
    // The offset is one unit along the flight: a hit at (5, 2) with `vel` (0, -30) puts the ice at
    // (5, 1).
    t.setPosition(offset ? at + vel.normalized() : at);
    return go;
}

eng::GameObject* destroyOnHit::fireImpact(eng::Vec2 at) {
    elementManager* elements = elementManager::Instance.get();
    eng::GameObject* go = nullptr;
    if (firebloc* idle = elements ? elements->firstFire() : nullptr) go = &idle->gameObject();
    else if (firePrefab) go = eng::Instantiate(firePrefab);
    if (!go) return nullptr;
    go->transform().setLocalScale({fireSize, fireSize});
    go->transform().setPosition(at);
    return go;
}

// Destroys only the explosion this bullet made; `impact` may point to an ice or fire block shared
// through elementManager.
void destroyOnHit::OnDestroy() {
    if (eng::GameObject* ex = ownExplosion_.get()) eng::Destroy(ex);
}

}  // namespace weapons
