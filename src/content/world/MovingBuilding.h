#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace eng {
class Transform;
}
namespace world {
class structureManager;
struct structureData;
}  // namespace world

namespace content {

// A map vehicle or craft: a destructible building at `at` (its centre, under `parent`) drawn by
// its picture, cut into columns x rows blocks, drawn in front of the city's buildings, its
// debris a little rough, its hits sounding heavy.
world::structureManager* movingBuilding(eng::Transform& parent, const std::string& name, eng::Vec2 at,
                                        eng::render::SpritePtr picture, int columns, int rows,
                                        std::shared_ptr<const world::structureData> data);

}  // namespace content
