#pragma once
#include "core/ComputerOpponent.h"
#include "engine/object/Ref.h"

namespace core {
class ROBOTCONT_CLASS;
}

namespace content {

// A plain computer opponent for the humanoid, until the real one exists: it walks toward the
// nearest fighter of another team, aims and punches when close, and jumps when it is stuck.
class humanoidAi : public core::ComputerOpponent {
public:
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    float punchRange = 1.8f;
    float punchHeight = 1.5f;
    // Slower than this while still far from the target counts as stuck.
    float stuckSpeed = 0.3f;
    int stuckSteps = 60;

    void FixedUpdate() override;

private:
    int stuck_ = 0;
};

}  // namespace content
