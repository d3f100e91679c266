#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/common/creatureCont.h"

namespace eng {
class AudioClip;
}  // namespace eng

namespace characters {

class tankLife;

// The tank's controller: a chassis on a track that drives along the ground under the stick,
// levels itself on slopes and in the air, turns its turret toward the stick and fires a shell of
// its appearance object's pool with each punch, the chassis rocking back. Its bodies, by index of
// `rb`: 0 the turret (both hands), 1 the dome (head and chest), 2 the ring (belly and shoulders),
// 3 the chassis (pelvis and legs), 4 the track (feet). It dies when its cannon is shot to pieces
// or its last vital part goes (the template binds the loss handlers below to block losses).
class tankCont : public creatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float PunchTime = 0.15f;
    static constexpr float RearmTime = 1.f;
    // A computer tank's drive by difficulty 0, 1, 2.
    static constexpr float DifficultySpeed[3] = {0.7f, 0.8f, 1.f};
    static constexpr float HandOffset = -0.5f;
    static constexpr int FingersOfHand1 = 3;
    // Ground steps of grace after the probe last met the ground.
    static constexpr int GroundGrace = 15;
    // The ground drive: the tilt window and the braking factor.
    static constexpr float MaxGroundTilt = 80.f;
    static constexpr float BrakeFactor = 3.f;
    // The airborne push's vertical share.
    static constexpr float AirLift = 0.5f;
    // The turret's spin is damped above this speed (degrees per second) by this divisor.
    static constexpr float MaxTurretSpin = 400.f;
    static constexpr float TurretSpinDamping = 1.1f;
    // Each piece lost costs the drive and the air push this much.
    static constexpr float SpeedLoss = 0.02f;
    static constexpr float AirSpeedLoss = 3.f;
    // The cannon dies with fewer attached blocks than this.
    static constexpr int CannonMinBlocks = 4;
    // The indices of `rb`.
    static constexpr int Turret = 0, Dome = 1, Ring = 2, Chassis = 3, Track = 4;
    static constexpr int BodyCount = 5;
    // The track blocks the four wheel pictures ride on once the fight begins.
    static constexpr int WheelBlocks[4] = {7, 8, 9, 10};

    tankCont();

    // ---- Template ---------------------------------------------------------------------------------
    eng::Ref<tankLife> rl;
    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    float speed = 1.5f;
    float speedRotation = 10.f;
    float MAX_speedRotation = 30.f;
    // What the ground probe meets; the own team's layer is taken out after spawning.
    uint32_t layerGround = 0;
    float speedBalance = 10.f;
    float maxAirBlance = 10.f;
    float ratioAngSpeed = 0.1f;
    float speedBalanceGround = 1.f;
    float distGround = 1.f;
    float offsetWheel = 1.f;
    float speedAir = 400.f;
    float ratioSpeedAir = 1.f;
    float groundMagn = 50.f;
    eng::Ref<body::partRobot> wheels, body, cannon;
    // The four wheel pictures.
    std::vector<eng::Ref<eng::GameObject>> wheelsTr;
    std::shared_ptr<const eng::AudioClip> tankShot;
    // Where the shot sound is loaded from when the template gives no clip (empty: none).
    std::string tankShotAddress;
    float speedBullet = 100.f;
    float knockback = 10.f;
    // The muzzle: shells leave from it along its up axis.
    eng::Ref<eng::GameObject> shotPoint;
    // The ready-to-fire indicator.
    eng::Ref<eng::GameObject> indicShot;

    // ---- State -----------------------------------------------------------------------------------
    // The last ground normal the probe met.
    eng::Vec2 ground{};
    // The turret's aim error (degrees) of the last step.
    float angleHead = 0.f;
    // Vital parts left.
    int numMainPart = 12;

    // ---- Contract ---------------------------------------------------------------------------------
    int getNumFinger1() override { return FingersOfHand1; }
    int getNumFinger2() override { return 0; }
    eng::RigidBody2D* getHead() override { return at(Dome); }
    eng::RigidBody2D* getCorps() override { return at(Dome); }
    eng::RigidBody2D* getVentre() override { return at(Ring); }
    eng::RigidBody2D* getEpaule1() override { return at(Ring); }
    eng::RigidBody2D* getEpaule2() override { return at(Ring); }
    eng::RigidBody2D* getBassin() override { return at(Chassis); }
    eng::RigidBody2D* getLeg1() override { return at(Chassis); }
    eng::RigidBody2D* getLeg2() override { return at(Chassis); }
    eng::RigidBody2D* getMain1() override { return at(Turret); }
    eng::RigidBody2D* getMain2() override { return at(Turret); }
    eng::RigidBody2D* getFoot1() override { return at(Track); }
    eng::RigidBody2D* getFoot2() override { return at(Track); }
    // The tank's one grab, whatever the hand.
    body::grabAbility* getGrab(int) override { return grab[0].get(); }
    body::partRobot* getHandPart(int) override { return nullptr; }
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    bool hand1_CanHaveWeapon() override { return true; }
    bool hand2_CanHaveWeapon() override { return false; }
    bool getMain2Mobility() override { return false; }
    float getHandOffset() override { return HandOffset; }

    // ---- Shooting ---------------------------------------------------------------------------------
    // Fires the first idle shell of the pool from the muzzle, the chassis rocking back; nothing
    // while every shell flies.
    void fireBullet();

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    // Dies once the cannon has fewer than four blocks attached.
    void destroyCannon();
    // One vital part lost; the twelfth kills.
    void loseMainPart();
    // One piece lost: the drive and the air push weaken, never below nothing.
    void reduceSpeed();
    // The death: the vital-part form, the indicator hidden.
    void tankDeath();

    // ---- Laws --------------------------------------------------------------------------------------
    // The velocity the ground drive adds to the chassis: along the ground toward the stick's
    // side, weaker the more the chassis leans back from the ground (w), a third of it lifting.
    static eng::Vec2 groundDrive(eng::Vec2 dir, eng::Vec2 groundNormal, eng::Vec2 chassisRight, float speed, float w);
    // The drive's weight for the chassis' tilt t (degrees, from its up axis to the ground normal).
    static float tiltWeight(float t);
    // The airborne levelling torque for a lean (degrees toward upright) and an angular velocity.
    static float airTorque(float lean, float angularVelocity, float maxLean, float perDegree, float damping);
    // The turret's aim error: from its down axis to the stick, clamped (0 with the stick released).
    static float turretAim(eng::Vec2 turretUp, eng::Vec2 dir, float maxAngle);

    void Start() override;
    void FixedUpdate() override;

protected:
    void scaleForDifficulty(float factor) override { speed *= factor; }
    // Frees every body and the hull, and puts the wheel pictures on their track blocks.
    void releaseBodies() override;
    // The punch fires a shell and hardens the hull and the track until it ends.
    void startStrike() override;
    void finishStrike() override;
    void finishPullBack() override {}
    // The indicator shows when a shell is ready (the tank has no fingers).
    void setFingerColor(eng::Color32 colour) override;
    void hideOnVitalDeath() override;
    eng::RigidBody2D* pilotSeat() override { return at(Dome); }

private:
    eng::RigidBody2D* at(int i) const;
    void drive(float dt);
    void levelInAir();
    void aimTurret(float dt);
    void setHardened(bool on);
    void showIndicator(bool on);
};

}  // namespace characters
