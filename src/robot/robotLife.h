#pragma once
#include <array>

#include "characters/common/creatureLife.h"

namespace eng {
class AreaEffector2D;
class PointEffector2D;
}  // namespace eng

namespace robot {

class RobotController;

// The robot fighter's appearance and body registry: its bodies, its colour sets and the sprites of
// each body region. At spawn it paints the fighter in the slot's colour set and raises every
// sprite into the slot's drawing band (the boots' gauges follow the feet); after spawning it lists
// the bodies, scales their masses by the fighter's scale, puts them on the fighter's team layer
// and opens its push fields to the other teams.
class robotLife : public characters::creatureLife {
public:
    eng::Ref<RobotController> rc;
    SpriteList Tete, cou, corps, ventre, bassin, jambe, pied, avantBras, main;
    eng::Ref<eng::PointEffector2D> pe;
    std::array<eng::Ref<eng::AreaEffector2D>, 2> footPropulse{};

    robotLife();

    void initColor(int slot, int step) override;

protected:
    void ownPostSpawn() override;
};

}  // namespace robot
