/*
 * Copies each ankle hinge's limits once; an unset hinge is skipped.
 */
#include "body/MotorTest.h"

namespace body {

void MotorTest::Start() {
    if (eng::HingeJoint2D* j = hjPied1.get()) bow = j->limits();
    if (eng::HingeJoint2D* j = hjPied2.get()) box = j->limits();
}

}  // namespace body
