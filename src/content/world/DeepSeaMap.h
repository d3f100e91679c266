#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The deep sea: a trench under water from the rock ceiling down to the seabed, with rocks and
// a sunken wreck to stand on; everything floats up slowly, and a submarine roams between the
// rocks firing torpedoes.
eng::GameObject* buildDeepSeaMap();

}  // namespace content
