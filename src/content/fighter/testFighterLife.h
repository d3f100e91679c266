/*
 * Declares the part of the plain fighter that holds its colour sets, the chosen index and the
 * sprites to paint. The fighter's template fills the sets and sprite lists before colours are
 * applied.
 */
#pragma once
#include <vector>

#include "core/ROBOTLIFE_CLASS.h"
#include "core/PlayerController.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/Ref.h"

namespace eng::render {
class SpriteRenderer;
}

namespace content {

class testFighterCont;

// The plain fighter's appearance: its sprites by body region, painted from the chosen colour set.
class testFighterLife : public core::ROBOTLIFE_CLASS {
public:
    eng::Ref<testFighterCont> rc;
    eng::Ref<core::PlayerController> control;
    std::vector<core::ROBOT_COLOR> colSets;
    // Index into colSets; below 0 no set is chosen and getRobotColor returns null.
    int rb_Col = -1;
    // A region may stay empty, and painting then does nothing for it. The test template leaves
    // jambe empty, since its torso picture includes the legs.
    std::vector<eng::Ref<eng::render::SpriteRenderer>> Tete, corps, jambe, main;

    std::vector<eng::RigidBody2D*> getAllRb() override;
    core::PlayerController* getControl() override { return control.get(); }
    void setControl(core::PlayerController* c) override { control = c; }
    void initColor(int slot, int step) override;
    void setRobotColor(int index) override;
    const core::ROBOT_COLOR* getRobotColor() override;
};

}  // namespace content
