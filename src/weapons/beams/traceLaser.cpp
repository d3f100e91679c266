/*
 * Follows a beam as a chain of segments: each call casts once, lets the beam's form decide what
 * happens to the struck body, draws the line and tip, and calls itself for a reflection.
 * `BeamTrace` carries results as well as inputs, and deeper calls change them too, so the body and
 * fling direction left in it come from the last segment that set them. The return value speaks
 * only of the segment asked for. Clashes come from the beam's record, which the Sniper form
 * ignores.
 */
#include "weapons/beams/traceLaser.h"

#include <algorithm>
#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/laserData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/elementManager.h"
#include "weapons/iceBloc.h"

namespace weapons::beams {

namespace {

const std::string kDamageTag(body::BodySettings::DamageTag);
const std::string kFlareTag(body::BodySettings::FlareTag);
const std::string kIceTag(body::BodySettings::IceTag);

// The nearest solid collider on the mask, or (when `burningTips`) a nearer beam-damage tagged
// trigger (another beam's burning tip): pick-up bubbles and effector circles do not stop a beam.
eng::RaycastHit2D beamCast(eng::Vec2 from, eng::Vec2 to, uint32_t mask, bool burningTips, std::vector<eng::RaycastHit2D>& hits) {
    eng::Physics2DModule* physics = eng::Physics2D::module();
    if (!physics) return {};
    eng::RayFilter filter;
    filter.layerMask = mask;
    filter.startInColliders = true;
    // Triggers are asked for only where burning tips can stop the beam. The loop then passes over
    // those without the tag, so a bubble in front does not hide the wall behind it.
    filter.hitTriggers = burningTips;
    physics->LinecastAll(from, to, filter, hits);  // nearest first
    for (const eng::RaycastHit2D& h : hits)
        if (h.collider && (!h.collider->isTrigger() || h.collider->gameObject().CompareTag(kFlareTag))) return h;
    return {};
}

bool reflects(const eng::GameObject& go, float distance) {
    const int layer = go.layer();
    const bool strikerLayer = layer == core::PhysicsLayers::Building || core::PhysicsLayers::isWeaponLayer(layer);
    // The damage tag reflects only together with a building or weapon layer, while the ice tag is
    // enough on any layer and at any distance.
    return (go.CompareTag(kDamageTag) && strikerLayer) ||
           (go.CompareTag(kFlareTag) && distance > BeamTrace::FlareReflectDistance) || go.CompareTag(kIceTag);
}

// Whether the hit reflects by the beam's rules: the object judged and the distance measured.
bool reflects(const BeamTrace& beam, const eng::RaycastHit2D& hit, eng::Vec2 origin) {
    // The hit must have a body, which is used here without a test; the caller has checked it. Body
    // and collider can sit on different objects with different tags, so the choice can change the
    // answer.
    const eng::GameObject& go = beam.mirrorByBody ? hit.rigidbody->gameObject() : hit.collider->gameObject();
    const float distance = beam.flareDistanceToHit ? eng::Vec2::Distance(hit.point, origin)
                                                   : eng::Vec2::Distance(hit.rigidbody->position(), origin);
    return reflects(go, distance);
}

// The ice beam on a body it reached: slowed; an ice block grows (while small) and is pushed back
// along the emitter, anything else may get a block seeded at the hit point.
void chill(BeamTrace& beam, const eng::RaycastHit2D& hit, eng::RigidBody2D& body, eng::Vec2 dir) {
    // Repeated on every step of contact: with a share of 0.9, a speed of 10 falls to 9, then to
    // 8.1.
    body.setVelocity(body.velocity() * beam.freezeforce);
    body.setAngularVelocity(body.angularVelocity() * beam.freezeforce);
    // Close hits get this extra push whatever was struck, ice blocks included.
    if (hit.distance < BeamTrace::IceNearDistance) body.AddForce(dir * BeamTrace::IceNearPush);
    eng::GameObject& hitObject = hit.collider->gameObject();
    if (hitObject.CompareTag(kIceTag)) {
        eng::Transform& t = hitObject.transform();
        // The size is tested before growing, so a block just under the limit grows once more and
        // can end slightly above it. The random turn stops together with the growth.
        if (t.localScale().x < BeamTrace::IceGrowBelow) {
            t.setLocalScale(t.localScale() * BeamTrace::IceGrowth);
            t.setRotation(t.rotation() + eng::Random::Range(-BeamTrace::IceTurn, BeamTrace::IceTurn));
        }
        // Moves the block directly instead of by a force, and keeps doing so once it is fully
        // grown. The step time makes `IcePushBack` a speed per second.
        t.setPosition(t.position() + beam.emitterUp * (BeamTrace::IcePushBack * eng::Time::fixedDeltaTime()));
        return;
    }
    const int odds = core::PhysicsLayers::isFighterLayer(hitObject.layer()) ? BeamTrace::IceSeedOnFighter : BeamTrace::IceSeedElsewhere;
    // Drawn again on every step of contact; only a zero goes on to seed, so larger odds make
    // blocks rarer.
    if (eng::Random::Range(0, odds) != 0) return;
    weapons::elementManager* pool = weapons::elementManager::Instance.get();
    // An idle pooled block is taken first. Without a pool, or with none idle, the template is
    // used, and without a template nothing is seeded.
    if (weapons::iceBloc* idle = pool ? pool->firstIce() : nullptr) {
        eng::Transform& t = idle->transform();
        // Detached before it is placed, so that no parent's scale multiplies the local scale set
        // below.
        t.SetParent(nullptr);
        t.setPositionAndRotation(hit.point, eng::Random::Range(-BeamTrace::IceTurn, BeamTrace::IceTurn));
        t.setLocalScale({BeamTrace::IceSeedScale, BeamTrace::IceSeedScale});
        // Switched on last, when its place, turn and size are already set.
        idle->gameObject().SetActive(true);
    } else if (beam.iceBloc && *beam.iceBloc) {
        // A new block keeps its template's size.
        if (eng::GameObject* made = eng::Instantiate(*beam.iceBloc, hit.point, 0.f))
            made->transform().setRotation(eng::Random::Range(-BeamTrace::IceTurn, BeamTrace::IceTurn));
    }
}

void recoil(const BeamTrace& beam, eng::Vec2 dir) {
    if (beam.recoil == BeamTrace::Recoil::None) return;
    if (beam.recoil == BeamTrace::Recoil::OwnBody) {
        // `knockback` multiplies the beam's own direction, so its sign decides whether the body is
        // pushed with the beam or against it.
        if (eng::RigidBody2D* own = beam.body) own->AddForce(dir * beam.knockback);
        return;
    }
    core::ROBOTCONT_CLASS* o = beam.owner;
    if (!o) return;
    const bool down = o->getDirection().y < BeamTrace::RecoilStickDown;
    if (!down && beam.recoil == BeamTrace::Recoil::OwnerStickDown) return;
    // A beam that recoils only with the stick down has already returned if it was not, so the half
    // share is left to the form that always recoils.
    const float share = down ? 1.f : BeamTrace::HalfRecoil;
    // Each part gets the whole force, so with all three present the owner takes three times
    // `knockback` times the share.
    for (eng::RigidBody2D* part : {o->getCorps(), o->getVentre(), o->getBassin()})
        if (part) part->AddForce(dir * (beam.knockback * share));
}

}  // namespace

bool traceLaser(BeamTrace& beam, eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex) {
    eng::Vec2 end = origin + dir * length;
    // The hit is held by value because a deeper trace refills `beam.hits`.
    const eng::RaycastHit2D hit = beamCast(origin, end, segIndex == 0 ? beam.layerLaser : beam.layerLaserMirror, beam.stopAtBurningTips, beam.hits);
    // A null record only means that there is no clash and no point to store; the beam is still
    // traced and drawn.
    core::laserData* laser = beam.form == BeamTrace::Form::Sniper ? nullptr : beam.laser;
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
            // Each later hit replaces this, but a hit on something without a body leaves the
            // earlier one in place.
            beam.rbColl = body;
            switch (beam.form) {
                case BeamTrace::Form::Ice:
                    // Every hit ends the ice beam; a clash on it lets the beam through to the flash.
                    if (!clashHere) chill(beam, hit, *body, dir);
                    blocks = !clashHere;
                    break;
                case BeamTrace::Form::Sniper:
                    // Flung along this segment: now, or a moment later by the owner.
                    if (beam.flingAtHit) body->setVelocity(dir * beam.plainPush);
                    beam.pushDir = dir;
                    ++beam.flings;
                    blocks = true;
                    // Judged by the collider's object and the cast's distance, so `mirrorByBody`
                    // and `flareDistanceToHit` have no effect on this form.
                    reflected = reflects(hit.collider->gameObject(), hit.distance);
                    break;
                case BeamTrace::Form::Common:
                    if (!reflects(beam, hit, origin)) {
                        body->AddForce(dir * (beam.plainPush * (clashHere ? BeamTrace::ClashPushShare : 1.f)));
                        blocks = true;
                    } else if (!clashHere) {
                        // Reached only without a clash. On a clashing segment a mirror surface is
                        // not pushed and does not block, and the beam ends at the flash.
                        body->AddForce(dir * (beam.pushforce * BeamTrace::ReflectPush));
                        body->setAngularVelocity(body->angularVelocity() * BeamTrace::ReflectSpin);
                        // A building that counts as a mirror still blocks and takes the push; the
                        // rule only decides whether a further segment leaves it.
                        reflected = beam.reflectOffBuildings || body->gameObject().layer() != core::PhysicsLayers::Building;
                        blocks = true;
                    }
                    break;
            }
            // For direction (0.6, -0.8) and normal (0, 1) the dot is -0.8, so r is (0.6, -0.8) +
            // (0, 1.6) = (0.6, 0.8), of the same length.
            if (reflected) r = dir - hit.normal * (2.f * eng::Vec2::Dot(dir, hit.normal));
        }
    }
    // Stored before the deeper call, so the points stay in segment order.
    if (laser) laser->points.push_back(end);
    const eng::Vec2 shown = clashHere ? laser->clashFlare : end;

    if (eng::render::ParticleSystem* ps = beam.tipParticles)
        ps->main.startSize = clashHere ? eng::Random::Range(2.f, 4.f) : eng::Random::Range(1.f, 2.f);
    // Every segment sets this again and the last one decides. That is enough, because a clashing
    // segment never reflects and so is the last of its chain.
    if (beam.freezeOnFrontalClash)
        if (eng::RigidBody2D* own = beam.body)
            own->setConstraints(frontal ? eng::Constraints2D::FreezeRotation : eng::Constraints2D::None);

    // Reflected segments give no recoil, so the kick does not grow with the number of reflections.
    if (segIndex == 0) recoil(beam, dir);

    eng::render::LineRenderer* line = beam.line;
    // A missing line counts as zero positions, which keeps the writes below off it and also rules
    // out a reflected segment.
    const int count = line ? line->positionCount() : 0;
    for (int j = segIndex + 1; j < count; ++j) line->SetPosition(j, shown);
    if (segIndex < count) line->SetPosition(segIndex, segIndex == 0 && beam.hasFirstPosition ? beam.firstPosition : origin);

    if (blocks) {
        // Counted even without a tip. With a cycle of 5, blocks 1 to 4 give the damage tag and the
        // fifth the flare tag.
        ++beam.time;
        if (eng::GameObject* tip = beam.tip; tip && beam.tipTags)
            tip->setTag(beam.flareTagEvery > 0 && beam.time % beam.flareTagEvery == 0 ? kFlareTag : kDamageTag);
    }
    if (eng::GameObject* tip = beam.tip) {
        tip->SetActive(blocks || (clashHere && beam.tipOnClash));
        // On a miss the tip keeps its old place unless `tipFollowsMisses` is set. The clamp serves
        // a last segment that has no position after its own.
        if (count > 0 && (hit || beam.tipFollowsMisses)) tip->transform().setPosition(line->GetPosition(std::min(segIndex + 1, count - 1)));
    }
    if (line) {
        if (beam.lineByObject) line->gameObject().SetActive(true);
        else line->setEnabled(true);
    }

    // Room for one more segment: a line of n positions draws at most n - 1 segments (or n).
    if (reflected && (beam.segmentsBelowPositions ? segIndex + 2 : segIndex + 1) < count)
        traceLaser(beam, hit.point + r * BeamTrace::ReflectStart, r, length, segIndex + 1);
    // The reflected segment's result is dropped, and it was given the full `length` again, not
    // what was left of it.
    return blocks;
}

}  // namespace weapons::beams
