#pragma once
#include "engine/render/Gradient.h"
#include "engine/object/Component.h"

namespace eng::render {
class LineRenderer;
}

namespace world {

// The ruins' sky: at the map's start, one time in two, the background line takes its second
// gradient; otherwise it keeps its own.
class RuinMapCode : public eng::Component {
public:
    // The background line, on the map.
    eng::render::LineRenderer* bg = nullptr;
    eng::render::Gradient bgType;

    void Start() override;
};

}  // namespace world
