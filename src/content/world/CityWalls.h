#pragma once
#include <string>

#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace content {

// What a wall's cells look like: two courses of bricks each, or one dressed stone each.
enum class WallLook { Brick, Stone };

// A brick wall standing on `foot` (its bottom centre), a grid of columns x rows cells of `cell`
// size each: a hit knocks out the brick nearest to it, and the wall holds together around the
// holes. It counts as ground to stand on.
eng::GameObject* buildBrickWall(eng::Transform& parent, const std::string& name, eng::Vec2 foot, int columns, int rows,
                                eng::Vec2 cell, WallLook look = WallLook::Brick);

}  // namespace content
