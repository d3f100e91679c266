/*
 * Runs a short burst of pelvis driving: each physics step advances a clock and, with a controller
 * that is not stunned, passes the stick and the subclass's settings to drivePelvis. The static
 * helpers judge contacts from their arguments alone.
 */
#include "characters/common/footDrive.h"

#include "characters/common/CreatureSettings.h"
#include "characters/common/bipedCreatureCont.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void footDrive::FixedUpdate() {
    bipedCreatureCont* c = owner();
    eng::RigidBody2D* pelvis = c ? c->getBassin() : nullptr;
    addSpeed = 1.f;
    ++time;
    if (c && pelvis && c->stun <= 0) addSpeed = drivePelvis(*pelvis, c->getDirection(), pelvisDrive(*pelvis));
    // Tested after the increment, so a clock starting at 0 drives on steps 1 to 11 and sleeps
    // after the 11th. Stunned steps count too, so a stun uses up the burst.
    if (time > DriveSteps) {
        time = 0;
        setEnabled(false);
    }
}

const eng::ContactPoint2D* footDrive::groundContact(const eng::Collision2D& collision) {
    if (!collision.gameObject || !CreatureSettings::isFootGroundTag(collision.gameObject->tag())) return nullptr;
    const auto& contacts = collision.contacts();
    return contacts.empty() ? nullptr : &contacts.front();
}

bool footDrive::steepUnderRestingStick(const eng::ContactPoint2D& contact, const eng::RigidBody2D* foot, eng::Vec2 stick,
                                       float steepAngle) {
    const eng::Vec2 footUp = foot ? foot->up() : eng::Vec2::up();
    return eng::Mathf::Angle(contact.normal, footUp) >= steepAngle && stick.x == 0.f && stick.y == 0.f;
}

}  // namespace characters
