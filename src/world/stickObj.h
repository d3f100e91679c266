#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "world/WorldSettings.h"
#include "world/knockAboutProp.h"

namespace eng::render {
class Animator;
}

namespace world {

// A stick person of a random colour who walks to and fro, turning every 1 to 5 s; a hard push
// knocks it over (its animator's knocked pose) and it tumbles where it is thrown.
class stickObj : public knockAboutProp {
public:
    static constexpr float TurnMin = 1.f, TurnMax = 5.f;
    static constexpr float FirstTurnMin = 1.f, FirstTurnMax = 3.f;

    eng::Ref<eng::render::Animator> animator;
    std::string animationTriggerName{WorldSettings::StickKnockedParameter};

protected:
    Wander wanderTimes() const override { return {FirstTurnMin, FirstTurnMax, TurnMin, TurnMax}; }
    void pickLook() override;
    void onHardPush() override;
};

}  // namespace world
