#pragma once
#include "engine/object/Component.h"

namespace menus {

// Development tool: from its start the object travels to (0, 10) in 2 s and back, without end.
class tweenTest : public eng::Component {
public:
    static constexpr float TravelTime = 2.f;

    void Start() override;
};

}  // namespace menus
