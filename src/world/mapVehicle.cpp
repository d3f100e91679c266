/*
 * Runs a vehicle from two timers and the physics step. Start schedules initBody once and
 * probeGround repeatedly; FixedUpdate waits for init, then checks for a split or an owner before
 * it calls the subclass's drive. Either path can call giveUp, which sets gaveUp_ for good and ends
 * the timed calls.
 */
#include "world/mapVehicle.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"
#include "world/appartement.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace world {

namespace {

bool intact(const appartement* b) {
    return b && b->state != CellState::destroyed && b->state != CellState::empty;
}

}  // namespace

void mapVehicle::Start() {
    if (structureManager* m = strManag.get())
        if (eng::render::SpriteRenderer* base = m->baseSp.get()) {
            // A picture flipped on x turns a drive of (3, 0) into (-3, 0).
            if (base->flipX()) vel.x = -vel.x;
            if (base->flipY()) vel.y = -vel.y;
        }
    // The earliest probe, at 0.9 seconds, is due after initBody at 0.5, so rb has been looked up
    // by then.
    InvokeRepeating(WorldSettings::CallProbeGround, eng::Random::Range(FirstProbeMin, FirstProbeMax),
                    ProbePeriod, [this] { probeGround(); });
    Invoke(WorldSettings::CallInitBody, InitDelay, [this] { initBody(); });
}

void mapVehicle::initBody() {
    beforeInit();
    rb = gameObject().GetComponentInChildren<eng::RigidBody2D>();
    init = true;
    afterInit();
}

int mapVehicle::pieceCount() const {
    const structureManager* m = strManag.get();
    if (!m) return 0;
    int n = 0;
    for (const auto& s : m->structures)
        if (s) ++n;
    return n;
}

bool mapVehicle::held() const {
    const structureManager* m = strManag.get();
    if (!m) return false;
    for (const auto& s : m->structures)
        if (s) return s->hasOwner();
    return false;
}

void mapVehicle::giveUp() {
    gaveUp_ = true;
    CancelInvoke();
}

void mapVehicle::probeGround() {
    const int pieces = pieceCount();
    if (pieces >= 2) {
        giveUp();
        if (disablesOnGiveUp()) setEnabled(false);
        return;
    }
    if (pieces == 0) return;
    if (held()) {
        giveUp();
        if (disablesOnGiveUp()) setEnabled(false);
        return;
    }
    // A block already broken off is no longer part of the vehicle.
    const structureManager& m = *strManag;
    int count = 0;
    for (const auto& b : m.bloc)
        if (intact(b.get())) ++count;
    if (count == 0) return;
    // Draws a rank among the intact blocks, then walks to it. With intact, broken, intact, intact
    // and a pick of 2, the fourth block is probed.
    int pick = eng::Random::Range(0, count);
    for (const auto& b : m.bloc) {
        if (!intact(b.get())) continue;
        if (pick-- == 0) {
            storeProbe(traceLaser(b->transform().position(), {0.f, -1.f}, distRay));
            return;
        }
    }
}

bool mapVehicle::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float distance) const {
    eng::RayFilter filter;
    filter.layerMask = layerCheck;
    filter.hitTriggers = false;
    filter.startInColliders = false;
    filter.ignoreBody = rb.get();
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + direction * distance, filter);
    if (!hit.collider) return false;
    return !probeNeedsBody() || hit.collider->attachedRigidbody() != nullptr;
}

void mapVehicle::pushBody() {
    if (eng::RigidBody2D* body = rb.get()) body->AddRelativeForce(vel);
}

void mapVehicle::FixedUpdate() {
    if (!init) return;
    beforeGate();
    if (gaveUp_) {
        // A vehicle that gave up because it was held can still split later, if it stayed enabled.
        if (pieceCount() >= 2) onSplit();
        return;
    }
    if (pieceCount() >= 2) {
        giveUp();
        onSplit();
        return;
    }
    if (pieceCount() == 1 && held()) {
        giveUp();
        if (disablesOnGiveUp()) setEnabled(false);
        return;
    }
    // Subclasses may use rb in drive without testing it, because of this check.
    if (!rb) return;
    drive();
}

}  // namespace world
