#pragma once
#include <vector>

#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/Ref.h"

namespace eng {
class PointEffector2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace core {
class PlayerController;
}

namespace characters {

// The ape's appearance and body registry: it paints the fighter from the chosen colour set,
// gives each fighter its own drawing band, and after spawning lists the bodies, scales their
// masses, puts them on the team's layer and lets its push field reach the other teams.
class brakkaLife : public core::ROBOTLIFE_CLASS {
public:
    static constexpr float PostSpawnDelay = 0.04f;

    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    std::vector<core::ROBOT_COLOR> colSets;
    // The chosen colour set (index into colSets; -1 none).
    int rb_Col = -1;
    eng::Ref<core::PlayerController> pc;
    eng::Ref<eng::PointEffector2D> pe;
    using SpriteList = std::vector<eng::Ref<eng::render::SpriteRenderer>>;
    SpriteList Tete, cou, corps, ventre, jambe, pied, bras, main;
    SpriteList allSp;
    eng::Ref<eng::render::SpriteRenderer> visor, eye, mouth;

    // ---- ROBOTLIFE_CLASS ---------------------------------------------------------------------------
    std::vector<eng::RigidBody2D*> getAllRb() override;
    core::PlayerController* getControl() override { return pc.get(); }
    void setControl(core::PlayerController* c) override;
    void initColor(int slot, int step) override;
    // An index outside the colour sets is logged and the first set taken.
    void setRobotColor(int index) override;
    const core::ROBOT_COLOR* getRobotColor() override;

    void postSpawn();

    void Start() override;
};

}  // namespace characters
