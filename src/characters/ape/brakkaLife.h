#pragma once
#include "characters/common/creatureLife.h"

namespace eng {
class PointEffector2D;
}

namespace characters {

// The ape's appearance and body registry: it paints the fighter from the chosen colour set,
// gives each fighter its own drawing band, and after spawning lists the bodies, scales their
// masses, puts them on the team's layer and lets its push field reach the other teams.
class brakkaLife : public creatureLife {
public:
    static constexpr float PostSpawnDelay = 0.04f;

    eng::Ref<eng::PointEffector2D> pe;
    SpriteList Tete, cou, corps, ventre, jambe, pied, bras, main;
    eng::Ref<eng::render::SpriteRenderer> eye, mouth;

    brakkaLife();

    void initColor(int slot, int step) override;

    void postSpawn();

    void Start() override;
};

}  // namespace characters
