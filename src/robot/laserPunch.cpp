#include "robot/laserPunch.h"

#include <algorithm>
#include <string>

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"

namespace robot {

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

bool laserPunch::mirrors(const eng::GameObject& hit, eng::Vec2 point, eng::Vec2 origin) const {
    const std::string& tag = hit.tag();
    const int layer = hit.layer();
    const bool strikingLayer = layer == 8 || (layer >= 10 && layer <= 13);
    if (tag == body::BodySettings::DamageTag && strikingLayer) return true;
    if (tag == body::BodySettings::FlareTag && eng::Vec2::Distance(point, origin) > MirrorMinDistance) return true;
    return tag == body::BodySettings::IceTag;
}

bool laserPunch::traceLaser(eng::Vec2 origin, eng::Vec2 dir, float length, int index) {
    eng::Vec2 end = origin + dir * length;
    // A beam passes through trigger zones (fields, flashes, pick-ups).
    eng::RayFilter filter;
    filter.layerMask = index == 0 ? layerLaser : layerLaserMirror;
    filter.hitTriggers = false;
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, end, filter);
    bool reflect = false;
    eng::Vec2 reflected{};
    if (hit) {
        end = hit.point;
        if (eng::RigidBody2D* body = hit.rigidbody) {
            rbColl = body;
            body->setVelocity(dir * pushforceMax);
            pushDir = dir;
            if (mirrors(hit.collider->gameObject(), hit.point, origin)) {
                reflect = true;
                reflected = dir - hit.normal * (2.f * eng::Vec2::Dot(hit.normal, dir));
            }
        }
    }
    if (index == 0)
        if (core::ROBOTCONT_CLASS* owner = rc.get(); owner && owner->getDirection().y < StickDown)
            for (eng::RigidBody2D* b : {owner->getCorps(), owner->getVentre(), owner->getBassin()})
                if (b) b->AddForce(dir * knockback);

    eng::render::LineRenderer* line = laserLine.get();
    const int count = line ? line->positionCount() : 0;
    if (line) {
        if (index < count) line->SetPosition(index, origin);
        for (int p = index + 1; p < count; ++p) line->SetPosition(p, end);
    }
    if (eng::GameObject* flash = explosion.get()) {
        flash->SetActive(static_cast<bool>(hit));
        if (hit && line && count > 0) flash->transform().setPosition(line->GetPosition(std::min(index + 1, count - 1)));
    }
    showLine(true);
    if (reflect && index + 1 < count) traceLaser(hit.point + reflected * MirrorGap, reflected, BeamLength, index + 1);
    return static_cast<bool>(hit);
}

void laserPunch::showLine(bool on) {
    if (eng::render::LineRenderer* line = laserLine.get()) line->setEnabled(on);
}

}  // namespace robot
