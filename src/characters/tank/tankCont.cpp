/*
 * Turns the stick direction into forces, velocities and rotations on the tank's listed bodies,
 * once per physics step. FixedUpdate refreshes the shared stick and ground state, then runs the
 * drive, the airborne levelling and the turret in that order; timeGround, set by the drive's
 * ground probe, decides between ground and air behaviour. A punch enters through startStrike,
 * which takes an idle shell from the tankLife pool, launches it and kicks the chassis back. Block
 * losses either weaken the drive or lead to tankDeath. Start freezes the hull, so releaseBodies
 * has to run before it can move.
 */
#include "characters/tank/tankCont.h"

#include <algorithm>
#include <cmath>

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/tank/tankLife.h"
#include "core/GameManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/destroyOnHit.h"
#include "weapons/fireBullet.h"

namespace characters {

namespace {

// Exact comparison without a dead zone: the slightest stick deflection counts as a direction.
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
// Rotation by +90 degrees.
eng::Vec2 rot90(eng::Vec2 v) { return {-v.y, v.x}; }

}  // namespace

tankCont::tankCont() {
    protocol.death = DeathForm::vitalPart;
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
    protocol.speedFactors({DifficultySpeed[0], DifficultySpeed[1], DifficultySpeed[2]});
}

// Test the result at each use: an index outside a short `rb` gives null, and the body getters pass
// that null on to their callers.
eng::RigidBody2D* tankCont::at(int i) const {
    return i >= 0 && i < static_cast<int>(rb.size()) ? rb[static_cast<size_t>(i)].get() : nullptr;
}

core::ROBOTLIFE_CLASS* tankCont::getRobotLife() { return rl.get(); }

// ---- Start and release ---------------------------------------------------------------------------

void tankCont::Start() {
    eng::Assets::LoadInto(tankShotAddress, this, tankShot, "tankCont", "shot sound");
    // The hull waits where it was spawned until the fight begins.
    if (body::partRobot* hull = body.get())
        if (eng::RigidBody2D* b = hull->GetComponent<eng::RigidBody2D>()) b->setConstraints(eng::Constraints2D::FreezeAll);
    if (rb.size() != static_cast<size_t>(BodyCount))
        eng::Log::Warn("tankCont: ", rb.size(), " bodies listed where the tank has ", BodyCount, "; the missing ones do nothing");
    creatureCont::Start();
}

void tankCont::releaseBodies() {
    for (const auto& r : rb)
        if (eng::RigidBody2D* b = r.get()) b->setConstraints(eng::Constraints2D::None);
    // Start froze the hull through its part, so it is freed the same way, whether or not `rb`
    // lists it. `body` alone is the member here, while `body::` still names the namespace, because
    // lookup before `::` ignores variables.
    if (body::partRobot* hull = body.get())
        if (eng::RigidBody2D* b = hull->GetComponent<eng::RigidBody2D>()) b->setConstraints(eng::Constraints2D::None);
    // Its first shell is ready.
    showIndicator(true);
    // Each wheel picture rides on its track block from now on.
    body::partRobot* track = wheels.get();
    for (size_t i = 0; i < wheelsTr.size() && i < std::size(WheelBlocks); ++i) {
        eng::GameObject* wheel = wheelsTr[i].get();
        const int k = WheelBlocks[i];
        body::parts* block = track && k < static_cast<int>(track->bloc.size()) ? track->bloc[static_cast<size_t>(k)].get() : nullptr;
        if (!wheel || !block) {
            eng::Log::Warn("tankCont: no wheel ", i, " or no track block ", k, "; that wheel stays where it is");
            continue;
        }
        wheel->transform().SetParent(&block->transform(), true);
    }
}

// ---- Physics step ----------------------------------------------------------------------------------

void tankCont::FixedUpdate() {
    // 1. The hand never grabs by itself.
    if (body::grabAbility* g = grab[0].get()) g->active = false;
    // 2. Direction memory and ground countdown.
    protocolStep();
    // The drive must come before the levelling: a probe hit sets timeGround back to 15, which
    // keeps levelInAir off in the same step.
    const float dt = eng::Time::fixedDeltaTime();
    // 3. The drive.
    if (!isZero(dirPlayer) && readyToFight) drive(dt);
    // 4. Airborne, the chassis rights itself.
    if (timeGround <= 0) levelInAir();
    // 5. The turret.
    aimTurret(dt);
}

// Only a positive tilt costs drive, and squaring makes the loss steep: 0 or less gives 1, 45
// degrees gives 0.5 * 0.5 = 0.25, and 80 or more stays at about 0.012, never quite zero.
float tankCont::tiltWeight(float t) {
    const float u = eng::Mathf::Clamp(t, -MaxGroundTilt, MaxGroundTilt);
    const float k = 1.f - eng::Mathf::Clamp(u / 90.f, 0.f, 1.f);
    return k * k;
}

// The sign of h tells on which side of the normal the stick points, and each branch mirrors the
// other. On flat ground with an upright chassis, stick (1, 0), strength 1.5 and w 1, k is 1.5 and
// the result is (1, 0.5); stick (-1, 0) gives (-1, 0.5). The caller adds this once per step
// without dt, so the drive's strength depends on the physics rate.
eng::Vec2 tankCont::groundDrive(eng::Vec2 dir, eng::Vec2 n, eng::Vec2 r, float strength, float w) {
    const float h = eng::Mathf::SignedAngle(dir, n);
    const float k = strength * w * std::fabs(dir.x);
    if (h >= 0.f) return rot90(n * 2.f - r) * (-k / 3.f);
    return rot90(n * 2.f + r) * (k / 3.f);
}

void tankCont::drive(float dt) {
    eng::RigidBody2D* feet = at(Track);
    eng::RigidBody2D* chassis = at(Chassis);
    if (!feet || !chassis) return;
    // 3.1 The probe, from a random point along the track.
    const float offset = eng::Random::Range(-offsetWheel, offsetWheel) * feet->transform().localScale().x;
    const eng::Vec2 from = feet->position() + feet->right() * offset;
    eng::RayFilter filter;
    filter.layerMask = layerGround;
    filter.hitTriggers = false;
    // The random start samples the whole track over several steps, and the grace count bridges
    // single misses, such as a gap under one point.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0.f, -1.f}, distGround, filter);
    if (hit) {
        ground = hit.normal;
        timeGround = GroundGrace;
    }
    // 3.2 Airborne: a push on every body.
    if (!hit && timeGround <= 0) {
        const float push = speedAir * ratioSpeedAir;
        // With the default 400 and 1, stick (1, 1) pushes each body with (400, 200).
        const eng::Vec2 force{dirPlayer.x * push, dirPlayer.y * push * AirLift};
        for (const auto& r : rb)
            if (eng::RigidBody2D* b = r.get()) b->AddForce(force);
        return;
    }
    // 3.3 On the ground (or within the grace steps).
    const float t = eng::Mathf::SignedAngle(chassis->up(), ground);
    // Kept for the levelling at the end, which closes the share dt * speedBalanceGround of this
    // angle in a step. tiltWeight takes the raw t because it clamps for itself.
    const float u = eng::Mathf::Clamp(t, -MaxGroundTilt, MaxGroundTilt);
    float w = tiltWeight(t);
    // 3.4 Braking or reversing: pressed to the ground, and three times the drive.
    const body::partRobot* hullPart = body.get();
    const eng::RigidBody2D* hull = hullPart ? hullPart->GetComponent<eng::RigidBody2D>() : chassis;
    const float vx = hull ? hull->velocity().x : 0.f;
    // Opposite signs of hull velocity and stick mean braking. At a standstill vx is 0 and neither
    // test holds, so starting off gets the plain drive.
    if ((vx > 0.f && dirPlayer.x < 0.f) || (vx < 0.f && dirPlayer.x > 0.f)) {
        chassis->AddRelativeForce({0.f, -groundMagn});
        w *= BrakeFactor;
    }
    // 3.5 Along the ground.
    chassis->setVelocity(chassis->velocity() + groundDrive(dirPlayer, ground, chassis->right(), speed, w));
    // 3.6 Level with the ground.
    chassis->MoveRotation(chassis->rotation() + u * dt * speedBalanceGround);
}

// A clamped spring with damping. With the default limits, a lean of 30 counts as 10 and gives 10 *
// 10 = 100; a spin of 50 takes off 5, leaving 95. The clamp keeps a tank lying on its side from
// being thrown upright.
float tankCont::airTorque(float lean, float angularVelocity, float maxLean, float perDegree, float damping) {
    const float a = eng::Mathf::Clamp(lean, -maxLean, maxLean);
    return a * perDegree - angularVelocity * damping;
}

void tankCont::levelInAir() {
    eng::RigidBody2D* chassis = at(Chassis);
    if (!chassis) return;
    const float lean = eng::Mathf::SignedAngle(chassis->up(), {0.f, 1.f});
    chassis->AddTorque(airTorque(lean, chassis->angularVelocity(), maxAirBlance, speedBalance, ratioAngSpeed));
    // The ring gets the chassis' lean but its own spin, so both are driven toward the same upright
    // while each damps its own rotation.
    if (eng::RigidBody2D* ring = at(Ring))
        ring->AddTorque(airTorque(lean, ring->angularVelocity(), maxAirBlance, speedBalance, ratioAngSpeed));
}

float tankCont::turretAim(eng::Vec2 turretUp, eng::Vec2 dir, float maxAngle) {
    if (isZero(dir)) return 0.f;
    return eng::Mathf::Clamp(eng::Mathf::SignedAngle(turretUp * -1.f, dir), -maxAngle, maxAngle);
}

void tankCont::aimTurret(float dt) {
    eng::RigidBody2D* turret = at(Turret);
    if (!turret) return;
    angleHead = turretAim(turret->up(), dirPlayer, MAX_speedRotation);
    // The turn rate grows with the error up to its clamp: with the defaults at most 10 * 30 = 300
    // degrees per second. An error of 0 skips the call, leaving the turret to the physics.
    if (angleHead != 0.f) turret->MoveRotation(turret->rotation() + speedRotation * angleHead * dt);
    const float spin = turret->angularVelocity();
    if (std::fabs(spin) > MaxTurretSpin) turret->setAngularVelocity(spin / TurretSpinDamping);
}

// ---- Punch -------------------------------------------------------------------------------------------

void tankCont::startStrike() {
    // The hardening follows whether or not a shell left, so a punch with an empty pool still
    // protects the hull and the track until finishStrike.
    fireBullet();
    setHardened(true);
}

void tankCont::finishStrike() { setHardened(false); }

void tankCont::setHardened(bool on) {
    for (const auto& p : {body, wheels})
        if (body::partRobot* part = p.get()) part->invincible = on;
}

void tankCont::setFingerColor(eng::Color32 colour) {
    // Other colours are ignored; the indicator is put out by a launched shell or by death, not
    // from here.
    if (colour == FingerReady) showIndicator(true);
}

void tankCont::showIndicator(bool on) {
    if (eng::GameObject* indicator = indicShot.get()) indicator->SetActive(on);
}

void tankCont::fireBullet() {
    tankLife* life = rl.get();
    eng::GameObject* shell = life ? life->bullet.firstIdleObject() : nullptr;
    if (!shell) return;
    weapons::ShotChoices shot;
    shot.owner = this;
    eng::GameObject* muzzle = shotPoint.get();
    shot.shotPoint = muzzle ? &muzzle->transform() : nullptr;
    shot.direction = muzzle ? muzzle->transform().up() : eng::Vec2{0.f, 1.f};
    shot.speedBullet = speedBullet;
    shot.sound = tankShot;
    shot.volume = 1.f;
    // The recoil is the tank's own: on the chassis alone, below.
    shot.knockback = 0.f;
    // A failed launch leaves the indicator lit and the chassis without recoil.
    if (!weapons::launchShot(shot, shell)) return;
    showIndicator(false);
    if (eng::RigidBody2D* chassis = at(Chassis)) {
        const eng::RigidBody2D* b = shell->GetComponent<eng::RigidBody2D>();
        // Read after the launch, so the recoil follows the shell's actual velocity; the nominal
        // speed serves only a shell without a body.
        const eng::Vec2 v = b ? b->velocity() : shot.direction * speedBullet;
        chassis->setVelocity(chassis->velocity() - v * knockback);
    }
}

// ---- Losses and death -----------------------------------------------------------------------------------

void tankCont::destroyCannon() {
    const body::partRobot* part = cannon.get();
    if (part && part->blocActive < CannonMinBlocks) tankDeath();
}

void tankCont::loseMainPart() {
    // Losses after death must not count, or each further one would call tankDeath again.
    if (!isAlive()) return;
    --numMainPart;
    if (numMainPart <= 0) tankDeath();
}

// Never below zero: a negative drive would turn the tank around.
void tankCont::reduceSpeed() {
    // With the defaults the drive is used up after about 75 lost pieces and the air push at the
    // 134th; a lower difficulty factor shortens the first.
    speed = std::max(0.f, speed - SpeedLoss);
    speedAir = std::max(0.f, speedAir - AirSpeedLoss);
}

void tankCont::tankDeath() { vitalPartDeath(); }

void tankCont::hideOnVitalDeath() { showIndicator(false); }

}  // namespace characters
