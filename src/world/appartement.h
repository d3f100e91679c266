#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/CellState.h"

namespace eng {
class BoxCollider2D;
class RigidBody2D;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

class blockHost;
class structure;
class structureManager;

// One block of a building: a small sprite cut from the building's picture, its state in the
// grid, its hit points and tint. Broken off, it leaves its host (a building or a free-standing
// chunk) as a loose debris body that counts as ground, takes a debris object from the scene's
// pool, and freezes itself while it rests on other debris, so heaps of rubble cost no physics
// time.
class appartement : public eng::Component {
public:
    static constexpr int16_t StartHitPoints = 25;
    // A broken block flies off at this share of the hit's velocity (plus its piece's velocity).
    static constexpr float HitVelocityShare = 0.75f;
    // Its spin: 40 .. 100 degrees a second either way, plus the piece's.
    static constexpr float MinSpin = 40.f, MaxSpin = 100.f;
    static constexpr float MinDrag = 1.f, MaxDrag = 2.f;
    // Shade of a broken block: the building's colour times this.
    static constexpr float BrokenShade = 0.8f;
    // The one freeze after the break, the probe's period and its first delay's upper end.
    static constexpr float FreezeDelay = 15.f;
    static constexpr float ProbePeriod = 0.3f;
    // The probe reaches this far below the block's own collider.
    static constexpr float ProbeLength = 0.1f;
    // After this many consecutive rests the block stays frozen for good.
    static constexpr int RestsToSettle = 100;

    eng::Ref<eng::BoxCollider2D> bc;
    eng::Ref<eng::render::SpriteRenderer> sp;
    int structNum = 0;
    uint32_t layerCheck = 0;
    CellState state = CellState::free;
    std::vector<eng::Ref<appartement>> connectedPart;
    bool connected = true;
    // The building and the piece carrying the block (blocks of a chunk have neither).
    eng::Ref<structureManager> partParent;
    eng::Ref<structure> strucParent;
    eng::Ref<eng::RigidBody2D> debrisBody;
    int16_t hp = StartHitPoints;
    int16_t baseHp = StartHitPoints;
    eng::Color originalColor = eng::Color::white();
    int restCount = 0;
    // The loose block is resting (its body out of the simulation).
    bool isStatic = false;

    // The building or chunk the block belongs to (none once that is gone).
    blockHost* host() const { return hostLife_ ? host_ : nullptr; }
    void setHost(blockHost* h);

    // Tint by hit points: full colour at half the hit points or more, black at -half or less.
    void colorUpdate();
    // A destroyed block is painted black.
    void stateUpdate();
    // Removes the merged collider from the host's list and out of the world.
    void removeCollider();
    // Breaks the block off: out of the grid, off its host, counting as ground; with no parent a
    // loose body of its own that flies with 0.75 x `velocity` plus its carrier's velocity.
    void destroyPart(eng::Vec2 velocity, eng::Transform* parent);
    // Breaks the block off unless one of connectedPart is still connected.
    void isConnected(eng::Vec2 velocity, eng::Transform* parent);
    // The loose block's support probe: one short line cast down from `origin`.
    void traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length);
    void probeGround();
    void freezeDebris();
    void wakeDebris();

    void Start() override;

private:
    void makeLoose(eng::Vec2 velocity);
    // How far the block's own collider reaches below its position.
    float reachBelow() const;
    bool warned_ = false;
    blockHost* host_ = nullptr;
    eng::Ref<eng::Component> hostLife_;
};

}  // namespace world
