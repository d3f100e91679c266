#pragma once

namespace eng {
class GameObject;
}

namespace content {

class MapKit;

// The city's barriers, one layout chosen at the start of each match: the end walls with a sky
// cap high over the roofs, or the same walls moved far out with the cap widened and lifted, and
// glowing force walls at the street's ends that push fighters back in. The walls are the map's
// own; they stand only once the layout is chosen.
void buildCityBarriers(MapKit& kit, eng::GameObject* wallLeft, eng::GameObject* wallRight);

}  // namespace content
