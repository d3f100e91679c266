/*
 * Runs an armed craft on timers set in Start: one takes the body, one feels ahead and one fires.
 * probeAhead picks a block and casts a line, and traceLaser passes a counted hit to the subclass's
 * steer. FixedUpdate hands the main piece to the subclass's drive, for which push applies torque
 * and motor force. Both probeAhead and FixedUpdate watch the piece count and end the craft's
 * activity once the building splits.
 */
#include "world/mapCraft.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/destroyOnHit.h"
#include "world/WorldSettings.h"
#include "world/appartement.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace world {

void mapCraft::Start() {
    InvokeRepeating(WorldSettings::CallProbeAhead, eng::Random::Range(FirstProbeMin, FirstProbeMax),
                    ProbePeriod, [this] { probeAhead(); });
    Invoke(WorldSettings::CallInitBody, InitDelay, [this] { initBody(); });
    initBullets();
    const float first = eng::Random::Range(FirstShotMin, FirstShotMax);
    shotPeriod_ = eng::Random::Range(ShotPeriodMin, ShotPeriodMax);
    InvokeRepeating(WorldSettings::CallFireBullet, first, shotPeriod_, [this] { fireBullet(); });
}

void mapCraft::initBody() {
    rb = gameObject().GetComponentInChildren<eng::RigidBody2D>();
    init = true;
}

void mapCraft::initBullets() {
    if (Bullet.empty()) return;
    // Only the first bullet is ever launched, so only it is detached; as a child it would be
    // carried along by the craft.
    if (eng::RigidBody2D* first = Bullet.front().get()) first->transform().SetParent(nullptr, true);
    for (const auto& b : Bullet) {
        eng::RigidBody2D* body = b.get();
        if (!body) continue;
        eng::GameObject& go = body->gameObject();
        if (auto* bullet = go.GetComponent<weapons::destroyOnHit>())
            bullet->initBullet(bulletCol, weapons::BulletElement::explosion);
        if (auto* trail = go.GetComponent<eng::render::ParticleSystem>()) {
            trail->colorOverLifetime.enabled = true;
            trail->colorOverLifetime.color = eng::render::Gradient::Solid(bulletCol);
        }
        go.setLayer(IdleLayer);
    }
}

int mapCraft::pieceCount() const {
    const structureManager* m = strManag.get();
    if (!m) return 0;
    int n = 0;
    for (const auto& s : m->structures)
        if (s) ++n;
    return n;
}

structure* mapCraft::firstPiece() const {
    const structureManager* m = strManag.get();
    if (!m) return nullptr;
    for (const auto& s : m->structures)
        if (s) return s.get();
    return nullptr;
}

void mapCraft::ignoreOwnColliders(const eng::Collider2D& bullet) {
    // The launch point lies inside a long craft: its bullets pass through its own colliders.
    own_ = gameObject().GetComponentsInChildren<eng::Collider2D>(true);
    // Pairs already ignored are skipped, so a later shot only adds what is not yet covered.
    for (eng::Collider2D* c : own_)
        if (c && !eng::Physics2D::GetIgnoreCollision(&bullet, c)) eng::Physics2D::IgnoreCollision(&bullet, c);
}

void mapCraft::fireBullet() {
    if (Bullet.empty()) return;
    structure* p = firstPiece();
    eng::RigidBody2D* body = Bullet.front().get();
    // A bullet destroyed meanwhile is skipped.
    if (!p || !body) return;
    eng::GameObject& go = body->gameObject();
    // The bullet stays inactive while its layer, mass, position and ignored colliders are set, and
    // gets its velocity only once it is active again.
    go.SetActive(false);
    go.setLayer(FlyingLayer);
    body->setMass(BulletMass);
    const eng::Vec2 up = p->transform().up();
    go.transform().setPosition(p->transform().position() + up);
    body->setPosition(p->transform().position() + up);
    if (auto* c = go.GetComponent<eng::Collider2D>()) ignoreOwnColliders(*c);
    go.SetActive(true);
    body->setVelocity(up * speedBullet);
    // BulletLife equals the shortest shot period, 3 s, so the hide is due no later than the next
    // launch of the same bullet.
    Invoke(WorldSettings::CallHideBullet, BulletLife, [this] { hideBullet(); });
}

void mapCraft::hideBullet() {
    if (Bullet.empty()) return;
    if (eng::RigidBody2D* body = Bullet.front().get()) body->gameObject().SetActive(false);
}

void mapCraft::giveUp(bool disable) {
    gaveUp_ = true;
    // Stops the repeating feeler and shots; nothing but Start schedules them.
    CancelInvoke();
    if (disable) setEnabled(false);
}

void mapCraft::probeAhead() {
    beforeProbe();
    const int pieces = pieceCount();
    if (pieces >= 2) {
        giveUp(true);
        return;
    }
    if (pieces == 0) return;
    // A piece count other than zero means strManag is set, so it can be dereferenced here.
    const structureManager& m = *strManag;
    // The feeler reads the second block: a craft without one gives up at once.
    const appartement* second = m.bloc.size() >= 2 ? m.bloc[1].get() : nullptr;
    if (!second || second->state == CellState::destroyed) {
        giveUp(true);
        return;
    }
    // The list holds at least two entries here, so the range is never empty; an empty entry just
    // skips this probe.
    const appartement* b = m.bloc[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(m.bloc.size())))].get();
    if (!b) return;
    const eng::Vec2 d = feelerDirection(b->transform().up());
    traceLaser(b->transform().position() + d * FeelerStart, d, feelerLength());
}

bool mapCraft::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float distance) {
    eng::RayFilter filter;
    filter.layerMask = layerCheck;
    filter.hitTriggers = feelsTriggers();
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + direction * distance, filter);
    if (!hit.collider) return false;
    // A cast that begins inside or against a collider reports a hit almost at its origin, which
    // gives no useful bearing to steer by.
    if (eng::Vec2::Distance(hit.point, origin) <= MinHitDistance) return false;
    steer(direction, hit.point, hit.normal);
    return true;
}

void mapCraft::push(float torque, structure& piece, eng::Vec2 axis) {
    // rb must be set before this is called; FixedUpdate checks it ahead of drive.
    eng::RigidBody2D* body = rb.get();
    const eng::RigidBody2D* pieceBody = piece.rb.get();
    const float spin = pieceBody ? pieceBody->angularVelocity() : 0.f;
    // The piece's own spin is subtracted to curb overshoot: a torque of 100 at spin 10 becomes 100
    // - 4 * 10 = 60.
    body->AddTorque(torque - SpinDamping * spin);
    float k = 1.f;
    // With motorSpeed 100, an error of 60 pushes with 500 instead of 100, while exactly 50 gets no
    // boost.
    if (DiffAngle > BoostAngle) {
        body->setVelocity(body->velocity() * BoostDamping);
        k = BoostFactor;
    }
    body->AddRelativeForce(axis * (k * motorSpeed));
}

void mapCraft::FixedUpdate() {
    if (!init) return;
    if (pieceCount() > 1) {
        // Physics steps may notice the split before the next probe does; the flag makes the cancel
        // run once.
        if (!gaveUp_) {
            gaveUp_ = true;
            CancelInvoke();
        }
        return;
    }
    structure* p = firstPiece();
    if (!p || !rb) return;
    drive(*p);
}

}  // namespace world
