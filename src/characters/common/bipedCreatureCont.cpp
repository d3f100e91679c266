/*
 * Runs the biped's physics step in a fixed order and keeps its leg windows as records. Other code
 * changes a record, and setLimits passes it to the hinge at the end of the step, so limits set on
 * a hinge directly are overwritten.
 */
#include "characters/common/bipedCreatureCont.h"

#include "engine/math/Mathf.h"
#include "engine/physics/HingeJoint2D.h"

namespace characters {

body::partRobot* bipedCreatureCont::getHandPart(int hand) {
    if (hand < 0 || hand > 1) return nullptr;
    return handPart[static_cast<size_t>(hand)].get();
}

void bipedCreatureCont::Start() {
    cabineSpace = StartCabinSpace;
    creatureCont::Start();
}

void bipedCreatureCont::recordLegLimits() {
    jmPied1 = recordOf(hjPied1.get());
    jmPied2 = recordOf(hjPied2.get());
    hmJambe1 = recordOf(hjJambe1.get());
    hmJambe2 = recordOf(hjJambe2.get());
}

void bipedCreatureCont::FixedUpdate() {
    if (stun > 0) --stun;
    protocolStep();
    faceStick();
    if (HAND) steerArms();
    setLimits();
}

void bipedCreatureCont::setLimits() {
    applyRecord(hjPied1.get(), jmPied1);
    applyRecord(hjPied2.get(), jmPied2);
    applyRecord(hjJambe1.get(), hmJambe1);
    applyRecord(hjJambe2.get(), hmJambe2);
}

void bipedCreatureCont::destroySit() {
    // With the default 2 seats, the first loss already reaches 0 and calls lostHead.
    sits -= SeatsPerLoss;
    if (sits <= 0) lostHead();
}

// A new stun replaces the remaining one; 3 becomes 10 and 80 becomes 50.
void bipedCreatureCont::stunEffect(float x) { stun = static_cast<int>(eng::Mathf::Clamp(x, MinStun, MaxStun)); }

void bipedCreatureCont::goLimp() {
    // Changing the records keeps the legs limp through later setLimits calls.
    hmJambe1 = hmJambe2 = {-LimpHip, LimpHip};
    jmPied1 = jmPied2 = {-LimpAnkle, LimpAnkle};
    setLimits();
}

}  // namespace characters
