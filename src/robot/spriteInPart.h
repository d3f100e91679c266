#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace body {
class partRobot;
}

namespace robot {

// A decoration sprite on a breakable part: about a second after it starts it hangs itself on the
// part's block nearest to it, so that it falls off with that block.
class spriteInPart : public eng::Component {
public:
    static constexpr float FindPartDelay = 0.9f;
    static constexpr float AttachDelayMin = 1.f, AttachDelayMax = 1.1f;

    eng::Ref<body::partRobot> part;

    // Takes the nearest block part among the parents when none was given.
    void findPart();
    // Becomes a child of the part's nearest block (the first of equal distances); nothing without
    // blocks.
    void attachToNearestBlock();

    void Start() override;
};

}  // namespace robot
