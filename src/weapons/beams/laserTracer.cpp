/*
 * Casts one beam segment, pushes the body it meets, writes the segment's end to the record and the
 * line, then calls itself for the reflection. A beam without a record is neither traced nor drawn,
 * while the line, the tip and the counter may be null. The order inside a call matters: the tip is
 * placed from the line just drawn, and the deeper segment then overwrites the positions from its
 * own onward and moves the tip on. `last` therefore ends up describing the deepest segment.
 */
#include "weapons/beams/laserTracer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/laserData.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"

namespace weapons {

namespace {

bool isWeaponOrBuilding(int layer) { return layer == core::PhysicsLayers::Building || core::PhysicsLayers::isWeaponLayer(layer); }

// The first thing a beam segment meets: solid colliders, and the tips of other beams while they
// carry the beam-damage tag. Other trigger areas (item bubbles, push fields) let it through.
eng::RaycastHit2D beamHit(eng::Vec2 from, eng::Vec2 to, uint32_t mask, std::vector<eng::RaycastHit2D>& hits) {
    eng::RayFilter filter;
    filter.layerMask = mask;
    filter.hitTriggers = true;
    filter.startInColliders = true;
    eng::Physics2DModule* physics = eng::Physics2D::module();
    if (!physics) return {};
    physics->LinecastAll(from, to, filter, hits);  // nearest first
    for (const eng::RaycastHit2D& h : hits) {
        if (!h.collider) continue;
        if (!h.collider->isTrigger() || h.collider->gameObject().CompareTag(std::string(body::BodySettings::FlareTag))) return h;
    }
    return {};
}

}  // namespace

bool laserTracer::traceLaser(const Beam& beam, eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex) {
    core::laserData* record = beam.record;
    if (!record) return false;
    eng::Vec2 end = origin + dir * length;
    // The first segment and the reflected ones use different masks. The hit is kept as a copy
    // because deeper traces refill `hits_`.
    const eng::RaycastHit2D hit = beamHit(origin, end, segIndex == 0 ? beam.layerLaser : beam.layerLaserMirror, hits_);
    const bool clash = record->hasClash && record->clashSegIndex == segIndex;
    const bool frontal = clash && record->isFrontalClash;

    bool blocked = false;
    bool reflected = false;
    eng::Vec2 r{}, next{};
    if (hit) {
        end = hit.point;
        eng::RigidBody2D* body = hit.rigidbody;
        if (!body) {
            blocked = true;
        } else {
            const eng::GameObject& go = body->gameObject();
            const int layer = go.layer();
            // The two measures can disagree: a body struck 0.8 away with its centre 1.3 away
            // passes the limit of 1 only when measured to the centre.
            const float flareDistance = rules.flareDistanceToHit ? eng::Vec2::Distance(hit.point, origin)
                                                                 : eng::Vec2::Distance(body->position(), origin);
            const bool mirror = (go.CompareTag(std::string(body::BodySettings::DamageTag)) && isWeaponOrBuilding(layer)) ||
                                (go.CompareTag(std::string(body::BodySettings::FlareTag)) && flareDistance > FlareMirrorDistance) ||
                                go.CompareTag(std::string(body::BodySettings::IceTag));
            if (!mirror) {
                // A plain hit takes `pushforceMax`, not the current `pushforce`: 100 pushes with
                // 100, or with 50 on a clashing segment.
                body->AddForce(dir * (beam.pushforceMax * (clash ? ClashShare : 1.f)));
                blocked = true;
            } else {
                if (!clash) {
                    body->AddForce(dir * (beam.pushforce * MirrorPush));
                    body->setAngularVelocity(body->angularVelocity() * MirrorSpin);
                }
                // A beam cut by a clash on this segment goes no further.
                if (layer != core::PhysicsLayers::Building && !clash) {
                    const eng::Vec2 n = hit.normal;
                    // Mirrors the direction about the normal: (1, -1) on normal (0, 1) has dot -1,
                    // so r is (1, -1) + (0, 2) = (1, 1).
                    r = dir - n * (2.f * eng::Vec2::Dot(n, dir));
                    reflected = true;
                }
                next = hit.point;
                blocked = !clash;
            }
        }
    }
    record->points.push_back(end);
    // The record has already taken the cast's own end; only what is drawn is cut back to the clash
    // point.
    if (clash) end = record->clashFlare;
    last = {blocked, clash, frontal};

    eng::render::LineRenderer* line = beam.line;
    const int count = line ? line->positionCount() : 0;
    if (line) {
        // All later positions collapse onto the end, so nothing of a longer earlier trace stays
        // drawn.
        for (int j = segIndex + 1; j < count; ++j) line->SetPosition(j, end);
        if (segIndex < count) line->SetPosition(segIndex, segIndex == 0 && beam.hasFirstPosition ? beam.firstPosition : origin);
    }
    if (blocked && beam.time) {
        // Counts blocked segments, not traces: a trace with two of them moves the tag cycle on by
        // two.
        ++*beam.time;
        if (eng::GameObject* tip = beam.tip)
            tip->setTag(std::string(rules.flareTagEvery > 0 && *beam.time % rules.flareTagEvery == 0 ? body::BodySettings::FlareTag
                                                                                                      : body::BodySettings::DamageTag));
    }
    if (eng::GameObject* tip = beam.tip) {
        tip->SetActive(blocked || (clash && rules.tipOnClash));
        // The clamp matters when segments may equal positions: with 3 positions, segment 2 asks
        // for index 3 and gets 2.
        if (line && count > 0) tip->transform().setPosition(line->GetPosition(std::min(std::max(segIndex + 1, 0), count - 1)));
    }
    if (line) line->setEnabled(true);

    // With 4 positions and the rule set, segment 1 gives 3 < 4 and goes on, segment 2 gives 4 and
    // stops, so three segments are drawn; with the rule off, a fourth is.
    const int room = rules.segmentsBelowPositions ? segIndex + 2 : segIndex + 1;
    // The deepest segment traced leaves its report in `last`.
    if (reflected && room < count) traceLaser(beam, next + r * ReflectStart, r, SegmentLength, segIndex + 1);
    return blocked;
}

}  // namespace weapons
