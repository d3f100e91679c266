#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class PointEffector2D;
class Transform;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace body {

// The knock-back of a striking thing: a radial push away from its centre with a particle puff.
// A caller places the effector's object at the hit point, activates it and calls setForce; the
// push then lasts FireTime seconds and reaches every team but the attacker's own. The effector
// is ready again timeRecup seconds after it went out.
class hitEffector : public eng::Component {
public:
    // Seconds the push lasts once the object is activated.
    static constexpr float FireTime = 0.3f;
    // Above this size the puff's particles shrink with the size and leave at a fixed speed.
    static constexpr float BigHitSize = 20.f;
    static constexpr float BigHitParticleScale = 1.6f;
    static constexpr float BigHitParticleSpeed = 1.6f;
    // Up to BigHitSize the particles leave at this speed per unit of size.
    static constexpr float SmallHitSpeedPerSize = 0.1f;

    // Ready to fire. Weapons check it; the body scripts fire regardless.
    bool active = true;
    eng::Ref<eng::PointEffector2D> eff;
    // Seconds after the object went out until the effector is ready again.
    float timeRecup = 1.f;
    eng::Ref<eng::render::ParticleSystem> ps;
    // Leave buildings out of the mask.
    bool noCity = false;

    // Builds an effector object, inactive and ready: a trigger circle of EffectorUnitRadius, the
    // point effector with the force law of the settings, the puff and this component.
    static hitEffector* create(const std::string& name = "hitEffector", eng::Transform* parent = nullptr);

    // The mask for an attacker on `attackerLayer`: the base and city layers, and every team's
    // fighter and weapon layers but the attacker's own team's (all four teams for a layer that
    // belongs to no team). Write-only.
    void Layer(int attackerLayer);
    // Sets the mask for the attacker, the push's magnitude, the reach (the object's scale) and
    // the puff's particles by the size.
    void setForce(float magnitude, int attackerLayer, float size);
    // The whole firing at a point: placed, turned, activated, then setForce.
    void fire(eng::Vec2 point, float rotation, float magnitude, int attackerLayer, float size);

    // Timed steps: the push goes out; the effector is ready again.
    void endEffect();
    void rearmEffector() { active = true; }

    // The mask's base and city bits (by the layer names of the settings).
    uint32_t baseMask() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void setUp();
    bool setUp_ = false;
};

}  // namespace body
