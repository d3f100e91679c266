// The bodies in Water2D: records of the colliders in the trigger box, their crossings of the
// surface (splash, spray, drips), floating, and the splash cooldown of a ragdoll.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/Water2D.h"
#include "world/WaterRegistry.h"

namespace world {

namespace {

// Turns colliders near the water into records, and their crossings of the surface into waves,
// spray and drips. Records come from the trigger callback or from a timed overlap scan; both end
// in trackCollider, which may also list the rigid body for floating. FixedUpdate runs the scan
// first, then compares the records with the surface, then pushes the floating bodies. A dropped
// record takes its body off the floating list, so that list is trimmed before forces are applied.
// Splashes from crossings also pass a cooldown kept per root object.
bool inMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

}  // namespace

// ---- Records -------------------------------------------------------------------------------------

void Water2D::trackCollider(eng::Collider2D& c) {
    const eng::Vec2 centre = c.bounds().center();
    TrackedBody record;
    record.collider = &c;
    eng::RigidBody2D* rb = c.attachedRigidbody();
    record.body = rb;
    record.lastY = centre.y;
    record.lastX = centre.x;
    // The starting side is taken from the present position, so a collider first seen under water
    // does not splash until it really crosses.
    record.submerged = centre.y < GetSurfaceY(centre.x);
    trackedBodies_.push_back(std::move(record));
    // A body with several colliders gets a record for each but is listed for floating once; a
    // second entry would double its lift and drag.
    if (enableFloating && rb && inMask(floatingLayers, c.gameObject().layer()) &&
        std::find(floatingBodies_.begin(), floatingBodies_.end(), rb) == floatingBodies_.end())
        floatingBodies_.emplace_back(rb);
}

// The result points into trackedBodies_, so it must not be kept across an insertion or erasure.
// Null would match a record whose collider is gone, which is why callers test for null first.
Water2D::TrackedBody* Water2D::findTracked(const eng::Collider2D* c) {
    for (TrackedBody& t : trackedBodies_)
        if (t.collider.get() == c) return &t;
    return nullptr;
}

void Water2D::removeFloating(eng::RigidBody2D* rb) {
    if (!rb) return;
    auto it = std::find(floatingBodies_.begin(), floatingBodies_.end(), rb);
    if (it != floatingBodies_.end()) floatingBodies_.erase(it);
}

// Forgetting the ragdoll times as well lets the next crossing of any ragdoll splash at once.
void Water2D::clearTracking() {
    trackedBodies_.clear();
    floatingBodies_.clear();
    ragdollSplashTimes_.clear();
}

void Water2D::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !inMask(interactionLayers, other->gameObject().layer()) || findTracked(other)) return;
    trackCollider(*other);
}

void Water2D::OnTriggerExit2D(eng::Collider2D* other) {
    for (size_t i = 0; i < trackedBodies_.size(); ++i)
        if (trackedBodies_[i].collider.get() == other) {
            removeFloating(trackedBodies_[i].body.get());
            trackedBodies_.erase(trackedBodies_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void Water2D::scanOverlaps() {
    eng::BoxCollider2D* box = triggerBox_.get();
    if (!box) return;
    std::vector<eng::Collider2D*>& buffer = WaterRegistry::current().overlapResults;
    int count = eng::Physics2D::OverlapCollider(box, overlapFilter_, std::span<eng::Collider2D*>(buffer));
    // A full buffer may have cut the results short, so it is doubled and the query repeated. The
    // buffer is shared and stays grown: 64 becomes 128 for later scans too.
    if (count >= static_cast<int>(buffer.size())) {
        buffer.assign(buffer.size() * 2, nullptr);
        count = eng::Physics2D::OverlapCollider(box, overlapFilter_, std::span<eng::Collider2D*>(buffer));
    }
    for (int i = 0; i < count; ++i) {
        eng::Collider2D* c = buffer[static_cast<size_t>(i)];
        // Colliders on the water's own object are skipped, and so are those already recorded,
        // since the scan keeps finding the same ones.
        if (!c || &c->gameObject() == &gameObject() || findTracked(c)) continue;
        trackCollider(*c);
    }
}

// ---- Each physics step ---------------------------------------------------------------------------

void Water2D::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    if (trackKinematicObjects) {
        scanTimer_ += dt;
        if (scanTimer_ >= ScanInterval) {
            scanTimer_ = 0.f;
            scanOverlaps();
        }
    }
    updateTrackedBodies(dt);
    if (enableFloating) {
        // Walking backwards lets an entry be erased by index: the entries that shift down have
        // already been visited.
        for (size_t i = floatingBodies_.size(); i-- > 0;) {
            eng::RigidBody2D* rb = floatingBodies_[i].get();
            if (!rb) {
                floatingBodies_.erase(floatingBodies_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            applyFloating(*rb);
        }
    }
}

void Water2D::updateTrackedBodies(float dt) {
    // The floor keeps the divisions by the step finite when dt is zero.
    const float dtc = std::max(dt, MinStep);
    const float now = eng::Time::time();
    const float bottom = worldY() - depth;
    for (size_t i = trackedBodies_.size(); i-- > 0;) {
        TrackedBody& t = trackedBodies_[i];
        eng::Collider2D* c = t.collider.get();
        // The body must leave the floating list before the erase, because t refers to the erased
        // record. The caller must continue right after, without touching t.
        const auto drop = [&] {
            removeFloating(t.body.get());
            trackedBodies_.erase(trackedBodies_.begin() + static_cast<std::ptrdiff_t>(i));
        };
        // A collider that is gone takes its body out of the floating list with it.
        if (!c || c->isDestroying() || !c->gameObject().activeInHierarchy()) {
            drop();
            continue;
        }
        const eng::Bounds2D b = c->bounds();
        const eng::Vec2 centre = b.center(), ext = b.extents();
        const float cx = centre.x, cy = centre.y, ex = ext.x, ey = ext.y;
        // Records are also dropped by position, so leaving the area does not depend on an exit
        // callback arriving.
        if (cx + ex < LeftX() || cx - ex > RightX() || cy + ey < bottom || cy - ey > worldY() + AreaAbove) {
            drop();
            continue;
        }
        t.velocityY = (cy - t.lastY) / dtc;
        t.velocityX = (cx - t.lastX) / dtc;
        t.lastY = cy;
        t.lastX = cx;
        const float s = GetSurfaceY(cx);
        const bool below = cy < s;
        eng::RigidBody2D* rb = t.body.get();
        // Without a rigid body the speed measured from the last two positions stands in, so
        // objects moved by their transform can splash too.
        const auto velocity = [&] { return rb ? rb->velocity() : eng::Vec2{t.velocityX, t.velocityY}; };
        if (below != t.submerged) {
            // The new side is stored before the speed test, so a slow crossing is used up and does
            // not splash later when the body speeds up.
            t.submerged = below;
            const eng::Vec2 v = velocity();
            // The cooldown test comes last because it records the time; a crossing that is too
            // slow must not start a cooldown.
            if (std::fabs(v.y) >= minImpactSpeed && ragdollSplashAllowed(c->gameObject())) {
                const float w = std::max(2.f * ex, 0.3f);
                // The impulse grows with the root of the width: w = 4 and v.y = -5 give 2 × -5 =
                // -10 times splashForce, before the clamp. Leaving the water uses 60% of it.
                const float j = std::clamp(std::sqrt(std::max(w, 1.f)) * v.y * splashForce, -maxImpulse, maxImpulse);
                Splash(cx, below ? j : 0.6f * j, w);
                EmitSplashParticles(cx, cy, v, w);
                if (enableDripping) {
                    t.dripEndTime = now + drippingDuration;
                    t.dripAccumulator = 0.f;
                }
            }
        }
        // Drips need the body's lower edge under the surface and its top no deeper than one body
        // height.
        if (enableDripping && enableSplashParticles && splashSystem_ && now < t.dripEndTime && cy - ey < s &&
            cy + ey > s - std::fabs(2.f * ey)) {
            const eng::Vec2 v = velocity();
            const float start = t.dripEndTime - drippingDuration;
            const float p = start == t.dripEndTime ? 0.f : std::clamp((now - start) / (t.dripEndTime - start), 0.f, 1.f);
            const float f = std::clamp(v.magnitude() / std::max(0.3f * referenceSpeed, 0.01f), 0.f, 1.f);
            // Fractions add up over steps: dt 0.02, rate 20, halfway through the time (p = 0.5)
            // and f = 1 add 0.2, about one drop every fifth step.
            t.dripAccumulator += dt * drippingRate * (1.f - p) * f;
            const int k = static_cast<int>(std::floor(t.dripAccumulator));
            if (k >= 1) {
                t.dripAccumulator -= static_cast<float>(k);
                // The whole k was already subtracted, so drops above MaxDripsPerStep are discarded
                // rather than carried over.
                emitDrips(cx, cy, v, std::max(2.f * ex, 0.3f), std::min(k, MaxDripsPerStep));
            }
        }
    }
}

// ---- Floating ------------------------------------------------------------------------------------

void Water2D::applyFloating(eng::RigidBody2D& rb) {
    const eng::Vec2 q = rb.worldCenterOfMass();
    if (q.x < LeftX() || q.x > RightX()) return;
    // Below the bottom there is no water to lift it.
    if (q.y < worldY() - depth) return;
    const float d = GetSurfaceY(q.x) - q.y;
    if (d <= 0.f) return;
    // Lift is full from two units of depth: a centre of mass 0.5 below the surface gives k = 0.25.
    const float k = std::clamp(d * 0.5f, 0.f, 1.f);
    const float mass = rb.mass();
    // Multiplying by mass makes the lift's acceleration the same for light and heavy bodies.
    rb.AddForce({0.f, k * buoyancy * mass});
    const eng::Vec2 v = rb.velocity();
    rb.AddForce(v * (-k * waterDrag * mass));
    if (wakeStrength > 0.f && v.sqrMagnitude() > 0.25f) {
        const eng::Collider2D* first = rb.gameObject().GetComponent<eng::Collider2D>();
        const float w = first ? 2.f * first->bounds().extents().x : 1.f;
        Splash(q.x, -k * std::fabs(v.y) * wakeStrength, w);
    }
}

// ---- Ragdolls ------------------------------------------------------------------------------------

bool Water2D::ragdollSplashAllowed(eng::GameObject& go) {
    if (!groupRagdollParts) return true;
    eng::GameObject* root = &go.transform().root()->gameObject();
    const float now = eng::Time::time();
    for (auto& [who, when] : ragdollSplashTimes_) {
        if (who.get() != root) continue;
        if (now - when < ragdollCooldown) return false;
        when = now;
        return true;
    }
    ragdollSplashTimes_.emplace_back(root, now);
    return true;
}

// A pruned root counts as new, so the full cooldown holds only while PruneAge is no shorter than
// ragdollCooldown.
void Water2D::pruneRagdollTimes() {
    const float now = eng::Time::time();
    std::erase_if(ragdollSplashTimes_, [now](const auto& e) { return !e.first || now - e.second > PruneAge; });
}

}  // namespace world
