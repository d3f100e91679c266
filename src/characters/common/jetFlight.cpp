/*
 * Supplies the shared steps of a flight script, which subclasses combine with their own steering.
 * beginStep sets state, flames and gravity, burnFuel spends fuel and advances the counters, and
 * land undoes the flight settings.
 */
#include "characters/common/jetFlight.h"

#include "characters/common/creatureLife.h"
#include "characters/common/jetCreatureCont.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void jetFlight::OnEnable() { showGlow(true); }

void jetFlight::OnDisable() { time = 0; }

void jetFlight::showGlow(bool on) {
    if (jetCreatureCont* c = flier())
        for (auto& g : c->pr)
            if (eng::GameObject* go = g.get()) go->SetActive(on);
}

void jetFlight::setGravity(float scale) {
    if (creatureLife* life = flierLife()) life->setGravityScale(scale);
}

void jetFlight::beginStep(jetCreatureCont& c, int state) {
    c.StateRobot = state;
    if (c.fuel <= GlowFuel) {
        showGlow(false);
        c.setPropulsor(false);
    }
    setGravity(FlightGravity);
}

void jetFlight::assistPelvis(eng::RigidBody2D* pelvis, eng::Vec2 stick) {
    if (!pelvis) return;
    const eng::Vec2 v = pelvis->velocity();
    // The squared limit of 50 is a speed of about 7.07, compared without a square root. Above it,
    // the push comes only when velocity and stick point more than 90 degrees apart.
    if (v.sqrMagnitude() < SlowSpeedSq || eng::Mathf::Angle(v, stick) > 90.f) pelvis->AddForce(stick * PelvisPush);
}

void jetFlight::burnFuel(jetCreatureCont& c) {
    // The upper bound trims fuel left above a capacity that jet losses have reduced.
    c.fuel = eng::Mathf::Clamp(c.fuel - costFuel, 0.f, c.maxFuel);
    c.setFuelBar();
    ++time;
    --c.touch;
}

void jetFlight::land(jetCreatureCont& c) {
    c.setState(0);
    showGlow(false);
    c.takeOff = 0.f;
    setGravity(1.f);
    c.setPropulsor(false);
}

}  // namespace characters
