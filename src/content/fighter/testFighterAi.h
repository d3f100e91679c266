#pragma once
#include "core/ComputerOpponent.h"
#include "engine/object/Ref.h"

namespace content {

class testFighterCont;

// A plain computer opponent for the plain fighter: it walks toward the nearest other fighter
// still in the match, jumps now and then and punches when close.
class testFighterAi : public core::ComputerOpponent {
public:
    eng::Ref<testFighterCont> rc;
    float punchRange = 2.2f;
    // Punches only at a target about level with it; one this far above or below is stacked on it.
    float punchHeight = 1.2f;
    float standOnHead = 2.f;
    float jumpChance = 0.01f;
    // Slower than this while still far from the target counts as blocked.
    float blockedSpeed = 0.5f;

    void FixedUpdate() override;
};

}  // namespace content
