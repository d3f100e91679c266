#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The city: a long street with kerbs and pavements, destructible buildings of 3 to 10 floors on
// both sides of the start points, a stack of crates on the road, under a dusk sky with a far
// skyline.
eng::GameObject* buildCityMap();

}  // namespace content
