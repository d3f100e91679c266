#pragma once

namespace eng {
class Transform;
}

namespace content {

// The volcano's steam vents: a mouth in the outer crater floor on each side, whose column of air
// throws whatever enters it into the air, after a short suck down.
void buildVolcanoVents(eng::Transform& parent, float floorTop);

}  // namespace content
