#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "world/knockAboutProp.h"

namespace world {

// A car that drives up and down on its own, turning every 10 to 20 s, until it is knocked
// flying; one of its looks is picked at start.
class carsObj : public knockAboutProp {
public:
    static constexpr float TurnMin = 10.f, TurnMax = 20.f;
    std::vector<eng::render::SpritePtr> apparence;

protected:
    Wander wanderTimes() const override { return {TurnMin, TurnMax, TurnMin, TurnMax}; }
    bool probesAtStart() const override { return true; }
    void pickLook() override;
};

}  // namespace world
