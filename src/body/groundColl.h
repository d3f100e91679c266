#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

// A ground sensor on a body part: contacts from below with the ground, with fighters' pieces or
// with damaging things are reported to the controller as ground contacts, and, when asked, so
// is water just under the part.
class groundColl : public eng::Component {
public:
    // A contact counts while its normal is within this angle of straight up.
    static constexpr float MaxGroundAngle = 80.f;
    // Water probe: first after a random delay in this range, then every period, this far down.
    static constexpr float WaterFirstMin = 1.f;
    static constexpr float WaterFirstMax = 2.f;
    static constexpr float WaterPeriod = 2.f;
    static constexpr float WaterProbeLength = 0.5f;
    static constexpr float TinyLength = 1e-15f;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    // Which contacts count: fighters' pieces, the ground, damaging things.
    bool workOnBot = true;
    bool workOnSol = true;
    bool workOnDamage = true;
    bool waterDetect = false;
    uint32_t layerWater = 1u << 4;

    // A line cast against layerWater; true when it meets a collider.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length) const;
    // The repeating water probe: water under the part counts as ground.
    void probeWater();
    // Whether a contact with an object of this tag counts.
    bool countsTag(const std::string& tag) const;

    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace body
