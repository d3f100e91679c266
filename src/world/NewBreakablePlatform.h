#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/physics/Collision2D.h"
#include "world/PlatformLink.h"

namespace eng {
class BoxCollider2D;
class FixedJoint2D;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

class NewBreakManager;

// A plank drawn as a tiled sprite whose collider always matches the drawn size. For a moment
// after it is enabled it glues itself, by a joint that breaks under load, to a pooled breakable
// plank it touches; once ready, a hard enough contact splits it at the contact point along its
// long side, the second piece coming from the scene's pool, each piece keeping the share of the
// mass that matches its share of the length. Pieces under `minSize` are dropped; when both would
// be, the plank vanishes. Every weaker contact lowers the threshold.
class NewBreakablePlatform : public eng::Component {
public:
    // What a breaking contact and a weaker one take off the threshold.
    static constexpr float BreakWear = 10.f;
    static constexpr float WeakHitWear = 2.f;
    // The share of the length before the break point stays within these.
    static constexpr float MinRatio = 0.1f, MaxRatio = 0.9f;

    // Settings (map data).
    float breakForce = 500.f;
    float minSize = 0.5f;
    float breakDelay = 0.3f;
    float breakFixedJointForce = 500.f;

    eng::render::SpriteRenderer* rend = nullptr;
    eng::RigidBody2D* plankBody = nullptr;
    eng::BoxCollider2D* box = nullptr;
    eng::FixedJoint2D* joint = nullptr;
    bool ready = false;
    bool glued = false;
    PlatformLink<NewBreakablePlatform> partner;
    // Where a collision's first contact is read into, shared by every plank.
    static eng::ContactPoint2D contactBuffer;
    PlatformBrokenHandler OnPlatformBroken;
    eng::Vec2 initialSize{};
    bool spriteMissing = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnJointBreak2D(eng::Joint2D* broken) override;

    void fitCollider();
    void glueTo(NewBreakablePlatform* other, const eng::Collision2D& collision);
    void breakAt(eng::Vec2 worldPoint);
    // The handler a glued plank listens with on its partner's break event.
    void unlinkPlatform();
    void setReady() { ready = true; }

private:
    eng::Routine restoreTiling();
    // Ready again after breakDelay.
    void readyLater();
};

}  // namespace world
