#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::render {
class SpriteRenderer;
}

namespace world {

// Hides an outline sprite on request (a building's neon outline once it starts to crumble).
class buildingOutlineRemove : public eng::Component {
public:
    eng::Ref<eng::render::SpriteRenderer> sp;

    void removeSp();
};

}  // namespace world
