#pragma once
#include "characters/common/creatureLife.h"

namespace core {
class ROBOTCONT_CLASS;
}

namespace characters {

// The squid's appearance and body registry: its bodies, colour sets and sprites. It raises the
// squid into its drawing band and paints every sprite but the first (the eye, which keeps its
// own colour) in the set's head colour; after spawning it puts the bodies on the squid's layer.
class squidLife : public creatureLife {
public:
    eng::Ref<core::ROBOTCONT_CLASS> rc;

    squidLife();

    // Only the bodies the template listed.
    std::vector<eng::RigidBody2D*> getAllRb() override { return liveBodies(); }
    void initColor(int slot, int step) override;
};

}  // namespace characters
