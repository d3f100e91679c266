#pragma once
#include <cstdint>
#include <vector>

#include "body/BlockState.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace eng {
class BoxCollider2D;
class RigidBody2D;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {

class partRobot;

// One breakable block of a body part: its state in the grid, its hit points and tint, the blocks
// that hold it up and those it holds, and what happens when it breaks off.
class parts : public eng::Component {
public:
    // Hit points of a block of armour 1 before any set-up.
    static constexpr int BaseHitPoints = 50;
    // Hit points of armour-1 blocks of computer fighters, by difficulty 0, 1 and 2.
    static constexpr int ComputerHitPoints[3] = {2, 25, 45};
    // Hit points are held within these after every hit.
    static constexpr int MinHitPoints = -1;
    static constexpr int MaxHitPoints = 9999;
    // A loose block stops simulating and hides this long after it broke off.
    static constexpr float DebrisLifetime = 5.f;
    // Of every ten broken blocks, this many take a debris object from the pool.
    static constexpr int DebrisChanceOfTen = 8;
    // A broken block is left with this alpha.
    static constexpr int BrokenAlpha = 128;
    // Owner mass after a loss: held within these.
    static constexpr float MinPartMass = 5.f;
    static constexpr float MaxPartMass = 100.f;
    static constexpr float MassLossShare = 1.f / 5.f;

    BlockState state = BlockState::free;
    // The merged collider that covers the block.
    eng::Ref<eng::BoxCollider2D> bc;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Color32 originalColor{};
    // The blocks that hold this block up (its supports), and those it holds up.
    std::vector<eng::Ref<parts>> connectedPart;
    std::vector<eng::Ref<parts>> dependantPart;
    // Local position as generated (facing right).
    eng::Vec2 localPos{};
    // Still attached (false once broken).
    bool connected = true;
    // The part's body mass / its block count, taken when the block registers with its supports.
    float blockMass = 0.f;
    eng::Ref<partRobot> ownerPart;
    // Declared for listeners; blocks never fire it (the part's event reports losses).
    eng::Event<> destroyedPart;
    eng::Ref<eng::RigidBody2D> debrisBody;
    int16_t hp = BaseHitPoints;
    int16_t baseHp = BaseHitPoints;

    void Awake() override;
    void Start() override;

    // Breaks the block off, then every dependant left without an attached support, in the
    // order of a depth-first walk. `parent` none: the block becomes a loose body of its own at
    // the scene root and the blocks that follow it hang below it.
    void destroyPart(eng::Vec2 velocity, eng::Transform* parent);
    // Breaks the block off when none of its supports is still attached.
    void isConnected(eng::Vec2 velocity, eng::Transform* parent);
    // Registers the block as a dependant of each support and takes its share of the mass.
    void addColl();
    // Tint by hit points (darker as they fall); nothing once they are gone.
    void colorUpdate();
    // A destroyed block turns opaque black.
    void stateUpdate();

    // Sets the hit points from a 32-bit value, held within MinHitPoints..MaxHitPoints.
    void setHitPoints(int32_t value);
    // True when the block is part of the grid but no block was cut for it.
    bool isPlaceholder() const { return state == BlockState::empty; }
    // True when the block no longer stands in its part: broken off, or never cut.
    bool isGone() const { return state == BlockState::destroyed || isPlaceholder(); }
    // A support of this block is still attached.
    bool hasAttachedSupport() const;
    // The hit points of a fresh block for this slot's armour and controller (human or not),
    // the match set-up and the difficulty.
    static int32_t startHitPoints(float defence, bool human, int numBot, float humanDefence, int difficulty);
    // A value computed in float or 32 bits, held within MinHitPoints..MaxHitPoints.
    static int32_t holdHitPoints(float value);

private:
    // The loss of this one block (no cascade).
    void breakOff(eng::Vec2 velocity, eng::Transform* parent);
    void makeLoose();
    void freezeDebris();
};

}  // namespace body
