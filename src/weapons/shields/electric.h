#pragma once
#include "weapons/WEAPON_CLASS.h"

namespace eng {
class AreaEffector2D;
class Collider2D;
class GameObject;
}  // namespace eng

namespace weapons {

// The field emitter. Held, its field beyond its far end pushes the other sides away; 2 s after it
// is taken it is planted where it is, and for 7 s its field pushes everybody (its owner's side
// too) at four fifths of its strength; then it is gone.
class electric : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ArmDelay = 1.f;
    static constexpr float PlantDelay = 1.f;
    static constexpr float PlantedTime = 7.f;
    // The field's place beyond the far end, along minus the up axis.
    static constexpr float FieldReach = 2.5f;
    static constexpr float PlantedStrength = 0.8f;
    static constexpr float PlantedAlpha = 0.5f;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::AreaEffector2D> eff;
    // The field object carrying `eff`, an object of its own from the start.
    eng::Ref<eng::GameObject> field;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void Start() override;
    void FixedUpdate() override;
    // Plants the emitter.
    void removeWeap() override;
    void OnDestroy() override;

private:
    void placeField();
    void vanish();
};

}  // namespace weapons
