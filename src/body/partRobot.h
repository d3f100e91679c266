#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "body/BlockGrid.h"
#include "body/PartRotationMode.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace eng {
class BoxCollider2D;
class FixedJoint2D;
class GameObject;
class HingeJoint2D;
class Joint2D;
class PhysicsMaterial2D;
class RigidBody2D;
struct Collision2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace core {
class ROBOTCONT_CLASS;
class SoundManager;
struct soundReceip;
}  // namespace core

namespace body {

class parts;

// One body part of a fighter (one rigid body and its joint to the parent part) as a grid of
// breakable blocks. At start it cuts its sprite into blocks, merges the live blocks into a few
// box colliders and links each block to the blocks that hold it up; from then on contacts cost
// the block nearest to them hit points. A block at zero breaks off as debris and takes the
// blocks it alone held up along; every loss is reported to the fighter's controller and through
// destroyedPart.
class partRobot : public eng::Component {
public:
    // ---- Rules -----------------------------------------------------------------------------
    // Start-up delays (seconds after start): contact damage is armed by the first, the
    // invincible blocks get their hit points at the second (after the blocks' own start).
    static constexpr float ArmContactsDelay = 0.1f;
    static constexpr float InvinciblePartsDelay = 2.f;
    // Delays after initialisation: repaint by state, build the merged colliders, point blocks
    // without a collider at the first one, then apply the current facing.
    static constexpr float RepaintDelay = 0.04f;
    static constexpr float BuildCollidersDelay = 0.05f;
    static constexpr float PointCollidersDelay = 0.06f;
    static constexpr float ApplyFacingDelay = 0.08f;
    // Blocks made per frame by the generator, and the pause before the edge row is linked.
    static constexpr int BlocksPerFrame = 5;
    static constexpr float EdgeLinkPause = 1.f;
    static constexpr int StartBlocActive = 10;
    static constexpr int NeverDestroy = -10;
    static constexpr int InvincibleHitPoints = 20000;
    // An emptied part without a joint keeps simulating with this mass.
    static constexpr float EmptyPartMass = 5.f;
    // Contact energy law.
    static constexpr float DamageThreshold = 200.f;
    static constexpr float EnergyPerHitPoint = 50.f;
    static constexpr float LoudHitEnergy = 300.f;
    static constexpr float SoundEnergyScale = 4000.f;
    static constexpr float GroundSpeedDivisor = 5.f;
    static constexpr float GroundDustSpeedSq = 300.f;
    static constexpr float HitStrengthDivisor = 200.f;
    static constexpr float SelfDamageBonus = 100.f;
    static constexpr float MovingDamageBonus = 190.f;
    static constexpr float MovingSpeedSq = 5.f;
    static constexpr float FlareBonus = 2000.f;
    static constexpr float GroundContactVolume = 0.4f;
    static constexpr float FighterContactVolume = 0.5f;
    static constexpr float PunchVolume = 0.2f;
    static constexpr float MinExplodeVolume = 0.3f;
    static constexpr float MaxExplodeVolume = 1.f;
    static constexpr float CollidedTime = 0.01f;
    // Trigger damage: a flare leaves hp × 0.1 − 5, fire takes 1 or 2.
    static constexpr float FlareKeepShare = 0.1f;
    static constexpr float FlareLoss = 5.f;
    static constexpr int FireLossMin = 1, FireLossMax = 2;
    static constexpr float TriggerExplodeVolumeMin = 0.25f, TriggerExplodeVolumeMax = 0.75f;
    // Stick x beyond which the facing changes.
    static constexpr float FacingDeadZone = 0.01f;

    // ---- Fields ----------------------------------------------------------------------------
    // Fired once per lost block; controllers bind their part-loss handlers to it.
    eng::Event<> destroyedPart;
    // true: a block is held up by the blocks of the row below it; false: by the row above.
    bool connectBot = false;
    // The neighbouring part whose edge row holds this part's edge row.
    eng::Ref<partRobot> connectedPart;
    // This part's top row hangs on connectedPart's bottom row (true), or its bottom row stands
    // on connectedPart's top row (false).
    bool conectToLow = true;
    bool isConnectToPart = true;
    // The sprite cut into blocks (own renderer by default; hidden once cut).
    eng::Ref<eng::render::SpriteRenderer> spPiece;
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    // Row by row from the top, left to right: index = row × xLenght + column.
    std::vector<eng::Ref<parts>> bloc;
    std::vector<int> uncoloredPart;
    std::vector<int> invincibleParts;
    int blocActive = StartBlocActive;
    int blocToDestroy = NeverDestroy;
    // Relative column widths and row heights (empty: equal).
    std::vector<float> spXSize;
    std::vector<float> spYSize;
    eng::Ref<eng::RigidBody2D> rb;
    float damageRes = 0.f;
    float solRes = 0.f;
    float mechaRes = 0.f;
    PartRotationMode rotType = PartRotationMode::None;
    float dirVal = 1.f;
    eng::Vec2 vel{};
    eng::Vec2 vel2{};
    eng::Vec2 localPos{};
    std::shared_ptr<eng::PhysicsMaterial2D> debris;
    eng::Ref<eng::GameObject> elecVfx;
    bool invincible = false;
    std::shared_ptr<const core::soundReceip> explodeSound;
    std::shared_ptr<const core::soundReceip> contactSound;
    std::shared_ptr<const core::soundReceip> punchSound;
    eng::Ref<core::SoundManager> sm;
    float time = 0.f;
    bool RE_UPDATE_COLLIDER = false;
    std::vector<eng::Ref<eng::BoxCollider2D>> cl;
    // Each merged collider's offset as built (facing right), index for index with cl.
    std::vector<eng::Vec2> clOffset;
    int xLenght = 0;
    int yLenght = 0;
    int numTime = 0;
    int totalColl = 0;
    float averageColl = 0.f;
    bool collided = false;
    eng::Ref<eng::Joint2D> J2d;
    bool noJoint = false;
    eng::Ref<eng::HingeJoint2D> hjMirror;
    eng::Ref<eng::FixedJoint2D> fjMirror;
    bool hasHjMirror = false;
    bool hasFjMirror = false;
    bool hasHjDir = false;
    float currentAngle = 0.f;
    float hjAngleDir = 0.f;
    float hjAngleDirMin = 0.f;
    float mirrorPosX = 0.f;
    float mirrorAnchPosX = 0.f;
    bool contactArmed = false;
    eng::Color32 unCol{255, 255, 255, 255};
    // Called first on every armed contact of the part (part abilities subscribe).
    eng::Event<const eng::Collision2D&> onCollEnter;

    // ---- Operations ------------------------------------------------------------------------
    // Collects the blocks and starts connectivity (the generator calls it after the last block).
    void init();
    // Applies dirVal to every live block, the mirrored joint and the merged colliders.
    void changeDir();
    void brokenPartEvent() { destroyedPart.invoke(); }

    // The timed steps, callable on their own.
    void armContacts() { contactArmed = true; }
    void applyInvincibleParts();
    void repaintStates();
    // Rebuilds the merged colliders over the live blocks.
    void rebuildColliders();
    void pointCollidersAtFirst();

    // The taken block nearest to a world point (the first found wins ties), or null.
    parts* nearestTakenBlock(eng::Vec2 worldPoint) const;
    // The energy of a contact by the energy law (playing its contact sounds on the way).
    float contactEnergy(const eng::Collision2D& collision);
    // Real blocks of the grid (placeholders of cells too small to cut not counted).
    int blockCount() const;
    // Blocks still attached.
    int liveBlockCount() const;
    bool initialised() const { return initialised_; }
    bool human() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    // Buffers of the collider rebuild, kept between rebuilds.
    std::vector<BlockState> statesScratch_;
    std::vector<BlockGrid::Span> spansScratch_;
    eng::Routine generateBlocks();
    eng::Routine connectBlocks();
    void afterEmptied();
    void applyStick();
    bool hasBlocksLeft() const;
    void buildCollider(int first, int width, int height);
    void playOneShot(const std::shared_ptr<const core::soundReceip>& sounds, float volume);
    void playSound(const std::shared_ptr<const core::soundReceip>& sounds, float volume);
    // Damage a block by a loss computed in 32 bits; breaks it at zero.
    bool damage(parts& block, int32_t newHitPoints);
    // Whether the other object is a broken-off block of this part's own fighter. Flung out at
    // speed from inside the body, such debris bounces off the fighter without harm: counted as
    // ground it broke more of the fighter's blocks, whose debris broke more again, until a fall
    // had shattered the whole fighter.
    bool isOwnDebris(const eng::Collision2D& collision) const;
    // Whether the other object is (part of) a weapon one of this fighter's hands holds. A held
    // weapon meets its holder only once it has left its side's layer (a whip's chain stiffened
    // onto the dropped weapons' layer, swung round by its holder's stick): it pushes the holder
    // but never breaks its blocks.
    bool isHeldByOwnHand(const eng::Collision2D& collision) const;

    bool initialised_ = false;
    bool invincibleDue_ = false;
};

}  // namespace body
