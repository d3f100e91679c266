#pragma once

namespace eng {
class Transform;
}

namespace content {

// The vehicles over the city, each a destructible building fighters can grab, throw and break:
// a helicopter hovering over the roofs, two cars on the street, a tram of three coupled cars on
// its raised track across the street, and a flying saucer cruising over the city.
void buildCityVehicles(eng::Transform& parent, float roadY);

}  // namespace content
