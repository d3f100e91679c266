#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "body/BlockGrid.h"
#include "body/grabbablePiece.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "world/CellState.h"
#include "world/ColliderPool.h"
#include "world/blockHost.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class PhysicsMaterial2D;
struct Collision2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng
namespace core {
class SoundManager;
struct soundReceip;
}  // namespace core
namespace body {
class hitEffector;
}

namespace world {

class appartement;

// A free-standing chunk of building: one picture on one rigid body (a fallen slab, a billboard,
// a balcony). When it starts it cuts the picture into a grid of building blocks and covers them
// with as few box colliders as a greedy merge gives. Every contact may sound, knock back what it
// rams and costs the intact block nearest to it 200 hit points; a block that breaks falls away
// as loose debris and the rest is merged afresh at the next physics step. It never splits.
// Fighters can grab, swing and throw it.
class buildingPart : public body::grabbablePiece, public blockHost {
public:
    static constexpr int HitDamage = 200;
    // Blocks cut before each wait of a frame: after blocks 0, 5, 10 ...
    static constexpr int BlocksPerFrame = 5;
    // Set-up steps after InitBuilding (seconds).
    static constexpr float RebuildDelay = 0.04f;
    static constexpr float ShareColliderDelay = 0.05f;
    static constexpr float RefreshColoursDelay = 0.06f;
    static constexpr float CollidedTime = 0.01f;
    static constexpr float InvisibleTime = 0.1f;
    // Impact sound: above this squared contact speed, from fighters, weapons and buildings, when
    // the chunk moves faster than SoundSpeedSq squared or is held; volume energy / 1000 x 0.5.
    static constexpr float SoundEnergy = 300.f;
    static constexpr float SoundSpeedSq = 100.f;
    static constexpr float SoundVolumeScale = 1000.f;
    static constexpr float MaxSoundVolume = 0.5f;
    // A standing chunk nobody holds pushes only above this squared speed.
    static constexpr float PushSpeedSq = 230.f;
    static constexpr float PushVolume = 0.3f;
    static constexpr float PushSize = 20.f;
    static constexpr float ParticleDivisor = 100.f;
    // Masses: standing on the building layer, and anywhere else (held or thrown).
    static constexpr int BuildingLayer = 8;
    static constexpr float StandingMass = 100.f;
    static constexpr float LooseMass = 15.f;
    static constexpr int FirstWeaponLayer = 10, LastWeaponLayer = 13;

    eng::Ref<eng::render::SpriteRenderer> sp;
    // The grid: index = row x xLenght + column, row 0 at the top.
    std::vector<eng::Ref<appartement>> bloc;
    int xLenght = 1;
    int yLenght = 1;
    float damageRes = 0.f, solRes = 0.f, mechaRes = 0.f;
    float damageResLower = 0.01f, solResLower = 0.01f, mechaResLower = 0.01f;
    // The body's velocity at the last ordinary physics step.
    eng::Vec2 vel{};
    // Given to the loose bodies of broken blocks.
    std::shared_ptr<eng::PhysicsMaterial2D> debris;
    eng::Ref<body::hitEffector> hitEffect;
    eng::Ref<core::SoundManager> sm;
    bool invincible = false;
    std::shared_ptr<const core::soundReceip> punchSound;
    // Where punchSound is loaded from when the chunk starts (map data; empty: keep punchSound).
    std::string punchSoundAddress;
    bool init = false;
    // Still part of a building: a slow chunk that nobody holds does not push.
    bool building = false;
    float pushForce = 3000.f;
    std::vector<eng::Ref<eng::BoxCollider2D>> cl;
    int totalColl = 0;
    bool collided = false;
    bool RE_UPDATE_COLLIDER = false;
    int numTime = 0;
    float averageColl = 0.f;

    // The holder side.
    bool canBeGrabbed() const override { return true; }
    // Onto `layer`: mass StandingMass on the building layer, LooseMass on any other.
    void setLayer(int layer) override;
    void scheduleRestore(float delay) override;
    void resetLayer();
    void removeOwnerBuilding();
    // Ignores every contact for InvisibleTime.
    void invisible();

    // Set-up and merge.
    void InitBuilding();
    void rebuildColliders();
    void addMergedCollider(int start, int w, int h);
    void dropMissingColliders();
    void shareFirstCollider();
    void refreshCellColors();
    // The taken block nearest to a world point, or null.
    appartement* nearestTakenBlock(eng::Vec2 point) const;
    // Handles one contact that began (what OnCollisionEnter2D does).
    void onContact(const eng::Collision2D& collision);

    // What its blocks need of the chunk.
    eng::Component& hostComponent() override { return *this; }
    bool blocksReady(const appartement&) const override { return init; }
    void dropMergedCollider(eng::BoxCollider2D& collider) override;
    void blockBrokeOff() override { RE_UPDATE_COLLIDER = true; }
    std::shared_ptr<eng::PhysicsMaterial2D> debrisMaterial() const override { return debris; }
    const eng::RigidBody2D* carrierOf(const appartement&) const override { return rb.get(); }
    eng::Color baseColour() const override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Routine sliceSprite();
    void playPunch(float volume) const;
    void sparks(eng::Vec2 at, float strength) const;
    uint64_t stepNow() const;

    ColliderPool pool_;
    std::vector<CellState> states_;
    std::vector<body::BlockGrid::Span> spans_;
    bool released_ = false;  // the body was let into the simulation by the first merge
};

}  // namespace world
