#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "world/knockAboutProp.h"

namespace eng {
class GameObject;
}

namespace world {

// A small helicopter that hovers along, leaning into its travel and bobbing, turning every 5 to
// 25 s; knocked out of its flight it smokes and falls.
class helicopterObj : public knockAboutProp {
public:
    static constexpr float TurnMin = 5.f, TurnMax = 25.f;
    // The lean: this much a step while the rotation quaternion's z is within LeanLimit.
    static constexpr float LeanStep = 0.4f;
    static constexpr float LeanLimit = 0.1f;
    // Sinking faster than SinkSpeed it lifts itself by a random HoverMin to HoverMax.
    static constexpr float SinkSpeed = -0.5f;
    static constexpr float HoverMin = 0.3f, HoverMax = 1.f;

    std::vector<eng::render::SpritePtr> apparence;
    eng::Ref<eng::GameObject> sfxFume;

protected:
    Wander wanderTimes() const override { return {TurnMin, TurnMax, TurnMin, TurnMax}; }
    void pickLook() override;
    void beforePush() override;
    void advancingStep() override;
};

}  // namespace world
