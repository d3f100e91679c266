#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The city: a long street with kerbs and pavements, destructible buildings of 3 to 10 floors on
// both sides of the start points (shop rows and terraces tied at their shared walls), brick walls
// at both ends of the open street and a low garden wall, fallen slabs, a billboard and a balcony
// that crumble at every knock, a stack of crates on the road, under a dusk sky with a far skyline.
eng::GameObject* buildCityMap();

}  // namespace content
