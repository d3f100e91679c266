#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class HingeJoint2D;
class RigidBody2D;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

class grabbablePiece;
class partRobot;

// The grab service of one hand: a hinge on the hand that holds another fighter's piece, a
// building piece or a weapon. Several times a second the hand probes along the stick; three
// probe hits in a row on the same layer close the grip; while the stick is held the grip pulls
// the held body toward it, and letting the stick go throws it. Weapons attach themselves to the
// same joint (grab type 10) and drop through removeGrab, the release service of every holder.
//
// The grab type is the layer of what the hand holds: -1 nothing, a fighter layer (6, 9, 14, 15),
// 8 a building piece, 10 a weapon. The weapon layers 10 to 13 are never grabbed by probing.
class grabAbility : public eng::Component {
public:
    // ---- Rules -----------------------------------------------------------------------------
    static constexpr int NoGrab = -1;
    static constexpr int WeaponGrab = 10;
    static constexpr int BuildingGrab = 8;
    // Probe length: starts at 3, stays within 3 .. 5; fighter hits lengthen it by 0.5 and a
    // miss shortens it by 1.
    static constexpr float StartDistGrab = 3.f;
    static constexpr float MinDistGrab = 3.f;
    static constexpr float MaxDistGrab = 5.f;
    static constexpr float FighterProbeGrowth = 0.5f;
    static constexpr float MissShrink = 1.f;
    // Start-up: the fingers are taken after this delay, the line coloured this long after.
    static constexpr float FingerDelay = 0.6f;
    static constexpr float LineColourDelay = 0.55f;
    // Probe timing: the first probe after a uniform delay up to this, then every period.
    static constexpr float FirstProbeJitter = 0.1f;
    static constexpr float HumanProbePeriod = 0.18f;
    static constexpr float ComputerProbePeriod[3] = {5.f, 0.4f, 0.3f};
    // The blocks of the hand part that are its three fingers.
    static constexpr int FingerBlocks[3] = {6, 7, 8};
    // A hit on another layer farther than this resets the streak; a building piece nearer
    // than this is gripped at once.
    static constexpr float NearHit = 1.5f;
    // Hits in a row that close the grip on a fighter (the streak must be above 2).
    static constexpr int GripStreak = 3;
    // Pull strength of a fighter grip: hit distance × 30 within 30 .. 50, for a computer
    // holder times the factor of its difficulty.
    static constexpr float FighterForcePerUnit = 30.f;
    static constexpr float FighterForceMin = 30.f;
    static constexpr float FighterForceMax = 50.f;
    static constexpr float ComputerForceFactor[3] = {0.5f, 0.75f, 0.9f};
    static constexpr float FighterBreakRatio = 0.99f;
    // Of a building grip: hit distance × 20 within 0 .. 19.
    static constexpr float BuildingForcePerUnit = 20.f;
    static constexpr float BuildingForceMax = 19.f;
    static constexpr float BuildingBreakRatio = 1.f;
    // The joint while it holds.
    static constexpr float HoldBreakForce = 99999.f;
    static constexpr eng::Vec2 HoldAnchor{0.f, -0.93f};
    // The pull on a held fighter: the own chest pushes back by this share while it moves
    // within this angle of the pull.
    static constexpr float RecoilShare = 1.5f;
    static constexpr float RecoilAngle = 60.f;
    // The arm angle used for a building pull never exceeds this.
    static constexpr float BuildingArmAngleMax = 90.f;
    // The throw: the held fighter's speed along the hand's down axis (human holder, then a
    // computer holder by difficulty), and the kick on the holder's hand.
    static constexpr float HumanThrow = 25.f;
    static constexpr float ComputerThrow[3] = {10.f, 15.f, 20.f};
    static constexpr float HandKick = 1000.f;
    // A released building piece: restored this long after its last holder let go, and sent off
    // at the remembered stick direction times this.
    static constexpr float RestoreDelay = 0.1f;
    static constexpr float BuildingThrow = 30.f;
    // Contacts: a held fighter's grip loses this times the contact's speed squared; with the
    // remote switch on, a fighter contact faster than this (squared) resets the probe streak.
    static constexpr float ContactBreakPerSpeedSq = 75.f;
    static constexpr float BreakGrabSpeedSq = 100.f;
    // Below this a vector counts as zero.
    static constexpr float TinyLength = 1e-15f;

    // ---- Fields ----------------------------------------------------------------------------
    bool active = true;
    bool main1 = true;
    bool grabbed = false;
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<partRobot> pr;
    eng::Ref<eng::RigidBody2D> grabRb;
    eng::Ref<eng::GameObject> grabbedColl;
    int grabLayer = -1;
    eng::Ref<eng::HingeJoint2D> hjColl;
    int grabType = NoGrab;
    eng::Ref<grabbablePiece> grabBuilding;
    // Layers the probe sees: fighters, buildings and weapons of every team; the own team's
    // fighter and weapon layers are removed at start.
    uint32_t layerGrab = (1u << 6) | (1u << 8) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13) |
                         (1u << 14) | (1u << 15);
    int numGrab = 0;
    eng::Ref<eng::GameObject> rayGrab;
    std::array<eng::Ref<eng::render::SpriteRenderer>, 3> spFinger{};
    float force = 100.f;
    float breakForceRatio = 1.f;
    int rayLayer = -1;
    eng::Ref<eng::render::LineRenderer> grabLine;
    eng::Ref<eng::render::SpriteRenderer> spHand;
    eng::Ref<core::ROBOTCONT_CLASS> rc_grab;
    float distGrab = StartDistGrab;
    // The hand's impact component (not read here).
    eng::Ref<eng::Component> handData;
    eng::Color32 colFinger{255, 255, 255, 255};
    bool canHaveWeapon = true;

    // ---- Operations ------------------------------------------------------------------------
    // Releases whatever the hand holds (nothing when it holds nothing).
    void removeGrab();
    // Paints the three fingers and remembers the colour as the idle one.
    void setFingerColor(eng::Color32 colour);
    // One grab probe from `origin` along `direction` (not normalised) times `length`.
    void traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length);
    // The repeating probe: along the stick, or down the hand with the stick released.
    void grabProbe();
    // The probe period of this fighter (human or computer by difficulty); 0: no probing.
    float probePeriod() const;
    // The fighter's team layer, read from its root object.
    int fighterLayer() const;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnJointBreak2D(eng::Joint2D* joint) override;

private:
    eng::Routine startUp();
    // The first `red` fingers red, the others the idle colour.
    void paintFingers(int red);
    void takeFingers();
    void closeGrip();
    void showLine(bool on);
    void updateLine();
    bool holdingLost() const;
    void pullFighter();
    void pullBuilding();
    void throwFighter();
    void releaseBuilding();
};

}  // namespace body
