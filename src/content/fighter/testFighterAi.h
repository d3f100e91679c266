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
    float jumpChance = 0.01f;

    void FixedUpdate() override;
};

}  // namespace content
