#pragma once
#include <vector>

#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/Ref.h"

namespace eng::render {
class LineRenderer;
class SpriteRenderer;
}  // namespace eng::render

namespace core {
class PlayerController;
}

namespace characters {

// The snake's appearance and body registry: its bodies, colour sets and sprites, and the tongue
// (the tip body the lash launches, the tip's sprite, the readiness sprite and the two lines drawn
// from the tip back to the head). It colours the snake and the tongue, orders the tongue's
// drawing and puts the tip on its team's weapon layer; the controller drives the tongue.
class snakeLife : public core::ROBOTLIFE_CLASS {
public:
    static constexpr float PostSpawnDelay = 0.04f;

    // ---- Template -------------------------------------------------------------------------------
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    eng::Ref<core::PlayerController> pc;
    eng::Ref<eng::RigidBody2D> metalTail;
    eng::Ref<eng::render::SpriteRenderer> tongueSp;
    // Shown while a lash is possible.
    eng::Ref<eng::render::SpriteRenderer> tongueIndic;
    // Two points each: 0 at the tip, 1 at the head.
    eng::Ref<eng::render::LineRenderer> tongueLine;
    eng::Ref<eng::render::LineRenderer> tongueLineOutline;
    std::vector<core::ROBOT_COLOR> colSets;
    // The colour set in force (index into colSets; -1 none).
    int rb_Col = -1;
    using SpriteList = std::vector<eng::Ref<eng::render::SpriteRenderer>>;
    // Every body sprite; the first keeps its own colour.
    SpriteList allSp;
    eng::Ref<eng::render::SpriteRenderer> visor;

    // ---- ROBOTLIFE_CLASS ---------------------------------------------------------------------------
    std::vector<eng::RigidBody2D*> getAllRb() override;
    core::PlayerController* getControl() override;
    void setControl(core::PlayerController* c) override;
    void initColor(int slot, int step) override;
    // An index outside the colour sets is logged and the first set taken.
    void setRobotColor(int index) override;
    const core::ROBOT_COLOR* getRobotColor() override;

    // Every body on the life object's layer, the tongue tip on its team's weapon layer.
    void postSpawn();

    void Start() override;
};

}  // namespace characters
