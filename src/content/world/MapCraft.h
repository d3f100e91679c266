#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class Transform;
}

namespace world {
class spaceShipBehav;
class subMarineCont;
}  // namespace world

namespace content {

// The maps' armed craft, each a destructible building fighters can grab, throw and break, with
// three bullets from the shared bullet template (red trails): a space ship roaming the station
// and a submarine roaming the trench. Their feelers meet the maps' solid ground and walls.
world::spaceShipBehav* buildSpaceShip(eng::Transform& parent, eng::Vec2 at);
world::subMarineCont* buildSubmarine(eng::Transform& parent, eng::Vec2 at);

}  // namespace content
