#pragma once
#include "engine/object/Component.h"

namespace menus {

// An endless pulse: from its start the object grows to 1.2 times its starting size in 0.5 s and
// back, again and again.
class uiGrow : public eng::Component {
public:
    static constexpr float GrowFactor = 1.2f;
    static constexpr float GrowTime = 0.5f;

    void Start() override;
};

}  // namespace menus
