#pragma once
#include "characters/common/creatureLife.h"

namespace eng::render {
class LineRenderer;
}

namespace characters {

// The snake's appearance and body registry: its bodies, colour sets and sprites, and the tongue
// (the tip body the lash launches, the tip's sprite, the readiness sprite and the two lines drawn
// from the tip back to the head). It colours the snake and the tongue, orders the tongue's
// drawing and puts the tip on its team's weapon layer; the controller drives the tongue.
class snakeLife : public creatureLife {
public:
    static constexpr float PostSpawnDelay = 0.04f;

    // ---- Template -------------------------------------------------------------------------------
    // The template lists the bodies (the segments, not the tongue tip) and every body sprite; the
    // first sprite keeps its own colour.
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<eng::RigidBody2D> metalTail;
    eng::Ref<eng::render::SpriteRenderer> tongueSp;
    // Shown while a lash is possible.
    eng::Ref<eng::render::SpriteRenderer> tongueIndic;
    // Two points each: 0 at the tip, 1 at the head.
    eng::Ref<eng::render::LineRenderer> tongueLine;
    eng::Ref<eng::render::LineRenderer> tongueLineOutline;

    snakeLife();

    // ---- ROBOTLIFE_CLASS ---------------------------------------------------------------------------
    // Only the bodies the template listed.
    std::vector<eng::RigidBody2D*> getAllRb() override;
    void initColor(int slot, int step) override;

    // Every body on the life object's layer, the tongue tip on its team's weapon layer.
    void postSpawn();

    void Start() override;
};

}  // namespace characters
