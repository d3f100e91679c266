/*
 * An entry starts a chain of two timed calls: OnTriggerEnter2D switches the effector on and
 * schedules startBlow, which clears the lead-in force, enables the component so that FixedUpdate
 * ramps, and schedules stopBlow.
 */
#include "world/souffleur.h"

#include <string>

#include "engine/physics/AreaEffector2D.h"
#include "world/WorldSettings.h"

namespace world {

void souffleur::OnTriggerEnter2D(eng::Collider2D*) {
    if (enabled() || waitForActive) return;
    Invoke(WorldSettings::CallStartBlow, LeadIn, [this] { startBlow(); });
    waitForActive = true;
    if (auto* e = eff.get()) {
        e->setEnabled(true);
        e->setForceMagnitude(LeadInForce);
    }
}

void souffleur::startBlow() {
    auto* e = eff.get();
    if (e) e->setForceMagnitude(0.f);
    setEnabled(true);
    if (e) e->setEnabled(true);
    waitForActive = false;
    Invoke(WorldSettings::CallStopBlow, RampTime, [this] { stopBlow(); });
}

void souffleur::FixedUpdate() {
    auto* e = eff.get();
    // The limit is tested before the addition, so the force can pass it by part of a step: from 0
    // with maxForce 25 and forceIncrease 10 it ends at 30.
    if (e && e->forceMagnitude() < maxForce) e->setForceMagnitude(e->forceMagnitude() + forceIncrease);
}

void souffleur::stopBlow() {
    setEnabled(false);
    if (auto* e = eff.get()) e->setEnabled(false);
}

}  // namespace world
