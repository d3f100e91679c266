#pragma once
#include "engine/object/Component.h"

namespace weapons {

// Switches its object off after `destroyTime` physics steps.
class destroyInTime : public eng::Component {
public:
    int destroyTime = 50;
    int stepCount = 0;

    void FixedUpdate() override;
    void OnDisable() override { stepCount = 0; }
};

}  // namespace weapons
