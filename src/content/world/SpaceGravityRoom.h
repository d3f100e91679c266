#pragma once

namespace eng {
class Transform;
}

namespace content {

// The station's gravity room: its gravity switches on and off by itself, sign panels on the walls
// show which, and the hall's background line shifts colour with it.
void buildSpaceGravityRoom(eng::Transform& parent);

}  // namespace content
