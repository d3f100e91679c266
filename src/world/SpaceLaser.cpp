/*
 * Runs an emitter that alternates between charging and firing, driven by one charge value that
 * rises to 1 and falls back to 0. While charging it first turns, then holds still and shows an
 * aiming line; while firing it traces a beam that pushes bodies and bounces off mirrors. Each
 * trace refills a shared record of points, which is listed with the laser manager only during
 * firing. What the manager notes there about a clash with another beam decides where this one is
 * cut. The phase's work comes before the charge step, so a change of phase shows from the next
 * step.
 */
#include "world/SpaceLaser.h"

#include <algorithm>
#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/SoundManager.h"
#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"

namespace world {

namespace {

const std::string kStrikingTag(body::BodySettings::DamageTag);
const std::string kDeflectorTag(body::BodySettings::DeflectorTag);

// The first collider on the mask along the line; triggers (pick-up bubbles, effector areas)
// do not stop the beam.
eng::RaycastHit2D cast(eng::Vec2 from, eng::Vec2 to, uint32_t mask, const eng::RigidBody2D* own) {
    eng::RayFilter filter;
    filter.layerMask = mask;
    filter.hitTriggers = false;
    // The beam starts at or inside the emitter, so its own body must not stop it.
    filter.ignoreBody = own;
    return eng::Physics2D::Linecast(from, to, filter);
}

// A mirror: a striking body on the building or a weapon layer, anything on layer 0 (fire and
// ice blocks), or a deflector struck beyond its reach from the segment's start.
bool isMirror(const eng::GameObject& go, float distance) {
    const int layer = go.layer();
    if (go.CompareTag(kStrikingTag) && (layer == core::PhysicsLayers::Building || core::PhysicsLayers::isWeaponLayer(layer)))
        return true;
    if (layer == core::PhysicsLayers::Default) return true;
    // The distance test keeps a deflector close to the segment's start from counting as a mirror.
    return go.CompareTag(kDeflectorTag) && distance > SpaceLaser::DeflectorReach;
}

void show(eng::GameObject* go, bool on) {
    // Asked for on each step, so the object is switched only when its state really changes.
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void SpaceLaser::Awake() {
    // One record for the whole match.
    laser = std::make_shared<core::laserData>();
}

void SpaceLaser::Start() {
    // Both lines have the same points, at least two (one segment), and the record room for
    // every point a trace appends.
    eng::render::LineRenderer* beam = laserLine.get();
    // Without a beam line the count falls back to MinPoints; traceLaser still needs it to limit
    // its bounces.
    points_ = std::max(MinPoints, beam ? beam->positionCount() : MinPoints);
    if (beam) beam->setPositionCount(points_);
    if (eng::render::LineRenderer* outer = laserLine2.get()) outer->setPositionCount(points_);
    // A trace adds its origin and one end per segment, at most points_ in all, so the record does
    // not grow during a match step.
    laser->points.reserve(static_cast<size_t>(points_) + 1);
    // Every emitter starts charging: a firing step needs a registered record.
    if (!stateCharge) {
        stateCharge = true;
        unlist();
    }
    if (!laserSFX && !laserSFXAddress.empty()) loadSound(laserSFXAddress, false);
    if (humSource && !humAddress.empty()) loadSound(humAddress, true);
}

void SpaceLaser::loadSound(const std::string& address, bool hum) {
    // The address and the flag are captured by copy, so the callback does not depend on this
    // call's arguments still existing.
    eng::Assets::Load<eng::AudioClip>(address, this, [this, address, hum](const eng::AssetResult<eng::AudioClip>& r) {
        if (!r.succeeded()) {
            eng::Log::Warn(WorldSettings::LogNoLaserSound, address);
            return;
        }
        if (!hum) {
            laserSFX = r.asset;
        } else if (eng::AudioSource* source = humSource.get()) {
            // The source is looked up again when the clip arrives, since it may have gone in the
            // meantime.
            source->setClip(r.asset);
            source->setLoop(true);
            source->Play();
        }
    });
}

eng::Vec2 SpaceLaser::aim() const {
    // The right axis turned a quarter turn clockwise.
    const eng::Vec2 right = transform().right();
    // An unrotated emitter has right = (1, 0) and so fires along (0, -1), straight down.
    return {right.y, -right.x};
}

eng::Vec2 SpaceLaser::shotPosition() const {
    return shotPoint ? shotPoint->transform().position() : transform().position();
}

bool SpaceLaser::registered() const {
    const core::laserManager* m = core::laserManager::instance.get();
    // Compared by shared pointer: it asks for this very record, not for one with equal contents.
    return m && laser && std::find(m->lasers.begin(), m->lasers.end(), laser) != m->lasers.end();
}

void SpaceLaser::enlist() {
    if (!laser || registered()) return;
    // A clash left from the last firing would cut the new beam at an old flare, so it is cleared
    // before the record is listed again.
    laser->resetClash();
    laser->points.clear();
    laser->setOwner(this);
    laser->characterOwner = &gameObject();
    laser->rb = rb.get();
    if (core::laserManager* m = core::laserManager::instance.get()) m->RegisterLaser(laser);
}

void SpaceLaser::unlist() {
    if (!laser) return;
    if (core::laserManager* m = core::laserManager::instance.get()) m->UnregisterLaser(laser);
}

// A firing emitter switched off, or taken away, leaves the registry; switched on again mid-fire
// it comes back.
void SpaceLaser::OnEnable() {
    // While charging there is no beam to list; startFiring does it when the time comes.
    if (!stateCharge) enlist();
}

void SpaceLaser::OnDisable() { unlist(); }

void SpaceLaser::OnDestroy() { unlist(); }

void SpaceLaser::showLines(bool on) {
    if (eng::render::LineRenderer* l = laserLine.get()) show(&l->gameObject(), on);
    if (eng::render::LineRenderer* l = laserLine2.get()) show(&l->gameObject(), on);
}

void SpaceLaser::setGlow(float alpha, float scale) {
    eng::render::SpriteRenderer* glow = spIndic.get();
    if (!glow) return;
    glow->setEnabled(true);
    eng::Color c = glow->color();
    // Only the alpha changes; the sprite keeps its tint.
    c.a = alpha;
    glow->setColor(c);
    glow->transform().setLocalScale({scale, scale});
}

void SpaceLaser::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    // 1. The phase's work.
    if (stateCharge) {
        // From AimFrom on the emitter no longer turns itself, so the aiming line shows where the
        // shot will go unless something else moves it.
        if (chargeLaser >= AimFrom) {
            setGlow(chargeLaser, GlowScale * chargeLaser);
            if (eng::render::LineRenderer* outer = laserLine2.get()) {
                outer->setWidthMultiplier(indicWidth);
                show(&outer->gameObject(), true);
            }
            traceIndic(shotPosition(), aim() * BeamLength);
        } else {
            if (eng::render::SpriteRenderer* glow = spIndic.get()) glow->setEnabled(false);
            if (eng::render::LineRenderer* outer = laserLine2.get()) show(&outer->gameObject(), false);
            // rot is a rate per second, scaled here to the step.
            transform().setRotation(transform().rotation() + rot * dt);
        }
    } else if (laser) {
        // Refilled in place: the record keeps its room from step to step.
        laser->points.clear();
        laser->points.push_back(shotPosition());
        // The trace reads pushforce before it is renewed below, so it pushes with the value worked
        // out a step earlier.
        traceLaser(shotPosition(), aim(), BeamLength, 0);
        // The push uses the time before this step's advance, the width the time after it.
        pushforce = forceGraf.Evaluate(i) * pushforceMax;
        i += TimeStep;
        const float width = forceGraf.Evaluate(i) * widthMax;
        if (eng::render::LineRenderer* beam = laserLine.get()) beam->setWidthMultiplier(width);
        if (eng::render::LineRenderer* outer = laserLine2.get()) outer->setWidthMultiplier(width + addWidth);
        // The glow fades with the charge but keeps its full size while firing.
        setGlow(chargeLaser, GlowScale);
    }

    // 2. The charge.
    if (stateCharge) {
        chargeLaser += chargeInc;
        if (chargeLaser >= 1.f) startFiring();
    } else {
        // chargeDec is added, so it has to be negative for the firing to end.
        chargeLaser += chargeDec;
        if (chargeLaser <= 0.f) stopFiring();
    }

    // 3. The charge bar.
    if (eng::GameObject* bar = charge.get()) {
        bar->transform().setLocalScale({BarWidth, BarHeight * chargeLaser});
        bar->transform().setLocalPosition({0.f, BarTop - BarDrop * chargeLaser});
    }
}

void SpaceLaser::startFiring() {
    // Starts the force curve from its beginning for each shot. The charge is not reset: firing
    // counts down from the value reached.
    i = 0.f;
    stateCharge = false;
    if (eng::RigidBody2D* body = rb.get()) body->setAngularDrag(FireDamping);
    if (laserSFX)
        core::SoundManager::playOnce(laserSFX, SoundVolume);
    enlist();
}

void SpaceLaser::stopFiring() {
    // Off the manager's list first, as no trace will refresh the points while charging.
    unlist();
    stateCharge = true;
    if (eng::render::LineRenderer* beam = laserLine.get()) show(&beam->gameObject(), false);
    show(explosion.get(), false);
    // Back from beyond either bound, else either way. The turn is read as an angle about 0.
    const float r = eng::Mathf::DeltaAngle(0.f, rb ? rb->rotation() : transform().rotation());
    // Below the lower bound only a turn upward in angle is drawn, above the upper one only a turn
    // downward, which brings the emitter back toward 0.
    if (r < -SweepBound) rot = eng::Random::Range(0.f, SweepMax);
    else if (r > SweepBound) rot = eng::Random::Range(-SweepMax, 0.f);
    else rot = eng::Random::Range(-SweepMax, SweepMax);
    if (eng::RigidBody2D* body = rb.get()) body->setAngularDrag(ChargeDamping);
}

// Traces segment k and calls itself for the reflected one. A hit body is pushed along the beam;
// one that counts as a mirror is also slowed and, if mirrorActive is set, sends the beam on. The
// result tells about this segment alone, not the ones after it.
bool SpaceLaser::traceLaser(eng::Vec2 origin, eng::Vec2 d, float distance, int k) {
    eng::Vec2 end = origin + d * distance;
    // The first segment and the reflected ones stop on different layer masks.
    const eng::RaycastHit2D cast1 = cast(origin, end, k == 0 ? layerLaser : layerLaserMirror, rb.get());
    // Drawn anew for each segment: one time in TriggerOdds the explosion's collider is a trigger,
    // otherwise it is solid.
    if (eng::Collider2D* c = explosionCl.get()) c->setIsTrigger(eng::Random::Range(0, TriggerOdds) == 0);
    const bool clashed = laser && laser->hasClash && laser->clashSegIndex == k;

    bool hit = false;
    bool reflect = false;
    eng::Vec2 r{};
    eng::Vec2 mirrorPoint{};
    if (cast1) {
        end = cast1.point;
        hit = true;
        // A collider without a body ends the beam but is neither pushed nor tested as a mirror.
        if (eng::RigidBody2D* body = cast1.rigidbody) {
            rbColl = body;
            if (isMirror(cast1.collider->gameObject(), cast1.distance)) {
                if (!clashed) {
                    body->AddForce(d * (pushforce * MirrorPush));
                    body->setVelocity(body->velocity() * MirrorSlow);
                    body->setAngularVelocity(body->angularVelocity() * MirrorSlow);
                    // Turns the part of d along the normal round: d = (0, -1) on a normal of (0,
                    // 1) gives (0, 1), straight back; on a normal at 45 degrees, (0.71, 0.71), it
                    // gives about (1, 0).
                    r = d - cast1.normal * (2.f * eng::Vec2::Dot(d, cast1.normal));
                    reflect = mirrorActive;
                    mirrorPoint = cast1.point;
                } else {
                    // The drawn beam ends at the clash before it reaches the mirror, so no impact
                    // is shown and nothing is reflected.
                    hit = false;
                }
            } else {
                body->AddForce(d * (pushforce * (clashed ? ClashShare : 1.f)));
            }
        }
    }
    // The registry sees the whole segment; the drawn beam stops where another beam meets it.
    if (laser) laser->points.push_back(end);
    // Done after the full end has gone into the record; cutting first would hide the crossing from
    // whoever reads the points.
    if (clashed) end = laser->clashFlare;

    eng::render::LineRenderer* beam = laserLine.get();
    eng::render::LineRenderer* outer = laserLine2.get();
    for (eng::render::LineRenderer* line : {beam, outer}) {
        if (!line) continue;
        const int n = line->positionCount();
        // All later points collapse onto this end, which wipes out bounces from the step before. A
        // reflected segment then overwrites them from its own index on.
        for (int j = k + 1; j < n; ++j) line->SetPosition(j, end);
        if (k < n) line->SetPosition(k, origin);
    }
    if (eng::GameObject* impact = explosion.get()) {
        // A reflected segment runs after this and sets the impact again, so it ends up at the last
        // segment of the beam.
        show(impact, hit);
        const eng::Vec2 at = beam ? beam->GetPosition(std::min(k + 1, points_ - 1)) : end;
        impact->transform().setPosition(at);
    }
    showLines(true);

    // A line of N points draws at most N - 1 segments.
    if (reflect && k + 2 < points_) traceLaser(mirrorPoint + r * ReflectStart, r, BeamLength, k + 1);
    return hit;
}

// Draws the aiming line as a single segment that stops at the first hit. It pushes nothing,
// reflects nothing and leaves the record alone.
bool SpaceLaser::traceIndic(eng::Vec2 origin, eng::Vec2 v) {
    const eng::RaycastHit2D cast1 = cast(origin, origin + v, layerLaser, rb.get());
    const eng::Vec2 end = cast1 ? cast1.point : origin + v;
    if (eng::render::LineRenderer* outer = laserLine2.get()) {
        const int n = outer->positionCount();
        // The spare points lie on the end, so a line with room for several bounces still looks
        // straight.
        for (int j = 1; j < n; ++j) outer->SetPosition(j, end);
        if (n > 0) outer->SetPosition(0, shotPosition());
        show(&outer->gameObject(), true);
    }
    return static_cast<bool>(cast1);
}

}  // namespace world
