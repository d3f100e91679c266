#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The training field: a flat ground between two high walls, room for every start point, under
// an open sky.
eng::GameObject* buildPlainMap();

}  // namespace content
