#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The harbour: a basin of water between two stone quays, with wooden piers over the water where
// the fighters start and rocks on the seabed; what falls in splashes and bobs back up.
eng::GameObject* buildHarbourMap();

}  // namespace content
