#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The volcano: a crater floor of rock slabs over a glowing lava pool, between two crater walls.
// The middle slabs sink toward the lava and rise again, one at a time; steam vents on the outer
// floor throw whoever steps on them into the air, and two rock lifts ride up and down beside the
// walls. A fighter that falls between the slabs sinks in the lava and dies.
eng::GameObject* buildVolcanoMap();

}  // namespace content
