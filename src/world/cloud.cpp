/*
 * Drifts a cloud inside a rectangle and blows its particles along when a fighter part or an object
 * on the blow layer enters it. FixedUpdate moves it by a velocity that Start, changeDir and
 * keepInArea each overwrite. The delay flag ignores further blows until delayCol clears it.
 */
#include "world/cloud.h"

#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "world/WorldSettings.h"

namespace world {

// Seeding from the object's id gives each id its own repeatable sequence, without drawing on a
// shared generator.
void cloud::Awake() { random_.setSeed(gameObject().id() * 0x9E3779B97F4A7C15ULL + 0x6A09E667F3BCC909ULL); }

void cloud::Start() {
    transform().setPosition({random_.range(minPos.x, maxPos.x), random_.range(minPos.y, maxPos.y)});
    Invoke(WorldSettings::CallChangeDir, random_.range(ChangeDirMin, ChangeDirMax), [this] { changeDir(); });
    InvokeRepeating(WorldSettings::CallKeepInArea, KeepInAreaFirst, KeepInAreaPeriod, [this] { keepInArea(); });
    vel = {random_.range(-StartDrift.x, StartDrift.x), random_.range(-StartDrift.y, StartDrift.y)};
}

void cloud::FixedUpdate() { transform().Translate(vel * eng::Time::fixedDeltaTime()); }

void cloud::changeDir() {
    vel = {random_.range(-ChangedDrift.x, ChangedDrift.x), random_.range(-ChangedDrift.y, ChangedDrift.y)};
}

// Checks x and y separately and sets only the velocity, so a cloud past an edge travels back
// instead of jumping. Within the area its drift is untouched, and a changeDir that points it
// outward is corrected at the next check.
void cloud::keepInArea() {
    const eng::Vec2 at = transform().position();
    if (at.x > maxPos.x)
        vel.x = -ReturnX;
    else if (at.x < minPos.x)
        vel.x = ReturnX;
    if (at.y > maxPos.y)
        vel.y = -ReturnY;
    else if (at.y < minPos.y)
        vel.y = ReturnY;
}

void cloud::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || delay) return;
    eng::GameObject& go = other->gameObject();
    if (!go.CompareTag(std::string(body::BodySettings::FighterPartTag)) && go.layer() != BlowLayer) return;
    delay = true;
    const eng::RigidBody2D* rb = other->attachedRigidbody();
    // Something without a rigid body counts as standing still, so it blows the particles with zero
    // velocity.
    const eng::Vec2 v = rb ? rb->velocity() : eng::Vec2{};
    if (clouds) {
        clouds->velocityOverLifetime.enabled = true;
        // World space keeps the particles moving the way the blow went, however the cloud itself
        // is turned.
        clouds->velocityOverLifetime.space = eng::render::SimulationSpace::World;
        clouds->velocityOverLifetime.x = eng::render::MinMaxCurve(eng::Mathf::Clamp(v.x, -MaxBlowSpeed, MaxBlowSpeed));
        clouds->velocityOverLifetime.y = eng::render::MinMaxCurve(eng::Mathf::Clamp(v.y, -MaxBlowSpeed, MaxBlowSpeed));
        clouds->emission.rateOverTime = eng::render::MinMaxCurve(0.f);
        clouds->noise.enabled = true;
        clouds->sizeOverLifetime.enabled = true;
    }
    if (cc) cc->setEnabled(false);
    Invoke(WorldSettings::CallDelayCol, random_.range(DelayColMin, DelayColMax), [this] { delayCol(); });
}

void cloud::delayCol() {
    delay = false;
    if (clouds) clouds->Play();
    if (cc) cc->setEnabled(true);
}

}  // namespace world
