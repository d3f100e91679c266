#pragma once
#include <vector>

#include "characters/common/creatureCont.h"

namespace eng {
class FixedJoint2D;
class HingeJoint2D;
class PolygonCollider2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {
class abstractLife;
class partRobot;
}  // namespace body

namespace characters {

// The elephant's controller: a four-legged body (head, belly, pelvis, two leg pairs) whose belly
// points its up axis the way it faces, a jointed trunk whose tip grabs and strikes, a tusk welded
// to the head and a neck hinge. The body behaviours of its template walk and balance it; its own
// work is the attack and the water jet. A punch whips the trunk tip along the remembered
// direction (and fires the jet when the charge indicator shows); with the trunk lost it throws the
// whole body along the belly's up axis, a dash with the head invincible when grounded. Holding the
// stick down while standing charges the jet, which then lifts the elephant while the stick stays
// down. It dies when a vital part is lost (the template binds those losses to loseMainPart).
class elephantCont : public creatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float PunchTime = 0.25f;
    static constexpr float RearmTime = 1.f;
    static constexpr int StartGroundTime = 200;
    // Grounded steps a ground contact gives.
    static constexpr int GroundContactTime = 50;
    // The indicator shows after a uniform random delay in this range (seconds).
    static constexpr float ChargeDelayMin = 10.f;
    static constexpr float ChargeDelayMax = 15.f;
    static constexpr float FacePeriod = 0.2f;
    // The head, belly and pelvis lie this far from upright (their up axis forward).
    static constexpr float LyingAngle = 90.f;
    // The jet charges while the stick is held below this, and is full above MaxCharge.
    static constexpr float DownStick = -0.8f;
    static constexpr float MaxCharge = 50.f;
    // The trunk is lost below this many live blocks.
    static constexpr int TrunkAlive = 2;
    static constexpr float HandOffset = 0.4f;
    static constexpr int FingersOfHand1 = 3;
    // The template's trunk segments and bodies of each leg pair (thigh, shin, foot twice).
    static constexpr size_t TrunkSegments = 3;
    static constexpr size_t LegPairBodies = 6;
    // The trunk's whip: entry 0 of the trunk is thrown against the tip by this share; the body
    // follows a grounded whip by this share.
    static constexpr float TrunkRootShare = -0.5f;
    static constexpr float BodyFollowShare = 0.03f;
    // Facing right: the eye's place, the neck's connected anchor x and the tusk's anchor
    // (facing left negates the eye's x, the neck's x and the tusk's y).
    static constexpr eng::Vec2 EyeRight{-0.05f, 0.11f};
    static constexpr float NeckAnchorRightX = -0.38f;
    static constexpr eng::Vec2 TuskAnchorRight{-1.11f, 1.53f};
    // The cool-down cue's grey.
    static constexpr eng::Color TuskWaiting{130.f / 255.f, 130.f / 255.f, 130.f / 255.f, 1.f};

    elephantCont();

    // ---- Template -------------------------------------------------------------------------------
    eng::Ref<body::abstractLife> rl;
    // Entry 2 is the tip that grabs and strikes; entry 0 is thrown the other way during a strike.
    std::vector<eng::Ref<eng::RigidBody2D>> Trunk;
    eng::Ref<eng::RigidBody2D> rbHead, rbVentre, rbBassin;
    // Each pair: thigh, shin, foot of the first leg, then of the second.
    std::vector<eng::Ref<eng::RigidBody2D>> rbLegFront, rbLegBack;
    eng::Ref<eng::RigidBody2D> rbDefence;
    eng::Ref<eng::FixedJoint2D> hjDefence;
    eng::Ref<eng::PolygonCollider2D> pcDef;
    eng::Ref<eng::render::SpriteRenderer> spDefence;
    eng::Ref<body::partRobot> prTrunk, prHead;
    eng::Ref<body::partRobot> handPart;
    eng::Ref<eng::render::SpriteRenderer> spEye;
    eng::Ref<eng::HingeJoint2D> hjNeck;
    // The hips of both leg pairs (the thighs' hinges on the belly and the pelvis).
    std::vector<eng::Ref<eng::HingeJoint2D>> hjHips;
    float waterPush = 200.f;
    float ratioGrabForce = 0.2f;
    float speedDash = 50.f;
    float speedDash2 = 2.f;

    // ---- State -----------------------------------------------------------------------------------
    // The tusk outline facing right (copied from pcDef at creation).
    std::vector<eng::Vec2> defPoint;
    bool dash = false;
    float angleHead = 0.f;
    float waterCharge = 0.f;
    // The side the joints and the tusk are set for (true: right).
    bool facingRight = true;
    // The last punch froze the belly, pelvis, head and tusk rotations (freed at the next re-arm).
    bool bodyFrozen = false;

    // ---- Contract ---------------------------------------------------------------------------------
    int getNumFinger1() override { return FingersOfHand1; }
    int getNumFinger2() override { return 0; }
    float getDiff1BrasNoLimit() override { return angleHead * ratioGrabForce; }
    float getDiff2BrasNoLimit() override { return 0.f; }
    eng::RigidBody2D* getHead() override { return rbHead.get(); }
    eng::RigidBody2D* getBassin() override { return rbBassin.get(); }
    eng::RigidBody2D* getVentre() override { return rbVentre.get(); }
    eng::RigidBody2D* getCorps() override { return rbVentre.get(); }
    eng::RigidBody2D* getMain1() override { return trunkTip(); }
    eng::RigidBody2D* getMain2() override { return trunkTip(); }
    eng::RigidBody2D* getFoot1() override { return entry(rbLegBack, 2); }
    eng::RigidBody2D* getFoot2() override { return entry(rbLegBack, 5); }
    eng::RigidBody2D* getEpaule1() override { return entry(rbLegFront, 2); }
    eng::RigidBody2D* getEpaule2() override { return entry(rbLegFront, 5); }
    eng::RigidBody2D* getLeg1() override { return entry(rbLegBack, 1); }
    eng::RigidBody2D* getLeg2() override { return entry(rbLegBack, 3); }
    body::grabAbility* getGrab(int) override { return grab[0].get(); }
    body::partRobot* getHandPart(int) override { return handPart.get(); }
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    bool hand1_CanHaveWeapon() override { return trunkIntact(); }
    bool hand2_CanHaveWeapon() override { return false; }
    float getHandOffset() override { return HandOffset; }
    bool getGroundTime() override { return timeGround > 0; }
    void setGroundTime(int steps) override { timeGround = steps; }
    void setGroundColl(eng::Vec2) override { timeGround = GroundContactTime; }
    void punch() override;

    // ---- Own steps --------------------------------------------------------------------------------
    // The death (the template binds the vital parts' losses to it; the map bounds reach it through
    // destroyBot).
    void loseMainPart();
    void loseHead() {}
    // Faces the way the head's up axis points (every 0.2 s once fighting).
    void faceSide();
    // Shows the charge indicator, or tries again 10 to 15 s later while the trunk is lost or
    // the trunk holds something.
    void chargeReady();
    // The tusk outline facing right, or mirrored (y negated).
    void mirrorTusk(bool mirror);
    // Sets the eye, the neck, the tusk's anchor, sprite and outline for a side; nothing when the
    // side is the one already set.
    void setFacing(bool right);
    // Sets the spawn pose for a side: the head, belly and pelvis lying a quarter turn either way
    // and the tusk upright or half round; facing left every body is mirrored across the belly.
    void poseForSide(bool right);
    // Gives each hip the rest angle, in whole turns, that puts the thigh's present angle within
    // half a turn of the hanging angle of the side faced (the body turns round as a whole, so
    // the turns between the trunk and the legs add up).
    void rebaseHips();
    void endPunch();
    void rearmPunch();

    // The jet (the first area effector of the appearance object) and whether it is on.
    eng::GameObject* jet() const;
    bool jetActive() const;
    void setJet(bool on);
    bool indicatorShown() const;
    void setIndicator(bool on);
    bool trunkIntact() const;
    eng::RigidBody2D* trunkTip() const { return entry(Trunk, 2); }

    void Awake() override;
    void FixedUpdate() override;

protected:
    void scheduleCreatureSteps() override;
    void releaseBodies() override;
    void setFingerColor(eng::Color32 colour) override;
    void finishPullBack() override {}
    void hideOnVitalDeath() override;
    eng::RigidBody2D* pilotSeat() override { return rbVentre.get(); }

private:
    static eng::RigidBody2D* entry(const std::vector<eng::Ref<eng::RigidBody2D>>& list, size_t i) {
        return i < list.size() ? list[i].get() : nullptr;
    }
    void startTrunkStrike();
    void startBodyStrike();
    void freezeBody(bool frozen);
    void scheduleChargeReady();
    void paintCue(eng::Color32 colour);
};

}  // namespace characters
