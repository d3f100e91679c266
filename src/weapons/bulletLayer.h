#pragma once
#include "engine/object/Component.h"

namespace weapons {

// Moves its object to the buildings' layer 0.4 s after it is switched on, so what it carries
// then meets every side.
class bulletLayer : public eng::Component {
public:
    static constexpr float Delay = 0.4f;

    void setBuildingLayer();
    void OnEnable() override;
};

}  // namespace weapons
