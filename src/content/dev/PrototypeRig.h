#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
}

namespace content {

// A small two-legged body built by hand, standing on a ground strip of its own, for trying the
// prototype controllers: seen from the side, a pelvis with a torso on it, two legs hinged at the
// hip, two feet (toes to the right) hinged at the ankles and two arms of an upper arm and a
// forearm. The pelvis, held upright as on a stand, walks it with player 1's on-screen pad (made
// here, bottom left), which the arrow keys, WASD and the first gamepad also hold: held right it
// steps to the right. The torso keeps the arms turned with it; the pelvis also records the
// ankles' limits and the near forearm carries the earlier grab.
// `at` is the ground's top under the rig's ankles; the strip runs from 2 to the left of it to 7
// to the right, with a low post at each end. Returns the rig's root object.
eng::GameObject* buildPrototypeRig(eng::Vec2 at);

}  // namespace content
