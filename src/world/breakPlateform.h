#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/PlatformLink.h"

namespace eng {
class FixedJoint2D;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

class breakManager;

// A plank that glues itself by its fixed joint to the first breakable plank it touches and snaps
// in two where a hard enough contact hits it: it keeps the share right of the break point and a
// piece from the scene's pool (or made from the pool's template) takes the share left of it.
// Every weaker contact lowers the threshold a little. The plank's length is its local x scale
// (its picture is one unit long at scale 1). Pieces shorter than a unit, or than they are thick,
// go back to the pool.
class breakPlateform : public eng::Component {
public:
    // Breakable this long after creation and after every split; glueable this long after letting go.
    static constexpr float ArmDelay = 0.3f;
    static constexpr float ConnectWindow = 0.3f;
    // What a contact under the threshold takes off it.
    static constexpr float WeakHitWear = 2.f;
    // The share of the length left of the break point stays within these.
    static constexpr float MinRatio = 0.1f, MaxRatio = 0.9f;
    // A piece shorter than this (or than it is thick) is put away.
    static constexpr float MinPieceLength = 1.f;

    eng::render::SpriteRenderer* sp = nullptr;
    float breakPointRatio = 0.f;
    eng::RigidBody2D* rb = nullptr;
    // Threshold on the squared relative speed of a contact.
    float breakForce = 500.f;
    eng::Vec2 endPlat1{};
    eng::Vec2 endPlat2{};
    eng::Vec2 breakPoint{};
    bool allowBreak = false;
    bool breakPlat = false;
    bool allowConnect = false;
    bool connected = false;
    eng::FixedJoint2D* fj = nullptr;
    PlatformLink<breakPlateform> connectedPlatform;
    PlatformBrokenHandler OnPlatformBroken;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    void armBreak() { allowBreak = true; }
    void closeConnect() { allowConnect = false; }
    // The handler a glued platform listens with on its partner's break event.
    void unlinkPlatform();
    // The rigid body a line from `origin` to `origin + direction` meets first, or null.
    static eng::RigidBody2D* traceLaser(eng::Vec2 origin, eng::Vec2 direction);

    // The length along the plank (its local x scale) and its right end in the world.
    float length() const;
    eng::Vec2 rightEnd() const;

private:
    // Carries out a break request: the left share goes to a piece, the plank keeps the right one.
    void split();
    // Lets go of the partner: joint off, not listening, glueable for a while.
    void letGo();
    // The scene's manager, or null (said once).
    breakManager* manager();

    bool saidNoManager_ = false;
};

}  // namespace world
