/*
 * Turns physics contacts and a timed line cast into ground reports for the fighter's controller.
 * Both routes end in setGroundColl on rc and drop the report when rc is empty. The tag filter
 * applies to contacts alone; the line cast relies on its layer mask instead.
 */
#include "body/groundColl.h"

#include <string>

#include "body/BodySettings.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"

namespace body {

void groundColl::Start() {
    if (waterDetect)
        InvokeRepeating(BodySettings::CallProbeWater, eng::Random::Range(WaterFirstMin, WaterFirstMax),
                        WaterPeriod, [this] { probeWater(); });
}

bool groundColl::countsTag(const std::string& tag) const {
    return (workOnSol && BodySettings::isGroundTag(tag)) || (workOnBot && tag == BodySettings::FighterPartTag) ||
           (workOnDamage && tag == BodySettings::DamageTag);
}

void groundColl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !countsTag(collision.gameObject->tag())) return;
    if (collision.contactCount() < 1) return;
    const eng::ContactPoint2D& first = collision.GetContact(0);
    // A normal too short to have a direction passes without the angle test. Otherwise a flat
    // floor, 0 degrees from up, counts, and a vertical wall, 90 degrees, is over the limit.
    if (first.normal.magnitude() >= TinyLength && eng::Mathf::Angle(first.normal, {0.f, 1.f}) > MaxGroundAngle) return;
    if (core::ROBOTCONT_CLASS* c = rc.get()) c->setGroundColl(first.point);
}

bool groundColl::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length) const {
    return bool(eng::Physics2D::Linecast(origin, origin + direction * length, layerWater));
}

void groundColl::probeWater() {
    const eng::Vec2 at = transform().position();
    if (!traceLaser(at, {0.f, -1.f}, WaterProbeLength)) return;
    if (core::ROBOTCONT_CLASS* c = rc.get()) c->setGroundColl(at);
}

}  // namespace body
