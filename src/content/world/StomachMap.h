#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The stomach: an organic cavity of folded lining, with a floor and a ledge under the start
// points and ledges along its walls, gravity a little under normal, bacteria drifting in the
// open and particles clinging to the walls and ledges, all of which burst when knocked.
eng::GameObject* buildStomachMap();

}  // namespace content
