#pragma once
#include "body/PooledBullet.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "weapons/BulletElement.h"

namespace eng {
class GameObject;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons {

// A pooled bullet (also the face a fighter's appearance object holds its pool through). Its owner arms it once with initBullet when it fills its pool, then fires it
// by switching it on. On its first contact it switches itself off and leaves its element there:
// its own explosion, a fire patch or an ice block (the last two from the match's idle lists, or
// new from the templates when a list is empty). A bounceExplosion bullet first bounces once.
class destroyOnHit : public body::PooledBullet {
public:
    // The speed of the single bounce.
    static constexpr float BounceSpeed = 30.f;
    // The explosion object's scale as made (its picture sets its own size as it grows).
    static constexpr float ExplosionScale = 9.610458f;
    // An ice block made by a bullet.
    static constexpr float IceScale = 0.6f;
    static constexpr float IceTurn = 360.f;

    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::RigidBody2D> rb;
    // The body's velocity as of the last physics step.
    eng::Vec2 vel{};
    BulletElement type = BulletElement::explosion;
    // The next contact bounces.
    bool bounce = false;
    float fireSize = 0.25f;
    // The hit effect has been made since the bullet was last switched on.
    bool createdElement = false;
    eng::TemplateRegistry::Builder explosionPrefab;
    eng::TemplateRegistry::Builder firePrefab;
    eng::TemplateRegistry::Builder IcePrefab;
    // The effect of the current or last hit (the bullet's own explosion for the exploding kinds).
    eng::Ref<eng::GameObject> impact;

    // Colours the bullet and sets its element; the exploding kinds get their explosion object
    // (unless the template gave one), the bouncing kind its bounce.
    void initBullet(eng::Color colour, BulletElement element);
    // The same for a pool that names the element by its number (an appearance object's pool).
    void initBullet(const eng::Color& colour, int element) override;

    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;

private:
    void hit(const eng::Collision2D& collision);
    eng::GameObject* iceImpact(const eng::Collision2D& collision, eng::Vec2 at);
    eng::GameObject* fireImpact(eng::Vec2 at);
    // The explosion made by initBullet (destroyed with the bullet).
    eng::Ref<eng::GameObject> ownExplosion_;
};

}  // namespace weapons
