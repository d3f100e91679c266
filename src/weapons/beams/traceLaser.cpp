#include "weapons/beams/traceLaser.h"

#include <algorithm>
#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/laserData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace weapons::beams {

namespace {

const std::string kDamageTag(body::BodySettings::DamageTag);
const std::string kFlareTag(body::BodySettings::FlareTag);
const std::string kIceTag(body::BodySettings::IceTag);

// The nearest solid collider on the mask, or a nearer beam-damage tagged trigger (another
// beam's burning tip): pick-up bubbles and effector circles do not stop a beam.
eng::RaycastHit2D beamCast(eng::Vec2 from, eng::Vec2 to, uint32_t mask) {
    eng::RayFilter filter;
    filter.layerMask = mask;
    filter.startInColliders = true;
    filter.hitTriggers = false;
    const eng::RaycastHit2D solid = eng::Physics2D::Linecast(from, to, filter);
    filter.hitTriggers = true;
    const eng::RaycastHit2D any = eng::Physics2D::Linecast(from, to, filter);
    if (any && any.collider->isTrigger() && any.collider->gameObject().CompareTag(kFlareTag) &&
        (!solid || any.fraction <= solid.fraction))
        return any;
    return solid;
}

bool reflects(const eng::GameObject& go, float distance) {
    const int layer = go.layer();
    const bool strikerLayer = layer == core::PhysicsLayers::Building || core::PhysicsLayers::isWeaponLayer(layer);
    return (go.CompareTag(kDamageTag) && strikerLayer) ||
           (go.CompareTag(kFlareTag) && distance > BeamTrace::FlareReflectDistance) || go.CompareTag(kIceTag);
}

}  // namespace

bool traceLaser(BeamTrace& beam, eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex) {
    eng::Vec2 end = origin + dir * length;
    const eng::RaycastHit2D hit = beamCast(origin, end, segIndex == 0 ? beam.layerLaser : beam.layerLaserMirror);
    core::laserData* laser = beam.laser;
    const bool clashHere = laser && laser->hasClash && laser->clashSegIndex == segIndex;
    const bool frontal = clashHere && laser->isFrontalClash;

    bool blocks = false;
    bool reflected = false;
    eng::Vec2 r{};
    if (hit) {
        end = hit.point;
        eng::RigidBody2D* body = hit.rigidbody;
        if (!body) {
            blocks = true;
        } else {
            beam.rbColl = body;
            if (!reflects(hit.collider->gameObject(), hit.distance)) {
                body->AddForce(dir * (beam.plainPush * (clashHere ? BeamTrace::ClashPushShare : 1.f)));
                blocks = true;
            } else if (!clashHere) {
                body->AddForce(dir * (beam.pushforce * BeamTrace::ReflectPush));
                body->setAngularVelocity(body->angularVelocity() * BeamTrace::ReflectSpin);
                r = dir - hit.normal * (2.f * eng::Vec2::Dot(dir, hit.normal));
                reflected = true;
                blocks = true;
            }
        }
    }
    if (laser) laser->points.push_back(end);
    const eng::Vec2 shown = clashHere ? laser->clashFlare : end;

    if (eng::render::ParticleSystem* ps = beam.tipParticles)
        ps->main.startSize = clashHere ? eng::Random::Range(2.f, 4.f) : eng::Random::Range(1.f, 2.f);
    if (beam.freezeOnFrontalClash)
        if (eng::RigidBody2D* own = beam.body)
            own->setConstraints(frontal ? eng::Constraints2D::FreezeRotation : eng::Constraints2D::None);

    if (segIndex == 0) {
        if (beam.recoil == BeamTrace::Recoil::OwnBody) {
            if (eng::RigidBody2D* own = beam.body) own->AddForce(dir * beam.knockback);
        } else if (core::ROBOTCONT_CLASS* o = beam.owner; o && o->getDirection().y < BeamTrace::RecoilStickDown) {
            for (eng::RigidBody2D* part : {o->getCorps(), o->getVentre(), o->getBassin()})
                if (part) part->AddForce(dir * beam.knockback);
        }
    }

    eng::render::LineRenderer* line = beam.line;
    const int count = line ? line->positionCount() : 0;
    for (int j = segIndex + 1; j < count; ++j) line->SetPosition(j, shown);
    if (segIndex < count) line->SetPosition(segIndex, origin);

    if (blocks && beam.tipTags) {
        ++beam.time;
        if (eng::GameObject* tip = beam.tip) tip->setTag(beam.time % BeamTrace::TipFlareEvery == 0 ? kFlareTag : kDamageTag);
    }
    if (eng::GameObject* tip = beam.tip) {
        tip->SetActive(blocks || clashHere);
        if (count > 0) tip->transform().setPosition(line->GetPosition(std::min(segIndex + 1, count - 1)));
    }
    if (line) line->gameObject().SetActive(true);

    // Room for one more segment: a line of n positions draws at most n - 1 segments.
    if (reflected && segIndex + 2 < count)
        traceLaser(beam, hit.point + r * BeamTrace::ReflectStart, r, length, segIndex + 1);
    return blocks;
}

}  // namespace weapons::beams
