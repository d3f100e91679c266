#pragma once
#include <memory>
#include <string>
#include <vector>

#include "body/BlockGrid.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "world/CellState.h"
#include "world/blockHost.h"
#include "world/structureData.h"

namespace eng {
class BoxCollider2D;
class PhysicsMaterial2D;
struct Collision2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng
namespace core {
struct soundReceip;
}
namespace body {
class hitEffector;
}

namespace world {

class appartement;
class structure;

// A destructible building. When it starts it cuts its picture into a grid of xLenght x yLenght
// blocks (five a frame), hangs them on one rigid piece and covers them with as few box colliders
// as a greedy merge gives. From then on a contact of one of its pieces with a fighter, a weapon,
// the ground or a deflector may cost the block nearest to the contact; after each loss the blocks
// that no longer touch the rest fall away as pieces of their own and the colliders are merged
// afresh. Fighters can grab, swing and throw the pieces.
class structureManager : public eng::Component, public blockHost {
public:
    // Hit points a qualifying contact takes from a block.
    static constexpr int HitDamage = 200;
    // Blocks cut per frame.
    static constexpr int BlocksPerFrame = 5;
    // Set-up steps after InitBuilding (seconds).
    static constexpr float SplitDelay = 0.02f;
    static constexpr float RebuildDelay = 0.04f;
    static constexpr float ShareColliderDelay = 0.05f;
    static constexpr float RefreshColoursDelay = 0.06f;
    static constexpr float ReadyDelay = 1.f;
    // After a break no block of the building breaks for this long.
    static constexpr float CollidedTime = 0.01f;
    // `invisible` ignores every contact for this long.
    static constexpr float InvisibleTime = 0.1f;
    // Push sound volume: energy / PushVolumeScale, held within 0 .. MaxPushVolume.
    static constexpr float PushVolumeScale = 2000.f;
    static constexpr float MaxPushVolume = 0.5f;
    // Hit particles: squared relative speed / ParticleDivisor.
    static constexpr float ParticleDivisor = 100.f;
    // Random part added to the damage of striking and deflector contacts.
    static constexpr float RandomDamage = 0.2f;
    // A deflector's damage factor is damageRes + DeflectorFactor.
    static constexpr float DeflectorFactor = 600.f;
    // Weapon layers whose objects a moving piece pushes.
    static constexpr int FirstWeaponLayer = 10, LastWeaponLayer = 13;

    std::shared_ptr<const structureData> structData = std::make_shared<structureData>();
    // The building's picture, cut into the blocks (hidden once cutting starts).
    eng::Ref<eng::render::SpriteRenderer> baseSp;
    // Every block in cell order: index = row x xLenght + column, row 0 at the top.
    std::vector<eng::Ref<appartement>> bloc;
    // The rigid pieces; entry 0 is the piece the cutting makes. Splits append, nothing removes.
    std::vector<eng::Ref<structure>> structures;
    int xLenght = 0;
    int yLenght = 0;
    // Given to every block that breaks off.
    std::shared_ptr<eng::PhysicsMaterial2D> debris;
    eng::Ref<body::hitEffector> hitEffect;
    std::shared_ptr<const core::soundReceip> punchSound;
    // Where punchSound is loaded from when the building starts (map data; empty: keep punchSound).
    std::string punchSoundAddress;
    bool invincib = false;
    bool init = false;
    // Merged colliders made since the last rebuild.
    std::vector<eng::Ref<eng::BoxCollider2D>> cl;
    bool collided = false;
    // Set by a block that broke off: the next physics step splits and rebuilds.
    bool RE_UPDATE_COLLIDER = false;
    // Contacts count from 1 s after InitBuilding.
    bool ready = false;
    // Fired by each block that breaks off (map data hooks into it).
    eng::Event<> blockLost;

    // The hit rule for a contact of `piece` that began; `vel` is the piece's velocity from before
    // the step.
    void onColl(const eng::Collision2D& collision, structure& piece, eng::Vec2 vel);
    // Ignores every contact for InvisibleTime.
    void invisible();

    // Collects the blocks and schedules the set-up steps (once).
    void InitBuilding();
    // Taken blocks whose merged collider is gone are free again.
    void dropMissingColliders();
    // Groups the intact blocks that touch; the group with the lowest index stays on the first
    // piece, each other group goes to a piece of its own (made when missing). Every intact block
    // gives up its merged collider.
    void splitDetachedBlocks();
    // Covers the free blocks with greedy rectangles, column first.
    void rebuildColliders();
    // One box collider on `piece` over the blocks a .. (w x h) of the grid.
    void addMergedCollider(int a, int w, int h, structure& piece);
    void shareFirstCollider();
    void refreshCellColors();
    void setReady() { ready = true; }

    // The taken block of `piece` nearest to a world point, or null.
    appartement* nearestTakenBlock(const structure& piece, eng::Vec2 point) const;
    bool sliced() const { return init; }
    // The building is still one piece and a fighter holds it.
    bool heldWhole() const;

    // What its blocks need of the building.
    eng::Component& hostComponent() override { return *this; }
    bool blocksReady(const appartement& block) const override;
    void dropMergedCollider(eng::BoxCollider2D& collider) override;
    void blockBrokeOff() override;
    std::shared_ptr<eng::PhysicsMaterial2D> debrisMaterial() const override { return debris; }
    const eng::RigidBody2D* carrierOf(const appartement& block) const override;
    eng::Color baseColour() const override;

    void Start() override;
    void FixedUpdate() override;

private:
    eng::Routine sliceSprite();
    structure* makePiece(const std::string& name, eng::Transform& parent);
    void push(eng::Vec2 at, float volumeEnergy);
    void playPunch(float volume);
    void sparks(eng::Vec2 at, float strength);
    int columns() const { return xLenght > 0 ? xLenght : 1; }

    // Working space kept between splits and merges.
    std::vector<CellState> states_;
    std::vector<int> groups_;
    std::vector<int> queue_;
    std::vector<body::BlockGrid::Span> spans_;
};

}  // namespace world
