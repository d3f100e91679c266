#include "robot/laserPunch.h"

#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"

namespace robot {

laserPunch::laserPunch() {
    // One trace, no record: every hit is set moving along its segment at once and ends the
    // segment, mirrors send the beam on while the line has a point left for the next one. The
    // beam passes through every trigger, its flash shows only where something was hit and
    // stays put otherwise, and the owner's trunk feels it with the stick held down.
    beam.form = weapons::beams::BeamTrace::Form::Sniper;
    beam.flingAtHit = true;
    beam.stopAtBurningTips = false;
    beam.tipFollowsMisses = false;
    beam.recoil = weapons::beams::BeamTrace::Recoil::OwnerStickDown;
    beam.freezeOnFrontalClash = false;
    beam.tipTags = false;
    beam.segmentsBelowPositions = false;
    beam.lineByObject = false;
}

float laserPunch::setUp() {
    // The flash stands where the beam ends, not on the part.
    if (eng::GameObject* flash = explosion.get()) flash->transform().SetParent(nullptr, true);
    const int owner = ownerLayer();
    const int weapon = weaponLayerOf(owner);
    if (weapon >= 0) {
        gameObject().setLayer(weapon);
        // The flash's heavy-damage trigger acts for the owner's side.
        if (eng::GameObject* flash = explosion.get()) flash->setLayer(weapon);
    }
    layerLaser &= ~ownTeamLayers(owner);
    return eng::Random::Range(FirstArmMin, FirstArmMax);
}

void laserPunch::onOwnerPunch() {
    const bool wasReady = isReady && partAlive();
    partAbility::onOwnerPunch();
    if (wasReady) showLine(false);
}

void laserPunch::fireAbility() {
    showLine(false);
    showLine(true);
    time = 0;
    i = 0.f;
    laserOn = true;
    playSound(SoundVolume);
    setEnabled(true);
    showIndicator(false);
    armAfter(eng::Random::Range(ArmMin, ArmMax));
}

void laserPunch::FixedUpdate() {
    core::ROBOTCONT_CLASS* owner = rc.get();
    body::partRobot* part = pr.get();
    if (!owner || !part) return;
    const eng::Vec2 facing = owner->getDirPower();
    if (!laserOn) {
        if (eng::GameObject* ind = indic.get())
            ind->transform().setLocalPosition(facing.x > 0.f ? localPosIndic : -localPosIndic);
        return;
    }
    const float s = facing.x < 0.f ? -1.f : 1.f;
    const eng::Vec2 dir = part->transform().right() * s;
    if (time == 0) {
        addToTrunk(dir * selfKnockback);
        traceLaser(part->transform().position(), dir, BeamLength, 0);
    }
    ++time;
    pushforce = forceGraf.Evaluate(i) * pushforceMax;
    i += CurveStep;
    if (eng::render::LineRenderer* line = laserLine.get()) line->setWidth(line->endWidth(), forceGraf.Evaluate(i) * WidthShare);
    if (time > BeamSteps) {
        laserOn = false;
        showLine(false);
    }
}

bool laserPunch::traceLaser(eng::Vec2 origin, eng::Vec2 dir, float length, int index) {
    beam.layerLaser = layerLaser;
    beam.layerLaserMirror = layerLaserMirror;
    beam.line = laserLine.get();
    beam.tip = explosion.get();
    beam.owner = rc.get();
    beam.plainPush = pushforceMax;
    beam.knockback = knockback;
    const bool hit = weapons::beams::traceLaser(beam, origin, dir, length, index);
    rbColl = beam.rbColl;
    pushDir = beam.pushDir;
    return hit;
}

void laserPunch::showLine(bool on) {
    if (eng::render::LineRenderer* line = laserLine.get()) line->setEnabled(on);
}

}  // namespace robot
