/*
 * Takes one block of a building from its place in the grid to rest as rubble. isConnected decides
 * whether the block has lost its neighbours, and destroyPart takes it out: state and collider go
 * first, then it is shaded, reparented and tagged as ground, and without a parent makeLoose gives
 * it a body. From then on a repeating timer runs probeGround, which looks just below the block and
 * ends in freezeDebris or wakeDebris. Those two share debrisBody, without which they do nothing,
 * and restCount, which decides when the timers stop.
 */
#include "world/appartement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "body/BodySettings.h"
#include "body/DebrisPool.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"
#include "world/blockHost.h"

namespace world {


void appartement::Start() {
    if (const eng::render::SpriteRenderer* r = sp.get()) originalColor = r->color();
    // A negative index means the layer name was not found; it cannot become a mask bit, so the
    // probe falls back to the DroppedWeapon layer.
    int layer = eng::LayerMask::NameToLayer(WorldSettings::DebrisProbeLayer);
    if (layer < 0) layer = core::PhysicsLayers::DroppedWeapon;
    layerCheck = eng::LayerMask::Bit(layer);
}

void appartement::setHost(blockHost* h) {
    host_ = h;
    hostLife_ = h ? &h->hostComponent() : nullptr;
}

void appartement::colorUpdate() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r) return;
    // With baseHp 25, an hp of 5 gives 0.2 + 0.5 = 0.7 of the original colour. A baseHp of zero is
    // replaced by 1 so that the division stays defined.
    const float base = baseHp != 0 ? static_cast<float>(baseHp) : 1.f;
    const float x = eng::Mathf::Clamp(static_cast<float>(hp) / base + 0.5f, 0.f, 1.f);
    r->setColor(eng::Color(originalColor.r * x, originalColor.g * x, originalColor.b * x, 1.f));
}

void appartement::stateUpdate() {
    if (state != CellState::destroyed) return;
    if (eng::render::SpriteRenderer* r = sp.get()) r->setColor(eng::Color::black());
}

void appartement::removeCollider() {
    eng::BoxCollider2D* c = bc.get();
    // The handle is cleared before the host is told, so a second call finds nothing to drop.
    bc.reset();
    if (!c) return;
    if (blockHost* h = host()) h->dropMergedCollider(*c);
}

// Looks at the direct neighbours in connectedPart only and skips those that are gone, so an empty
// list breaks the block off.
void appartement::isConnected(eng::Vec2 velocity, eng::Transform* parent) {
    for (const eng::Ref<appartement>& other : connectedPart)
        if (const appartement* o = other.get(); o && o->connected) return;
    destroyPart(velocity, parent);
}

void appartement::destroyPart(eng::Vec2 velocity, eng::Transform* parent) {
    blockHost* h = host();
    if (!h) {
        if (!warned_) eng::Log::Warn(WorldSettings::LogBlockUnowned, gameObject().name());
        warned_ = true;
        return;
    }
    // connected turns false below, so a second call for the same block ends here. A host that is
    // not ready leaves the block unchanged, and a later call can still break it off.
    if (!connected || !h->blocksReady(*this)) return;

    // Out of the grid.
    state = CellState::destroyed;
    stateUpdate();
    removeCollider();
    connected = false;
    if (auto* report = engine().service<eng::RunReport>()) report->add(std::string(WorldSettings::ReportBlocksBroken), 1);
    h->blockBrokeOff();

    // Shaded behind the building.
    if (eng::render::SpriteRenderer* r = sp.get()) {
        const eng::Color c = h->baseColour();
        r->setColor(eng::Color(c.r * BrokenShade, c.g * BrokenShade, c.b * BrokenShade, 1.f));
        r->setSortingOrder(-1);
    }

    // Off the building, counting as ground from now on.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
    transform().SetParent(parent, true);
    gameObject().setTag(std::string(body::BodySettings::GroundTag));
    // A block that already has a body keeps it as it is.
    if (!parent && !GetComponent<eng::RigidBody2D>()) makeLoose(velocity);
    body::DebrisPool::lendTo(transform());
}

void appartement::makeLoose(eng::Vec2 velocity) {
    const blockHost* h = host();
    const eng::RigidBody2D* pieceBody = h ? h->carrierOf(*this) : nullptr;
    auto* body = gameObject().AddComponent<eng::RigidBody2D>();
    debrisBody = body;
    eng::Vec2 v = velocity * HitVelocityShare;
    // A coin toss picks the direction, so the block's own share of the spin never falls between
    // -40 and 40.
    float spin = eng::Random::value() < 0.5f ? eng::Random::Range(MinSpin, MaxSpin) : eng::Random::Range(-MaxSpin, -MinSpin);
    // A hit at (8, 0) gives (6, 0); a piece moving at (1, 0) raises that to (7, 0).
    if (pieceBody) {
        spin += pieceBody->angularVelocity();
        v += pieceBody->velocity();
        body->setMass(pieceBody->mass());
    }
    body->setVelocity(v);
    body->setAngularVelocity(spin);
    if (h)
        if (auto material = h->debrisMaterial()) body->setSharedMaterial(std::move(material));
    body->setDrag(eng::Random::Range(MinDrag, MaxDrag));
    Invoke(WorldSettings::CallFreezeDebris, FreezeDelay, [this] { freezeDebris(); });
    InvokeRepeating(WorldSettings::CallProbeGround, eng::Random::Range(0.f, ProbePeriod), ProbePeriod,
                    [this] { probeGround(); });
}

float appartement::reachBelow() const {
    const eng::Vec2 at = transform().position();
    // Starting from zero keeps the reach from going negative. A block at height 3 whose collider
    // ends at 2.75 gives 0.25, so its probe is 0.35 long.
    float below = 0.f;
    if (const eng::RigidBody2D* body = debrisBody.get())
        for (const eng::Collider2D* c : body->attachedColliders()) below = std::max(below, at.y - c->bounds().min.y);
    return below;
}

void appartement::probeGround() { traceLaser(transform().position(), {0.f, -1.f}, reachBelow() + ProbeLength); }

void appartement::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length) {
    eng::RayFilter filter;
    filter.layerMask = layerCheck;
    // The cast starts inside the block's own debris collider; only what lies below counts.
    filter.ignoreBody = debrisBody.get();
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + direction * length, filter);
    // A collider without a body, or one whose body is not tagged as ground, wakes the block just
    // as a miss does.
    const eng::RigidBody2D* below = hit ? hit.rigidbody : nullptr;
    if (below && body::BodySettings::isGroundTag(below->gameObject().tag())) freezeDebris();
    else wakeDebris();
}

// Also called once by the FreezeDelay timer, without a look at the ground; the next probe that
// finds no support undoes that.
void appartement::freezeDebris() {
    eng::RigidBody2D* body = debrisBody.get();
    if (!body) return;
    ++restCount;
    body->setSimulated(false);
    isStatic = true;
    // At one probe every 0.3 seconds, 100 rests in a row take about 30 seconds.
    if (restCount >= RestsToSettle) CancelInvoke();
}

void appartement::wakeDebris() {
    eng::RigidBody2D* body = debrisBody.get();
    if (!body) return;
    // One probe without support starts the count over, so only an unbroken run of rests settles
    // the block.
    restCount = 0;
    body->setSimulated(true);
    isStatic = false;
}

}  // namespace world
