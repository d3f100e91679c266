#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The volcano: a crater floor of rock slabs over a glowing lava pool, between two crater walls.
// The middle slabs sink into a pit over the lava and rise again, one at a time; a lava moat lies
// open before each wall, with a rock lift riding up and down in it, and steam vents on the outer
// floor throw whoever steps on them into the air. A fighter that falls into a moat where the lift
// is not there to catch it sinks in the lava and dies.
eng::GameObject* buildVolcanoMap();

}  // namespace content
