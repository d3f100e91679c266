/*
 * Joins an agent to the current flock while it is enabled and moves it one fixed step per behav
 * call from the controller. A step turns back at the bounds, moves, then scans the flock's list
 * and turns by what it finds there. The trigger handler only sets speed and heading; later behav
 * calls carry out the dash and let it fade.
 */
#include "world/flochAgent.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/flockCont.h"

namespace world {

namespace {
constexpr float kRad = 57.29577951308232f;

void turn(eng::Transform& t, float degrees) { t.setRotation(t.rotation() + degrees); }
}  // namespace

void flochAgent::Awake() { random_.setSeed(gameObject().id() * 0xBF58476D1CE4E5B9ULL + 0x94D049BB133111EBULL); }

void flochAgent::OnEnable() {
    flockCont* flock = flockCont::instance.get();
    if (!flock) return;
    baseSpeed = speed;
    flock->add(this);
}

void flochAgent::OnDisable() {
    if (flockCont* flock = flockCont::instance.get()) flock->remove(this);
}

void flochAgent::OnDestroy() {
    if (flockCont* flock = flockCont::instance.get()) flock->remove(this);
}

void flochAgent::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other) return;
    const eng::RigidBody2D* rb = other->attachedRigidbody();
    if (!rb) return;
    const eng::GameObject& go = other->gameObject();
    const eng::Vec2 v = rb->velocity();
    const bool startles = go.CompareTag(std::string(body::BodySettings::FighterPartTag)) ||
                          go.CompareTag(std::string(body::BodySettings::DamageTag)) || go.layer() == StartleLayer ||
                          v.sqrMagnitude() > StartleSqrSpeed;
    if (!startles) return;
    // Boosting from baseSpeed rather than speed keeps repeated startles from stacking: a base of 2
    // gives 16 however many bodies pass.
    speed = baseSpeed * StartleBoost;
    // atan2 measures from the x axis while rotation 0 faces up, hence the 90: a velocity of (0, 5)
    // gives 90 - 90 = 0.
    transform().setRotation(std::atan2(v.y, v.x) * kRad - 90.f);
}

void flochAgent::behav() {
    flockCont* flock = flockCont::instance.get();
    eng::Transform& t = transform();
    const float dt = NominalFrameTime;

    const eng::Vec2 at = t.position();
    if (at.x > BoundX)
        t.setRotation(90.f);
    else if (at.x < -BoundX)
        t.setRotation(-90.f);
    else if (at.y > BoundTop)
        t.setRotation(180.f);
    else if (at.y < BoundBottom)
        t.setRotation(0.f);

    // The factor acts on the whole speed, so an eightfold dash needs about 103 calls to fade and
    // can end up to 2% under baseSpeed.
    if (speed > baseSpeed) speed *= SlowDown;
    t.Translate(t.up() * (speed * dt));

    // Taken once before the scan: the turns in the loop rotate the agent, but their angles are
    // still measured from this heading.
    dir = t.up();
    const float r = random_.range(-Jitter, Jitter);
    if (!flock) return;

    const auto& list = flock->flochAgentList;
    const eng::Vec2 here = t.position();
    const flochAgent* shyFrom = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        const flochAgent* o = list[i].get();
        if (!o || o == this) continue;
        const eng::Vec2 there = o->transform().position();
        const float d2 = (there - here).sqrMagnitude();
        if (d2 > flock->distInteract) {
            if (random_.range(0, 3) != 0) {
                state = FlockState::nothing;
                const flochAgent* a = list[static_cast<size_t>(random_.range(0, static_cast<int>(list.size())))].get();
                // With speedRot 20 and a step of 1/60 s, a turn covers a third of the angle: 30
                // degrees off, without jitter, turns 10.
                if (a) turn(t, -speedRot * (r + eng::Mathf::SignedAngle(a->transform().up(), dir)) * dt);
            }
        } else if (d2 < flock->distKnockBack) {
            if (random_.range(0, 2) != 0) {
                // The first close neighbour to pass the draw ends the scan; turns already made for
                // earlier entries stay.
                shyFrom = o;
                break;
            }
        } else if (random_.range(0, 3) != 0) {
            // Within reach but not too close: it turns towards the neighbour, so the flock holds together.
            state = FlockState::following;
            turn(t, -speedRot * (r + eng::Mathf::SignedAngle(there - here, dir)) * dt);
        }
    }
    if (shyFrom) {
        // Too close: it turns away from the neighbour's bearing, so birds keep their distance.
        turn(t, speedRot * (r + eng::Mathf::SignedAngle(shyFrom->transform().position() - here, dir)) * dt);
        state = FlockState::avoiding;
    }
}

}  // namespace world
